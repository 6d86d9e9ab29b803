// The room window and the opening windows in the whole game started headless, played as a player
// would: tap a room on the field, press the window's buttons (through the widgets' own click), step
// frames on the fake clock.
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/Selectable/PrisonPartSelectable.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/World.h"
#include "rewards/Bonuses/FreeBuildReward.h"
#include "startup/Core/GameInfo.h"
#include "support/Frame.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/PurchaseButtons.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Opening/PrisonBlockOpeningWindow.h"
#include "ui/Windows/Opening/RoomOpeningWindow.h"
#include "ui/Windows/Room/ImprovementStateDisplay.h"
#include "ui/Windows/Room/PressedImprovedUpgradeButton.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "ui/Windows/Room/RoomContentItem.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Missions/GeneralMissions.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_view/LevelViews.h"

#include "support/ScriptedGameHarness.h"
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Game::Core::World::WorldState;
using Game::Core::World::Rooms::RoomState;
using Game::Selectable::StateWindow;
using Game::UI::Windows::Opening::RoomOpeningWindow;
using Game::UI::Windows::Room::RoomContentItem;
using Game::UI::Windows::Room::RoomWindow;

constexpr int Dining = 102, Showers = 103, Yard = 104, Power = 105, Visiting = 204, Library = 207,
              Commissary = 203;

class GameWindows : public Scenario::ScriptedGameHarness {
protected:
    // The order matters: the folder comes before the runtime, the runtime before the new game, and
    // only then can the scene objects be found. A failed assert here makes gtest skip the test
    // body, so tests use the window pointers without checking them.
    void SetUp() override {
        OpenDataFolder("iw-windows", false);
        MakeRuntime();
        StartNewGame();
        roomWindow = runtime->FindObjectOfType<RoomWindow>(true);
        openingWindow = runtime->FindObjectOfType<RoomOpeningWindow>(true);
        camera = runtime->FindObjectOfType<Game::CameraControl::CameraMovement>(true);
        ASSERT_NE(roomWindow, nullptr);
        ASSERT_NE(openingWindow, nullptr);
    }

    RoomState& Room(int id) { return *state->Business().Rooms().GetItem(id); }
    double Money() { return state->Currency().Money().Value(); }
    void SetMoney(double amount) { state->Currency().Money().Set(amount); }
    Game::Selectable::RoomSelectable& Selectable(int id) {
        for (auto* selectable : runtime->FindObjectsOfType<Game::Selectable::RoomSelectable>(true)) {
            if (selectable->CheckRoom(id)) {
                return *selectable;
            }
        }
        throw std::runtime_error("no selectable for room " + std::to_string(id));
    }
    // Taps the room on the field and waits for its window's opening animation.
    void Tap(int id) {
        Selectable(id).Select();
        ASSERT_TRUE(RunUntil(
            [&] {
                return roomWindow->State() == StateWindow::Open ||
                       openingWindow->State() == StateWindow::Open;
            },
            120));
    }
    bool Closed(Game::UI::Windows::Window& window) { return window.State() == StateWindow::Close; }
    void OpenBuilt(int id) {
        Room(id).Build();
        ASSERT_TRUE(RunUntil([&] { return Room(id).IsOpen(); },
                             int((Room(id).Config().OpenTime + 2) / Scenario::Frame)));
    }
    RoomContentItem& Item(int index) { return *roomWindow->ContentTab().ContentDisplay()->Items().at(index); }

    // These three are not owned; the objects belong to the runtime's scene.
    RoomWindow* roomWindow = nullptr;
    RoomOpeningWindow* openingWindow = nullptr;
    Game::CameraControl::CameraMovement* camera = nullptr;
};

