// The rate-the-game prompt: when starting a target room's build offers it, that it waits for a
// prompt already showing, what rating gives, and that a rated game is never asked again.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"
#include "rewards/Offers/OfferQueue.h"
#include "rewards/Offers/RateGameObserver.h"
#include "rewards/Reward/RewardAccrual.h"
#include "rewards/Windows/RateGameWindow.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/UrlOpener.h"
#include "ui/Windows/WindowFrame.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"

#include <gtest/gtest.h>

namespace {

using Game::UI::Windows::StateWindow;

// A prompt that shows until the test closes it.
class HeldOffer final : public Game::Purchasing::Offers::Common::IOfferMaker {
public:
    Vorn::Sink<>& Closed() override { return _closed; }
    bool TryMakeOffer() override { return true; }
    void Open() override { IsOpen = true; }
    void Close() {
        // Cleared before the event, so that a listener opening the next prompt sees this one as
        // closed.
        IsOpen = false;
        _closed.Invoke();
    }
    bool IsOpen = false;

private:
    Vorn::Event<> _closed;
};

struct RateWorld {
    // The fixture's closed rooms 104, 304 and 305 are the targets; 101 is open, 999 does not exist.
    static constexpr int Yard = 104, CellA = 304, CellB = 305;

    Engine::FakeClock Clock{Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::Runtime Runtime;
    std::unique_ptr<Game::Core::World::WorldState> World;
    Game::Purchasing::Bonuses::TemporaryMoneyBonus DoubleProfit{
        Game::Purchasing::Data::TemporaryMoneyBonusStateData{}};
    Game::Purchasing::Offers::Common::OfferQueue Queue;
    Game::Purchasing::UI::Windows::RateGameWindow* Window = nullptr;
    Game::Purchasing::Offers::RateGameObserver* Observer = nullptr;
    bool Rated = false;
    // Kept apart from the clock so that tests can name absolute times since the start.
    double Elapsed = 0; // seconds since start

    explicit RateWorld(bool rated = false) : Rated(rated) {
        Engine::Clock::SetCurrent(&Clock);
        // Keeps a click on the rate button from opening a real link; the address is only recorded.
        // The setting and the recorded links are shared by the whole process, hence the clearing
        // here and the reset in the destructor.
        Game::UI::Widgets::UrlOpener::SetRecordOnly(true);
        Game::UI::UiRecorder::Clear();
        Game::Core::World::FolderContentSource source(std::string(IW_TEST_FIXTURES) + "/world_state/pack");
        World = std::make_unique<Game::Core::World::WorldState>(
            Game::Core::World::Data::WorldStateData{}, std::make_shared<const Game::Core::World::ContentPack>(
                                                           Game::Core::World::ContentPack::Load(source)));
        Engine::Runtime::BuildScope scope(Runtime);
        Engine::GameObject& root = Runtime.CreateObject("Rewards");
        auto& accrual = root.AddComponent<Game::Purchasing::Reward::RewardAccrual>();
        accrual.Setup(World.get(), &DoubleProfit);
        Game::UI::GameWindows::WindowFrame frame;
        Window = &Game::UI::GameWindows::AddFramedWindow<Game::Purchasing::UI::Windows::RateGameWindow>(
            Runtime, "RateGameWindow", Game::UI::Style::Icon::Prestige, 640, 370, frame);
        // The rating gives 20 gems and 1200 seconds of double profit; the rating test checks both
        // numbers.
        Window->Build(Runtime, frame, 20, 1200, "https://idle-warden.example/rate");
        Window->Setup(&accrual, &DoubleProfit);
        Window->Init();
        Observer = &root.AddComponent<Game::Purchasing::Offers::RateGameObserver>();
        // The open room 101 and the unknown 999 are in the list on purpose: setup has to get past
        // them and still watch the closed rooms. The two lambdas read and set the rated flag, as a
        // save would keep it.
        Observer->Setup(
            Window, &World->Business().Rooms(), {Yard, 101, 999, CellA, CellB}, &Queue,
            [this] { return Rated; }, [this] { Rated = true; });
        Observer->Init();
    }
    ~RateWorld() {
        Game::UI::Widgets::UrlOpener::SetRecordOnly(false);
        Game::UI::UiRecorder::Clear();
        Engine::Clock::SetCurrent(nullptr);
    }
    // Runs frames until `seconds` after start.
    void RunTo(double seconds) {
        // Repeated adding of 1/60 can end a hair below the target; the small tolerance avoids an
        // extra frame then. The target is absolute, so a time already passed runs nothing.
        while (Elapsed + 1e-9 < seconds) {
            Clock.AdvanceSeconds(1.0 / 60);
            Runtime.StepFrame(1.0 / 60);
            Elapsed += 1.0 / 60;
        }
    }
    void StartBuilding(int room) { World->Business().Rooms().GetItem(room)->Build(); }
    // Counts a window that is still opening or closing as shown, so a false result means it is
    // fully closed.
    bool Shown() const { return Window->State() != StateWindow::Close; }
};

} // namespace

TEST(RateGamePrompt, FirstTenSecondsAfterStartThenOncePerTwentyMinutes) {
    RateWorld w;
    w.RunTo(5);
    // This start is used up by coming too early. The next step needs another room, because each
    // room's build is started just once here.
    w.StartBuilding(RateWorld::Yard);
    w.RunTo(5.5);
    EXPECT_FALSE(w.Shown()) << "5 s after start is too early";

    // Just past the ten-second limit, so the same kind of event now brings up the prompt.
    w.RunTo(10.1);
    w.StartBuilding(RateWorld::CellA);
    w.RunTo(10.6);
    ASSERT_EQ(w.Window->State(), StateWindow::Open);
    w.Window->Close(); // "later"
    w.RunTo(11.5);
    EXPECT_FALSE(w.Shown());

    // The prompt came at about 10 seconds, so at 70 only one of the twenty minutes has passed.
    w.RunTo(70);
    w.StartBuilding(RateWorld::CellB);
    w.RunTo(71);
    EXPECT_FALSE(w.Shown()) << "a minute after the last prompt";
    // Closing the window without pressing the button must not count as a rating.
    EXPECT_FALSE(w.Rated);
}

TEST(RateGamePrompt, RatingPaysOpensTheLinkAndIsNeverAskedAgain) {
    RateWorld w;
    auto& gems = w.World->Currency().Gems();
    const int before = gems.Value();
    w.RunTo(10.1);
    w.StartBuilding(RateWorld::Yard);
    w.RunTo(11);
    ASSERT_EQ(w.Window->State(), StateWindow::Open);
    w.Window->RateButton()->Click();
    w.RunTo(12);
    EXPECT_TRUE(w.Rated);
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(gems.Value(), before + 20);
    EXPECT_TRUE(w.DoubleProfit.IsActive());
    // The button was pressed at 11 seconds and the check runs at 12, so 1199 of the 1200 seconds
    // are left.
    EXPECT_NEAR(Engine::Clock::SecondsBetween(Engine::Clock::Now(), w.DoubleProfit.Timer().EndTime()),
                1200.0 - 1.0, 0.1); // pressed a second ago
    ASSERT_EQ(Game::UI::UiRecorder::Links().size(), 1u);
    EXPECT_EQ(Game::UI::UiRecorder::Links()[0], "https://idle-warden.example/rate");

    // The twenty minutes since the prompt ended at about 1210 seconds. At 1300 only the rated flag
    // can hold the prompt back, which is what this step proves.
    w.RunTo(1300);
    w.StartBuilding(RateWorld::CellA);
    w.RunTo(1301);
    EXPECT_FALSE(w.Shown()) << "rated: never again";

    // A game saved as rated offers nothing from the start.
    RateWorld rated(true);
    // Building this second world made its clock the current one and cleared the recorded links, so
    // the checks on the first world have to come before it.
    rated.RunTo(20);
    rated.StartBuilding(RateWorld::Yard);
    rated.RunTo(21);
    EXPECT_FALSE(rated.Shown());
}

TEST(RateGamePrompt, WaitsForAPromptAlreadyShowing) {
    RateWorld w;
    HeldOffer offline;
    // An empty queue opens what it is given at once, so this prompt holds the place before the
    // rate prompt asks for it.
    w.Queue.Add(&offline);
    ASSERT_TRUE(offline.IsOpen);
    w.RunTo(10.1);
    w.StartBuilding(RateWorld::Yard);
    w.RunTo(11);
    EXPECT_FALSE(w.Shown()) << "not over the prompt showing";
    // Raises Closed, on which the queue opens the waiting rate prompt. No further build has to
    // start, so the request made at 10.1 seconds was kept.
    offline.Close();
    w.RunTo(12);
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    w.Window->Close();
    w.RunTo(13);
    // Closing the last prompt must also empty the queue, or later prompts would wait behind it.
    EXPECT_EQ(w.Queue.Current(), nullptr);
}
