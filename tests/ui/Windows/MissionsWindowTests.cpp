// The missions window as the player uses it: collect once, the slot moves on in place, the badge
// follows, solve closes the window and hands the mission on.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Missions/MissionCompletedChecker.h"
#include "ui/Windows/Missions/MissionsUi.h"
#include "ui/Windows/Missions/MissionsWindow.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Missions/GeneralMissions.h"
#include "world_state/Missions/MissionConfig.h"
#include "world_state/Shared/GameCurrency.h"

namespace {

// Plays the missions window against a world loaded from the fixture pack, on a fake clock with a
// fixed start date. The helper installs the clock, builds the world, then the interface on that
// world's missions, and runs one frame. Tests open the window, step frames, press its buttons and
// compare the result with the mission groups and the currency. Window slots count from 0 and the
// groups from 1, so slot 1 shows group 2.
struct MissionsWorld {
    Engine::FakeClock Clock{Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::Runtime Runtime;
    std::unique_ptr<Game::Core::World::WorldState> World;
    Game::UI::Windows::Missions::MissionsUi Ui;

    MissionsWorld() {
        // Installed before the world is built, so that code reading the current time during
        // loading gets the fixed date.
        Engine::Clock::SetCurrent(&Clock);
        Game::Core::World::FolderContentSource source(std::string(IW_TEST_FIXTURES) + "/world_state/pack");
        World = std::make_unique<Game::Core::World::WorldState>(
            Game::Core::World::Data::WorldStateData{}, std::make_shared<const Game::Core::World::ContentPack>(
                                                           Game::Core::World::ContentPack::Load(source)));
        Engine::GameObject& hud = Runtime.CreateObject("HUD");
        Ui = Game::UI::Windows::Missions::BuildMissionsUi(Runtime, hud, World->Missions());
        Step();
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // clock it points to still exists.
    ~MissionsWorld() { Engine::Clock::SetCurrent(nullptr); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock and the runtime move by the same sixtieth of a second, which keeps time
            // read from the clock in line with frame time.
            Clock.AdvanceSeconds(1.0 / 60);
            Runtime.StepFrame(1.0 / 60);
        }
    }
    Game::Core::World::Missions::GeneralMissionStateGroup& Group(int id) {
        // The result is used without a null check, so the id must exist in the fixture pack.
        return *World->Missions().GeneralMissions().GetItem(id);
    }
};

} // namespace

TEST(MissionsWindow, CollectsOnceMovesTheSlotOnAndTheBadgeFollows) {
    MissionsWorld w;
    auto& window = *w.Ui.Window;
    // The fixture's second group starts with a prestige goal of 0: complete at once.
    auto& group = w.Group(2);
    ASSERT_TRUE(group.Mission().IsCompleted());
    const int firstId = group.Mission().Config()->Id;
    EXPECT_TRUE(w.Ui.Checker->IsBadgeShown());

    window.Open();
    // Thirty frames are half a second, which gives the window time to open before a button is
    // pressed.
    w.Step(30);
    auto& money = w.World->Currency().Money();
    const double before = money.Value();
    window.CollectButton(1)->Click();
    w.Step();
    EXPECT_DOUBLE_EQ(money.Value(), before + 10);
    // A slot that has run out of missions has no config. It counts as id 0 here, so the check
    // covers both a next mission and an emptied slot.
    EXPECT_NE(group.Mission().Config() != nullptr ? group.Mission().Config()->Id : 0, firstId);
    // Collect what else is ready; then a press pays nothing more.
    for (int i = 0; i < 10 && group.Mission().IsCompleted() && !group.IsCompleted(); ++i) {
        window.CollectButton(1)->Click();
    }
    // Taken after the loop, which may have paid out further rewards. The press that follows must
    // add nothing to this amount.
    const double collected = money.Value();
    window.CollectButton(1)->Click();
    w.Step();
    EXPECT_DOUBLE_EQ(money.Value(), collected);
    // The badge and the window work out separately whether something can be collected, and they
    // must agree after the last collection.
    EXPECT_EQ(w.Ui.Checker->IsBadgeShown(), window.AnyCompleted());
}

TEST(MissionsWindow, SolveClosesTheWindowThenHandsTheMissionOn) {
    MissionsWorld w;
    auto& window = *w.Ui.Window;
    window.Open();
    w.Step(30);
    std::vector<const Game::Core::World::Missions::Data::MissionConfig*> solved;
    auto connection =
        window.Solved().Subscribe([&](const Game::Core::World::Missions::Data::MissionConfig* config) {
            // Checked inside the handler, because the order matters: the window has to leave its
            // open state before the mission is handed on.
            EXPECT_NE(window.State(), Game::UI::Windows::StateWindow::Open); // closing already
            solved.push_back(config);
        });
    window.SolveButton(0)->Click();
    // No frame is stepped after the click, so the event must fire within it, and once only.
    ASSERT_EQ(solved.size(), 1u);
    EXPECT_EQ(solved[0], w.Group(1).Mission().Config());
}

// "Go" on a goal with nowhere to go (play for a while) did nothing: it is not shown there.
TEST(MissionsWindow, GoShowsOnlyForAGoalWithAPlaceToGoTo) {
    using Game::Core::World::Missions::Data::MissionConfig;
    using Game::Core::World::Missions::Data::MissionType;
    MissionsWorld w;
    auto& window = *w.Ui.Window;
    window.Open();
    w.Step(30);
    for (const MissionType type : {MissionType::PlayTime, MissionType::UpgradeContent}) {
        const MissionConfig config{
            3, 9, type, 102, 1, 0, 1800, "m", Game::Purchasing::Reward::RewardType::SoftCurrency, 5};
        w.Group(3).Mission().Set(config);
        w.Step(); // the window refreshes every frame
        // A finished mission is ruled out first, so the button's visibility depends on the mission
        // type alone.
        ASSERT_FALSE(w.Group(3).Mission().IsCompleted());
        EXPECT_EQ(window.SolveButton(2)->GetGameObject().ActiveSelf(), type != MissionType::PlayTime);
    }
}

// The reward shows as its icon and amount, not as the words "money" or "gems".
TEST(MissionsWindow, TheRewardIsItsIconAndAmount) {
    using Game::Core::World::Missions::Data::MissionConfig;
    using Game::Core::World::Missions::Data::MissionType;
    using Game::Purchasing::Reward::RewardType;
    using Game::UI::Style::Icon;
    MissionsWorld w;
    auto& window = *w.Ui.Window;
    window.Open();
    for (const auto& [type, icon] :
         {std::pair{RewardType::SoftCurrency, Icon::Money}, std::pair{RewardType::HardCurrency, Icon::Gem}}) {
        // The mission type stays the same in both passes and only the reward type changes, so a
        // different icon can come from the reward alone. The last value, 25, is the amount shown
        // as "+25".
        const MissionConfig config{3, 9, MissionType::PlayTime, 0, 0, 0, 1800, "m", type, 25};
        w.Group(3).Mission().Set(config);
        w.Step();
        EXPECT_EQ(window.RewardIcon(2)->GetIcon(), icon);
        // Looks at the parents as well, since an icon that is active itself is still hidden under
        // an inactive parent.
        EXPECT_TRUE(window.RewardIcon(2)->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(window.RewardText(2)->RawText(), "+25");
    }
}