TEST_F(GameWindows, BuyingARoomPaysItsPriceOnceAndOpensItsRoomWindowWhenTheBuildEnds) {
    Engine::Log::Capture log;
    OpenBuilt(Dining);
    SetMoney(1000.75);
    Tap(Showers);
    ASSERT_EQ(openingWindow->State(), StateWindow::Open);
    EXPECT_EQ(openingWindow->ShownRoom(), &Room(Showers));
    EXPECT_TRUE(openingWindow->CanBuy());
    openingWindow->BuyButton()->Click();
    EXPECT_DOUBLE_EQ(Money(), 1000.75 - std::floor(Room(Showers).Config().OpenPrice));
    EXPECT_TRUE(Room(Showers).OpenTimer().IsActive());
    // A second press while the build runs pays nothing again.
    EXPECT_FALSE(openingWindow->CanBuy());
    openingWindow->BuyButton()->Click();
    EXPECT_DOUBLE_EQ(Money(), 1000.75 - std::floor(Room(Showers).Config().OpenPrice));

    ASSERT_TRUE(RunUntil([&] { return roomWindow->State() == StateWindow::Open; },
                         int((Room(Showers).Config().OpenTime + 3) / Scenario::Frame)));
    EXPECT_TRUE(Room(Showers).IsOpen());
    EXPECT_TRUE(Closed(*openingWindow));
    EXPECT_EQ(roomWindow->ShownRoom(), &Room(Showers));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(GameWindows, TheListShowsTheRoomItsPlacesAndItsPiecesSelectsTheRoomAndLoadsAFrameLater) {
    auto& display = *roomWindow->ContentTab().ContentDisplay();
    int loaded = 0;
    Vorn::ScopedConnection onLoaded = display.Loaded().Subscribe([&] { ++loaded; });
    Selectable(Yard).Select();
    EXPECT_FALSE(display.IsLoaded());
    const int expected = 1 + Room(Yard).Service().Count() + Room(Yard).Content().Count();
    EXPECT_EQ(display.ShownCount(), expected);
    EXPECT_EQ(Item(0).GetImprovedState(), &Room(Yard).Improvement());
    // It opens on the first card below its maximum (the yard's renovation is at its own).
    const int first = Room(Yard).Improvement().Level().IsMax() ? 1 : 0;
    EXPECT_TRUE(Item(first).Toggle());
    EXPECT_EQ(roomWindow->ContentTab().SelectedContentDisplay().Shown(), Item(first).GetImprovedState());
    // The title names the room, not its renovation (item 0's own name).
    EXPECT_EQ(roomWindow->TitleDisplay()->ShownText(), Game::UI::Windows::Room::Tr(Room(Yard).Config().Name));
    EXPECT_NE(roomWindow->TitleDisplay()->ShownText(),
              Game::UI::Windows::Room::Tr(Room(Yard).Improvement().Config().Name));
    Step(2);
    EXPECT_TRUE(display.IsLoaded());
    EXPECT_EQ(loaded, 1);

    // Picking another card moves the selection; only one card is on.
    Item(2).GetButton()->Click();
    EXPECT_FALSE(Item(0).Toggle());
    EXPECT_TRUE(Item(2).Toggle());
    EXPECT_EQ(roomWindow->ContentTab().SelectedContentDisplay().Shown(), Item(2).GetImprovedState());

    roomWindow->Close();
    ASSERT_TRUE(RunUntil([&] { return Closed(*roomWindow); }, 120));
    EXPECT_FALSE(display.IsLoaded());
}

// The room its window shows is outlined on the field, closed or open, until that window starts closing.
TEST_F(GameWindows, TheRoomAWindowShowsIsOutlinedOnTheField) {
    auto* level = runtime->FindObjectOfType<Game::Level::LevelRoot>(true);
    ASSERT_NE(level, nullptr);
    auto view = [&](int id) { return level->FindRoom(id)->GetComponent<Game::WorldView::RoomView>(); };
    ASSERT_NE(view(Showers), nullptr);
    for (int id : {Showers, Yard}) { // closed: the opening window; open: the room window
        Game::UI::Windows::Window& window = Room(id).IsOpen()
                                                ? static_cast<Game::UI::Windows::Window&>(*roomWindow)
                                                : static_cast<Game::UI::Windows::Window&>(*openingWindow);
        EXPECT_FALSE(view(id)->IsSelected()) << id;
        Tap(id);
        EXPECT_TRUE(view(id)->IsSelected()) << id;
        EXPECT_FALSE(view(Dining)->IsSelected());
        window.Close();
        EXPECT_FALSE(view(id)->IsSelected()) << id;
        ASSERT_TRUE(RunUntil([&] { return Closed(window) && !camera->IsFlying(); }, 120));
    }
}

TEST_F(GameWindows, APooledCardShowsItsOwnRoomsAffordableLook) {
    SetMoney(1e12);
    Tap(Yard);
    EXPECT_TRUE(Item(2).IsAvailable());
    roomWindow->Close();
    ASSERT_TRUE(RunUntil([&] { return Closed(*roomWindow) && !camera->IsFlying(); }, 120));
    // The money changes while the window is closed, and another room is shown next. A reused card
    // that kept its look from the yard would still appear affordable.
    SetMoney(0);
    Tap(Power);
    for (int i = 0; i < roomWindow->ContentTab().ContentDisplay()->ShownCount(); ++i) {
        EXPECT_FALSE(Item(i).IsAvailable()) << i;
    }
}

TEST_F(GameWindows, UpgradingAtTheMaximumSpendsNothingAndTheMaximumTurnsEverythingOff) {
    SetMoney(1e12);
    Tap(Yard);
    auto& unit = *Item(1).GetImprovedState();
    Item(1).GetButton()->Click();
    // Sets the level directly, past the price, so the window has to react to the level change
    // alone.
    unit.Level().Set(unit.MaximumLevel());
    auto* button = roomWindow->UpgradeButton();
    EXPECT_FALSE(button->IsOn());
    const double before = Money();
    // Tries both ways in, the method itself and the widget's click, because a disabled button
    // alone would not prove that Upgrade() refuses at the maximum.
    button->Upgrade();
    button->Button()->Click();
    EXPECT_DOUBLE_EQ(Money(), before);
    EXPECT_FALSE(Item(1).IsAvailable());
    EXPECT_TRUE(roomWindow->ContentTab().SelectedContentDisplay().IsMaxLevel());
    EXPECT_EQ(Game::UI::Windows::Room::ImprovementStateDisplay::IncreaseText(unit, {}), "");
}

TEST_F(GameWindows, ACardIsLockedOnlyWhileItCannotBeBoughtAndTheDetailsSayWhatTheyShow) {
    using Game::UI::Windows::Room::ImprovementStateDisplay;
    SetMoney(0);
    Tap(Yard);
    // The lock is checked on a piece not bought yet; from here on only the money changes, with no
    // frame stepped between.
    ASSERT_EQ(Item(2).GetImprovedState()->CurrentLevel(), 0);
    EXPECT_TRUE(Item(2).ShowsLock());
    SetMoney(1e12); // not bought yet, but the money buys it: the arrow, not the lock
    EXPECT_TRUE(Item(2).IsAvailable());
    EXPECT_FALSE(Item(2).ShowsLock());
    SetMoney(0);
    EXPECT_TRUE(Item(2).ShowsLock());

    // The renovation gives no bonus of its own: its level out of its maximum, and no increase.
    auto& renovation = *Item(0).GetImprovedState();
    ASSERT_EQ(renovation.Config().BonusType, Game::Improved::Data::ImprovedBonusType::Null);
    // Built the way the text shows it: level 0 of 5 gives "0/5". Only its presence is checked, so
    // other words may surround it.
    const std::string level =
        std::to_string(renovation.CurrentLevel()) + "/" + std::to_string(renovation.MaximumLevel());
    EXPECT_NE(ImprovementStateDisplay::ValueText(renovation, {}).find(level), std::string::npos);
    EXPECT_EQ(ImprovementStateDisplay::IncreaseText(renovation, {}), "");

    // The energy line names what it counts.
    auto& tower = *Item(3).GetImprovedState();
    ASSERT_NE(tower.Config().IncreaseEnergy, 0);
    const std::string label = Game::UI::Windows::Room::Tr("metric.energy.head") + ": ";
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the label.
    EXPECT_EQ(ImprovementStateDisplay::EnergyText(tower).rfind(label, 0), 0u);
}

// Buying a unit not bought yet: the preview says what the purchase gives (its first level's bonus,
// not the later levels' step), and the details stop asking to buy it at once.
TEST_F(GameWindows, TheFirstPurchaseShowsItsGainAndTheDetailsFollowIt) {
    using Game::Improved::Data::ImprovedBonusType;
    using Game::UI::Windows::Room::ImprovementStateDisplay;
    SetMoney(1e12);
    Tap(Yard);
    int checked = 0;
    for (std::size_t i = 0; i < roomWindow->ContentTab().ContentDisplay()->Items().size(); ++i) {
        if (Item(int(i)).GetImprovedState() == nullptr) {
            continue; // a card of the pool not in use
        }
        auto& unit = *Item(int(i)).GetImprovedState();
        const auto& config = unit.Config();
        if (unit.CurrentLevel() != 0 || config.CloseDescription.empty() ||
            config.Bonus == config.IncreaseBonus) {
            continue;
        }
        SCOPED_TRACE(config.Name);
        Item(int(i)).GetButton()->Click();
        auto& details = roomWindow->ContentTab().SelectedContentDisplay();
        ASSERT_EQ(details.Shown(), &unit);
        EXPECT_EQ(details.Description()->RawText(), Game::UI::Windows::Room::Tr(config.CloseDescription));
        const std::string preview = ImprovementStateDisplay::IncreaseText(unit, {});
        const double before = unit.Bonus().Value();
        roomWindow->UpgradeButton()->Upgrade();
        ASSERT_EQ(unit.CurrentLevel(), 1);
        const double gain = unit.Bonus().Value() - before;
        const std::string shown = config.BonusType == ImprovedBonusType::ProfitBonus
                                      ? Vorn::ScientificNotation::ToScnString(gain * 100, 0)
                                  : config.BonusType == ImprovedBonusType::ProfitByPeriod ||
                                          config.BonusType == ImprovedBonusType::ServiceProfit ||
                                          config.BonusType == ImprovedBonusType::Flow
                                      ? Vorn::ScientificNotation::ToScnString(gain, 0)
                                      : Game::UI::TextFormat::NumberText(gain);
        EXPECT_NE(preview.find("+" + shown), std::string::npos) << preview << " for a gain of " << gain;
        EXPECT_EQ(details.Description()->RawText(), Game::UI::Windows::Room::Tr(config.Description));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(GameWindows, AnEnergyShortageTurnsTheButtonOffShowsTheAmountAndLeadsToThePowerRoom) {
    // With every generator at level 0 not even one unit of energy is spare, which the assert
    // confirms before the window opens.
    for (auto& generator : Room(Power).Content()) {
        generator.Level().Set(0);
    }
    ASSERT_FALSE(state->Business().Energy().IsEnough(1));
    // Money is plentiful, so energy is the only thing that can turn the button off.
    SetMoney(1e12);
    Tap(Yard);
    // The watchtower needs one more energy per level.
    RoomContentItem* tower = nullptr;
    for (int i = 0; i < roomWindow->ContentTab().ContentDisplay()->ShownCount(); ++i) {
        if (Item(i).GetImprovedState()->Config().IncreaseEnergy > 0) {
            tower = &Item(i);
        }
    }
    ASSERT_NE(tower, nullptr);
    tower->GetButton()->Click();
    EXPECT_FALSE(roomWindow->UpgradeButton()->IsOn());
    EXPECT_TRUE(tower->IsAvailable()); // the card looks at the money only
    auto& panel = roomWindow->ContentTab().RequiredDisplay().EnergyPanel();
    ASSERT_TRUE(panel.IsShown());
    auto* energyButton = runtime->FindObject("Energy needed")->GetComponent<Game::UI::Widgets::Button>();
    EXPECT_NE(energyButton->Label().find('1'), std::string::npos);

    energyButton->Click();
    EXPECT_TRUE(camera->IsBlock());
    // The click must already have taken the window out of Open; otherwise this wait would end at
    // once with the yard still shown, and the room check below would fail.
    ASSERT_TRUE(RunUntil([&] { return roomWindow->State() == StateWindow::Open; }, 240));
    EXPECT_EQ(roomWindow->ShownRoom(), &Room(Power));
    EXPECT_FALSE(camera->IsBlock());
}

TEST_F(GameWindows, TheGemFinishCostsOneGemPerSevenPointTwoSecondsLeftAndOpensTheRoom) {
    OpenBuilt(Dining);
    state->Currency().Gems().Add(500);
    struct Case {
        int Room;
        double Left; // seconds
        int Gems;
    };
    // 5 s / 7.2 is 0.69 and costs a whole gem; 720 s / 7.2 is exactly 100.
    for (const Case c : {Case{Showers, 5, 1}, Case{Commissary, 720, 100}}) {
        SetMoney(1e9);
        state->Business().Prestige().SetValue(10000);
        Tap(c.Room);
        openingWindow->BuyButton()->Click();
        auto& timer = Room(c.Room).OpenTimer();
        // Takes off all but the wanted rest: with 300 s left and 5 wanted, it reduces by 295. No
        // frame runs before the price is read, so the rest is exact.
        timer.Reduce(timer.LeftTime() - c.Left);
        EXPECT_EQ(openingWindow->ReduceTime()->Price(), c.Gems) << c.Room;
        EXPECT_EQ(openingWindow->GemsButton()->Label(), std::to_string(c.Gems));
        const int gems = state->Currency().Gems().Value();
        openingWindow->GemsButton()->Click();
        EXPECT_EQ(state->Currency().Gems().Value(), gems - c.Gems);
        // The room opens within the click itself; only the change of windows needs frames.
        EXPECT_TRUE(Room(c.Room).IsOpen());
        ASSERT_TRUE(RunUntil([&] { return roomWindow->State() == StateWindow::Open; }, 240)) << c.Room;
        EXPECT_TRUE(Closed(*openingWindow));
        roomWindow->Close();
        ASSERT_TRUE(RunUntil([&] { return Closed(*roomWindow) && !camera->IsFlying(); }, 120));
    }
}

// The gem button was live with 0 gems and a click did nothing: too few gems show as a money shortage
// does, and the button says how many gems are missing.
TEST_F(GameWindows, TooFewGemsTurnTheGemButtonOffAndSayHowManyAreMissing) {
    OpenBuilt(Dining);
    SetMoney(1e9);
    ASSERT_EQ(state->Currency().Gems().Value(), 0);
    Tap(Showers);
    openingWindow->BuyButton()->Click();
    auto& timer = Room(Showers).OpenTimer();
    timer.Reduce(timer.LeftTime() - 60); // 60 s left: 8 gems
    const int price = int(openingWindow->ReduceTime()->Price());
    ASSERT_GT(price, 0);
    auto* gems = openingWindow->GemsButton();
    EXPECT_FALSE(gems->Interactable());
    EXPECT_EQ(openingWindow->ReduceTime()->Missing(), price);
    const Game::UI::FormatArg missing[] = {std::int64_t{price}};
    EXPECT_EQ(gems->ShownText(),
              Game::UI::TextFormat::Format(Game::UI::Windows::Room::Tr("ui.gems_missing"), missing));
    gems->Click();
    EXPECT_TRUE(timer.IsActive()); // nothing bought
    state->Currency().Gems().Add(price + 5);
    ASSERT_TRUE(RunUntil([&] { return gems->Interactable(); }, 120));
    EXPECT_EQ(openingWindow->ReduceTime()->Missing(), 0);
}

// The free bonus buttons were amber in some windows and green in others: every button that shows
// the reward's icon has the reward look.
TEST_F(GameWindows, EveryRewardButtonHasTheRewardLook) {
    int rewards = 0;
    for (auto* button : runtime->FindObjectsOfType<Game::UI::Widgets::Button>(true)) {
        if (button->GetIcon() == Game::UI::Style::Icon::Reward) {
            EXPECT_EQ(button->Look(), Game::UI::Widgets::ButtonLook::Reward)
                << button->WidgetId() << " " << button->GetGameObject().Name();
            ++rewards;
        }
    }
    EXPECT_GE(rewards, 4);
}

// A room's window opened on its renovation card even at its maximum: it opens on the first unit
// the player can act on.
TEST_F(GameWindows, ARoomWindowOpensOnTheFirstUnitThePlayerCanActOn) {
    auto& renovation = Room(Yard).Improvement();
    renovation.Level().Set(renovation.MaximumLevel());
    SetMoney(1e12);
    Tap(Yard);
    auto* shown = roomWindow->ContentTab().SelectedContentDisplay().Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &renovation);
    EXPECT_FALSE(shown->Level().IsMax());
    EXPECT_EQ(shown, Item(1).GetImprovedState()); // the first one below its maximum
}

TEST_F(GameWindows, TheRewardButtonTakesThirtyMinutesOffTheBuildThenWaits) {
    SetMoney(1e12);
    state->Business().Prestige().SetValue(100000);
    // 45 minutes left: 15 remain.
    Room(Library).Build();
    Room(Library).OpenTimer().Reduce(Room(Library).OpenTimer().LeftTime() - 45 * 60);
    Tap(Library);
    openingWindow->RewardButton()->Click();
    EXPECT_NEAR(Room(Library).OpenTimer().LeftTime(), 15 * 60, 0.5);
    EXPECT_FALSE(Room(Library).IsOpen());
    openingWindow->Close();
    ASSERT_TRUE(RunUntil([&] { return Closed(*openingWindow) && !camera->IsFlying(); }, 120));

    // The next free reward waits: the button is off and says when it is free again.
    Room(Visiting).Build();
    Room(Visiting).OpenTimer().Reduce(Room(Visiting).OpenTimer().LeftTime() - 40 * 60);
    Tap(Visiting);
    Step(1);
    auto* reward = openingWindow->RewardButton();
    EXPECT_FALSE(reward->Interactable());
    const std::string wait = Game::UI::Localization::Instance()->GetValue("opening.reward_wait");
    EXPECT_EQ(reward->ShownText().substr(0, wait.find('{')), wait.substr(0, wait.find('{')));
    reward->Click();
    EXPECT_NEAR(Room(Visiting).OpenTimer().LeftTime(), 40 * 60, 1);

    // Once the wait is over (the device clock ran on, the build with it), 20 minutes are left: the
    // reward opens the room and the window closes.
    clock.AdvanceSeconds(Game::Purchasing::Bonuses::FreeBuildReward::CooldownSeconds);
    Step(1);
    EXPECT_TRUE(reward->Interactable());
    reward->Click();
    EXPECT_TRUE(Room(Visiting).IsOpen());
    ASSERT_TRUE(RunUntil([&] { return Closed(*openingWindow); }, 120));
}

TEST_F(GameWindows, TheRequiredRoomPanelNamesTheRoomAndLeadsToIt) {
    SetMoney(1e12);
    Tap(Showers); // needs the dining room, still closed
    auto& required = openingWindow->RoomRequiredDisplay();
    ASSERT_TRUE(required.IsShown());
    auto* panel = runtime->FindObject("Room required")->GetComponent<Game::UI::Widgets::Button>();
    // The config's name is a localization key, so it is translated before being looked for in the
    // label.
    EXPECT_NE(panel->Label().find(Game::UI::Localization::Instance()->GetValue(Room(Dining).Config().Name)),
              std::string::npos);
    EXPECT_FALSE(openingWindow->CanBuy());
    const double money = Money();
    openingWindow->BuyButton()->Click();
    EXPECT_DOUBLE_EQ(Money(), money);

    panel->Click();
    EXPECT_TRUE(camera->IsBlock());
    // The same window serves both rooms, so its state alone proves little; the shown room checked
    // next tells that it closed for the showers and came back for the dining room.
    ASSERT_TRUE(RunUntil([&] { return openingWindow->State() == StateWindow::Open; }, 240));
    EXPECT_EQ(openingWindow->ShownRoom(), &Room(Dining));
    EXPECT_FALSE(camera->IsBlock());
}

TEST_F(GameWindows, HoldingTheUpgradeRepeatsOnTimeAndStopsWhenTheMoneyRunsOut) {
    SetMoney(1e12);
    Tap(Yard);
    Item(1).GetButton()->Click();
    auto& unit = *Item(1).GetImprovedState();
    auto* button = roomWindow->UpgradeButton();
    std::vector<double> at;
    double held = 0;
    Vorn::ScopedConnection upgraded = unit.Level().ValueChanged().Subscribe([&](int) { at.push_back(held); });
    button->PointerDown();
    while (held < 1.0 - 1e-9) {
        Step();
        held += Scenario::Frame;
    }
    button->PointerUp();
    const std::vector<double> expected{0.4, 0.6, 0.795, 0.985};
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i], expected[i], Scenario::Frame + 1e-9) << i;
    }

    // A 0.3 s press upgrades once, on release.
    at.clear();
    button->PointerDown();
    Step(18);
    EXPECT_TRUE(at.empty());
    button->PointerUp();
    EXPECT_EQ(at.size(), 1u);

    // The repeat stops when the money covers no more levels.
    at.clear();
    const double price = unit.Upgradable().UpgradePrice().Value();
    SetMoney(price * 1.5);
    button->PointerDown();
    Step(60);
    button->PointerUp();
    EXPECT_EQ(at.size(), 1u);
}

TEST_F(GameWindows, BlocksOpenTheirOwnOpeningWindow) {
    auto* window = runtime->FindObjectOfType<Game::UI::Windows::Opening::PrisonBlockOpeningWindow>(true);
    ASSERT_NE(window, nullptr);
    Game::Selectable::PrisonPartSelectable* closedBlock = nullptr;
    // Keeps the last block found; that it really is closed is confirmed by the IsOpen() check on
    // the window's block.
    for (auto* selectable : runtime->FindObjectsOfType<Game::Selectable::PrisonBlockSelectable>(true)) {
        closedBlock = selectable;
    }
    ASSERT_NE(closedBlock, nullptr);
    closedBlock->Select();
    ASSERT_TRUE(RunUntil([&] { return window->State() == StateWindow::Open; }, 120));
    ASSERT_NE(window->Shown(), nullptr);
    EXPECT_FALSE(window->Shown()->IsOpen());
    EXPECT_TRUE(Closed(*openingWindow));
}

// What must run at start even if no window is opened runs from the initializer: the room window's
// pooled cards exist and every mission group has its first mission before any window was opened.
TEST_F(GameWindows, TheWindowsStartUpStepsRanWithoutAnyWindowOpened) {
    EXPECT_TRUE(roomWindow->IsInitialized());
    EXPECT_GT(roomWindow->ContentTab().ContentDisplay()->Items().size(), 1u);
    int groups = 0;
    for (auto& group : state->Missions().GeneralMissions()) {
        ++groups;
        // A finished group has no need of a current mission, so either condition will do. The
        // count in the message is the group's position, from 1.
        EXPECT_TRUE(group.IsCompleted() || group.Mission().Config() != nullptr) << groups;
    }
    // Without this an empty list of groups would pass the loop unchecked.
    EXPECT_GT(groups, 0);
}

} // namespace
