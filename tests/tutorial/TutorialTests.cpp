// The tutorial's sequencer, root, dialogs and script on a small scene: parts made for the tests, the
// shipped content's game state, the ticker and a fake clock; nothing is drawn.
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "support/ScenarioHarness.h"
#include "tutorial/Core/ITutorialProgress.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Core/TutorialReport.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Dialogs/BigDialog.h"
#include "tutorial/Dialogs/TextReveal.h"
#include "tutorial/Overlay/TutorialOverlay.h"
#include "tutorial/Parts/BigDialogPart.h"
#include "tutorial/Parts/ClickButtonPart.h"
#include "tutorial/Parts/WaitClosedWindowPart.h"
#include "tutorial/Script/TutorialBuilder.h"
#include "tutorial/Script/TutorialScript.h"
#include "tutorial/Sequences/BuyRoom.h"
#include "ui/Core/Canvas.h"
#include "ui/Tutorial/DialogPanel.h"
#include "ui/Widgets/RichText.h"
#include "ui/Widgets/State.h"
#include "ui/Windows/Window.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/WorldTime.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Tutorial;
using Game::Core::World::WorldState;

// A part that waits until the test says it is done; `Done` makes it skipped as already met.
class ManualPart final : public PartTutorial {
public:
    int Starts = 0;
    bool Done = false;
    void StartTutorial() override { ++Starts; }
    bool IsCompleted() override { return Done; }
    const char* KindName() const override { return "ManualPart"; }
    void Complete() { FinishTutorial(); }
};

// A sequence with a goal the test sets, as BuyRoom's room being bought.
class GoalSequence final : public SequenceTutorial {
public:
    bool Goal = false;
    bool IsCompleted() override { return Goal; }
    const char* KindName() const override { return "GoalSequence"; }

protected:
    bool RunsAgainUntilDone() const override { return true; }
};

class FakeProgress final : public ITutorialProgress {
public:
    bool Completed = false;
    int Sets = 0;
    bool IsTutorialCompleted() const override { return Completed; }
    void SetComplete() override {
        ++Sets;
        Completed = true;
    }
};

std::shared_ptr<const Game::Core::World::ContentPack> Shipped() {
    Game::Core::World::FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    return std::make_shared<const Game::Core::World::ContentPack>(
        Game::Core::World::ContentPack::Load(source));
}

class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        TutorialBeginner::SetSkipped(false);
        world = std::make_unique<WorldState>(Game::Core::World::Data::WorldStateData{}, Shipped());
    }

    // A root over the given parts with one switch (on during the tutorial).
    TutorialBeginner& Root(std::vector<PartTutorial*> parts) {
        Engine::GameObject& object = h.Runtime.CreateObject("Tutorial");
        auto& root = object.AddComponent<TutorialBeginner>();
        root.Setup({world.get(), &progress});
        root.SetParts(std::move(parts));
        hudSwitch = &h.Runtime.CreateObject("HUD switch").AddComponent<Vorn::Switches::Switch>();
        hudSwitch->Changed().Subscribe([this](bool on) { switchStates.push_back(on); });
        hudSwitch->SetStartValue(switchStartsOn);
        root.SetSwitches({{hudSwitch, false}}); // the HUD button is hidden while the tutorial runs
        ended = root.Ended().Subscribe([this] { ++endings; });
        return root;
    }
    ManualPart& Part(const std::string& name) {
        return h.Runtime.CreateObject(name).AddComponent<ManualPart>();
    }
    // The scene's initializer with the root as its start-up step, run to its end.
    void Initialize(TutorialBeginner& root) {
        auto& initializer =
            h.Runtime.CreateObject("Initializer").AddComponent<Vorn::Initialization::Initializer>();
        initializer.AddThreadInitializationComponent(&root);
        bool done = false;
        Vorn::ScopedConnection initialized =
            Vorn::Initialization::Initializer::Initialized().Subscribe([&done] { done = true; });
        initializer.Init();
        ASSERT_GE(h.RunUntil([&] { return done; }, 30), 0);
    }
    bool ClockRuns() const { return world->WorldTime().IsActive(); }

    Scenario::Harness h;
    std::unique_ptr<WorldState> world;
    FakeProgress progress;
    Vorn::Switches::Switch* hudSwitch = nullptr;
    std::vector<bool> switchStates;
    bool switchStartsOn = true;
    int endings = 0;
    Vorn::ScopedConnection ended;
};

TEST_F(Tutorial, RunsItsPartsInOrderSkipsWhatIsDoneAndStartsTheClockOnlyAtItsEnd) {
    ManualPart& first = Part("first");
    ManualPart& done = Part("done");
    done.Done = true;
    ManualPart& last = Part("last");
    Engine::GameObject& nestedObject = h.Runtime.CreateObject("nested");
    auto& nested = nestedObject.AddComponent<SequenceTutorial>();
    ManualPart& inner = Part("inner");
    nested.SetParts({&inner});
    TutorialBeginner& root = Root({&first, &done, &nested, &last});

    Initialize(root);
    EXPECT_EQ(first.Starts, 1);
    EXPECT_EQ(switchStates, std::vector<bool>{false});
    EXPECT_EQ(root.RunningPart(), &first);
    first.Complete();
    first.Complete();           // a late second finish moves nothing
    EXPECT_EQ(done.Starts, 0);  // its goal was met: skipped without starting
    EXPECT_EQ(inner.Starts, 1); // the nested sequence runs its own parts
    EXPECT_EQ(last.Starts, 0);
    EXPECT_FALSE(ClockRuns());
    inner.Complete();
    EXPECT_EQ(last.Starts, 1);
    h.Step(60);
    EXPECT_FALSE(ClockRuns());
    EXPECT_FALSE(progress.Completed);
    EXPECT_TRUE(ReportTutorial().Active);

    last.Complete();
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(progress.Completed);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(switchStates, (std::vector<bool>{false, true})); // set back to the opposite
    h.Step();
    EXPECT_EQ(TutorialBeginner::Current(), nullptr); // the tutorial removed itself
    EXPECT_FALSE(ReportTutorial().Active);
}

// Parts that gave up (their window was closed under the player) leave the goal unmet: the steps run
// again, a bounded number of times, instead of the tutorial going on without it.
TEST_F(Tutorial, ASequenceWhoseGoalIsNotMetRunsItsPartsAgain) {
    auto goal = [this](ManualPart& step) -> GoalSequence& {
        auto& sequence = h.Runtime.CreateObject("goal").AddComponent<GoalSequence>();
        sequence.SetParts({&step});
        return sequence;
    };
    ManualPart& first = Part("first");
    ManualPart& second = Part("second");
    GoalSequence& reached = goal(first);
    GoalSequence& never = goal(second); // its goal is never reached
    ManualPart& after = Part("after");
    TutorialBeginner& root = Root({&reached, &never, &after});
    Initialize(root);
    first.Complete(); // gave up: the goal is not met
    EXPECT_EQ(first.Starts, 2);
    reached.Goal = true;
    first.Complete();
    EXPECT_EQ(first.Starts, 2);
    EXPECT_EQ(second.Starts, 1);
    for (int run = 1; run <= SequenceTutorial::MaxRuns; ++run) {
        second.Complete();
    }
    EXPECT_EQ(second.Starts, SequenceTutorial::MaxRuns); // then it moves on
    EXPECT_EQ(after.Starts, 1);
}

TEST_F(Tutorial, ACompletedOrSkippedTutorialRunsOnlyItsFinishingStepAtEveryStart) {
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "completed before");
        world = std::make_unique<WorldState>(Game::Core::World::Data::WorldStateData{}, Shipped());
        progress.Completed = !skipped;
        TutorialBeginner::SetSkipped(skipped);
        switchStates.clear();
        switchStartsOn = false; // so the state after the tutorial shows as a change
        endings = 0;
        ManualPart& part = Part("part");
        TutorialBeginner& root = Root({&part});
        EXPECT_FALSE(ReportTutorial().Active);
        Initialize(root);
        EXPECT_EQ(part.Starts, 0);
        EXPECT_TRUE(ClockRuns());
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(switchStates, std::vector<bool>{true}); // only the state after the tutorial
        EXPECT_TRUE(progress.Completed);
        h.Step();
        TutorialBeginner::SetSkipped(false);
    }
}

TEST_F(Tutorial, APartWhoseTargetIsMissingIsLoggedAndSkippedSoTheTutorialStillEnds) {
    Engine::Log::Capture log;
    auto& click = h.Runtime.CreateObject("click").AddComponent<ClickButtonPart>();
    click.SetButton("NoWindow/button");
    TutorialBeginner& root = Root({&click});
    Initialize(root);
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(endings, 1);
    bool logged = false;
    for (const auto& entry : log.Entries()) {
        logged = logged || entry.Message.find("no button NoWindow/button") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// The close button of the room window renamed in the script: the click is skipped, and the wait for
// the window to close would hold a mouse player for ever behind the block panel.
TEST_F(Tutorial, AWaitForAWindowWhoseCloseClickWasSkippedClosesItAndTheTutorialEnds) {
    Engine::Log::Capture log;
    auto& window = h.Runtime.CreateObject("Room window").AddComponent<Game::UI::Windows::Window>();
    window.SetCanvasId("RoomWindow");
    window.Open();
    ASSERT_EQ(window.State(), Game::UI::Windows::StateWindow::Open);
    auto& click = h.Runtime.CreateObject("click").AddComponent<ClickButtonPart>();
    click.SetButton("RoomWindow/closeXX");
    auto& wait = h.Runtime.CreateObject("wait").AddComponent<WaitClosedWindowPart>();
    wait.SetWindow("RoomWindow");
    TutorialBeginner& root = Root({&click, &wait});
    Initialize(root);
    h.Step();
    EXPECT_EQ(window.State(), Game::UI::Windows::StateWindow::Close);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(ClockRuns());
    bool logged = false;
    for (const auto& entry : log.Entries()) {
        logged = logged || entry.Message.find("closing RoomWindow") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// With nothing skipped before it the wait leaves the window to the player.
TEST_F(Tutorial, AWaitForAWindowAfterADoneStepLeavesTheWindowOpen) {
    auto& window = h.Runtime.CreateObject("Room window").AddComponent<Game::UI::Windows::Window>();
    window.SetCanvasId("RoomWindow");
    window.Open();
    ManualPart& before = Part("before");
    auto& wait = h.Runtime.CreateObject("wait").AddComponent<WaitClosedWindowPart>();
    wait.SetWindow("RoomWindow");
    TutorialBeginner& root = Root({&before, &wait});
    Initialize(root);
    before.Complete();
    h.Step();
    EXPECT_EQ(window.State(), Game::UI::Windows::StateWindow::Open);
    EXPECT_EQ(endings, 0);
    window.Close();
    h.Step();
    EXPECT_EQ(endings, 1);
}

TEST_F(Tutorial, ARestartAfterTheBuyStartsPastTheBuyAndTheBuyTopsUpOnlyMoneyBelowItsPrice) {
    auto* dining = world->Business().Rooms().GetItem(102);
    ASSERT_NE(dining, nullptr);
    const double price = 1.5 * dining->Improvement().Upgradable().UpgradePrice().Value();
    auto& money = world->Currency().Money();
    struct Case {
        double Money;
        double Expected;
    };
    for (const Case c : {Case{0, price}, Case{price - 1, price}, Case{price * 3, price * 3}}) {
        money.Set(c.Money);
        auto& buy = h.Runtime.CreateObject("buy").AddComponent<BuyRoom>();
        buy.SetRoom(102);
        ManualPart& inside = Part("inside");
        buy.SetParts({&inside});
        TutorialContext context{world.get(), &progress};
        buy.Init(context);
        ASSERT_FALSE(buy.IsCompleted());
        buy.Run();
        EXPECT_DOUBLE_EQ(money.Value(), c.Expected) << "from " << c.Money;
        EXPECT_EQ(inside.Starts, 1);
    }

    // Bought and building: the buy steps are skipped, the money left as it is.
    dining->Build();
    money.Set(5);
    auto& buy = h.Runtime.CreateObject("buy").AddComponent<BuyRoom>();
    buy.SetRoom(102);
    ManualPart& inside = Part("inside");
    buy.SetParts({&inside});
    ManualPart& after = Part("after");
    TutorialBeginner& root = Root({&buy, &after});
    Initialize(root);
    EXPECT_EQ(inside.Starts, 0);
    EXPECT_EQ(after.Starts, 1);
    EXPECT_DOUBLE_EQ(money.Value(), 5);
}

// The dialog on the overlay, told frame by frame; a tap is the panel's next button.
class Dialogs : public Tutorial {
protected:
    void SetUp() override {
        Tutorial::SetUp();
        overlay = &TutorialOverlay::Build(h.Runtime, h.Runtime.CreateObject("Tutorial UI"));
    }
    std::string Shown() const { return overlay->Panel().ShownText(); }
    TutorialOverlay* overlay = nullptr;
};

TEST_F(Dialogs, ADialogOfTwoTextsTakesFourTapsAndHidesAtItsEnd) {
    // Without a language table a key reads as itself.
    int ended = 0;
    Vorn::ScopedConnection connection = overlay->Dialog().Ended().Subscribe([&ended] { ++ended; });
    overlay->Dialog().Show({DialogType::CloseOnEnded, {"First text here", "Second one"}});
    EXPECT_EQ(Shown(), "F"); // the first letter at once, one more each frame
    h.Step(3);
    EXPECT_EQ(Shown(), "Firs");
    overlay->Dialog().Next(); // 1: the whole first text
    h.Step(2);
    EXPECT_EQ(Shown(), "First text here");
    h.Step(30);
    EXPECT_EQ(Shown(), "First text here"); // it waits for the player
    EXPECT_TRUE(overlay->Dialog().IsWaitingForPlayer());
    overlay->Dialog().Next(); // 2: the second text from its first letter
    h.Step();
    EXPECT_EQ(Shown(), "S");
    overlay->Dialog().Next(); // 3: the whole second text
    h.Step();
    EXPECT_EQ(Shown(), "Second one");
    EXPECT_EQ(ended, 0);
    overlay->Dialog().Next(); // 4: the end, at once the last tap taken; the panel slides away first
    EXPECT_FALSE(overlay->Dialog().IsWaitingForPlayer());
    EXPECT_FALSE(overlay->Panel().AcceptsInput());
    h.Step();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(overlay->Dialog().IsWaitingForPlayer());
    EXPECT_TRUE(overlay->Panel().GetGameObject().ActiveSelf());
    h.RunSeconds(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(overlay->Panel().GetGameObject().ActiveSelf());
}

TEST_F(Dialogs, ACyrillicTextAppearsLetterByLetterAndATagAsOneStep) {
    overlay->Dialog().Show({DialogType::AlwaysOpen, {"Ша<color=#5E9E4A>г</color>!"}});
    std::vector<std::string> seen{overlay->Panel().RawText()};
    for (int i = 0; i < 5; ++i) {
        h.Step();
        seen.push_back(overlay->Panel().RawText());
    }
    // One unit per frame: Ш, а, the colour tag, г, the closing tag, !; the hidden mark never splits one.
    EXPECT_EQ(seen[0], "Ш<alpha=#00>а<color=#5E9E4A>г</color>!");
    EXPECT_EQ(seen[1], "Ша<alpha=#00><color=#5E9E4A>г</color>!");
    EXPECT_EQ(seen[2], "Ша<color=#5E9E4A><alpha=#00>г</color>!");
    EXPECT_EQ(seen[3], "Ша<color=#5E9E4A>г<alpha=#00></color>!");
    EXPECT_EQ(seen[5], "Ша<color=#5E9E4A>г</color>!<alpha=#00>");
    h.Step();
    EXPECT_EQ(overlay->Panel().RawText(), "Ша<color=#5E9E4A>г</color>!");
    EXPECT_EQ(overlay->Panel().ShownText(), "Шаг!");

    const TextReveal reveal("İş <alpha=#80>ok<b>");
    EXPECT_EQ(reveal.Count(), 9u); // İ ş space tag o k < b > (an unknown tag counts letter by letter)
    EXPECT_EQ(reveal.Shown(2), "İş<alpha=#00> <alpha=#80>ok<b>");
    EXPECT_EQ(reveal.Shown(0), "<alpha=#00>İş <alpha=#80>ok<b>");
}

// Widgets by "<canvas>/<widget>" ids, one search of the scene at a time or one for a batch of lookups:
// the same answers, a canvas destroyed meanwhile skipped, one made after the batch found again.
TEST(TutorialTargetsLookup, ABatchFindsWhatSingleLookupsFind) {
    Scenario::Harness h;
    const auto canvas = [&](const std::string& id, const std::string& widget) -> Engine::GameObject& {
        Engine::GameObject& object = h.Runtime.CreateObject(id);
        object.AddComponent<Game::UI::Canvas>().SetCanvasId(id);
        Engine::GameObject& child = h.Runtime.CreateObject(widget, &object);
        child.AddComponent<Game::UI::UiElement>().SetWidgetId(widget);
        return object;
    };
    canvas("hud", "missions");
    Engine::GameObject& sidebar = canvas("sidebar", "settings");
    Game::UI::UiElement* missions = TutorialTargets::FindWidget("hud/missions");
    Game::UI::UiElement* settings = TutorialTargets::FindWidget("sidebar/settings");
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(settings, nullptr);
    {
        const TutorialTargets::CanvasBatch batch;
        EXPECT_EQ(TutorialTargets::FindWidget("hud/missions"), missions);
        EXPECT_EQ(TutorialTargets::FindWidget("sidebar/settings"), settings);
        EXPECT_EQ(TutorialTargets::FindWidget("hud/settings"), nullptr);
        h.Runtime.Destroy(sidebar);
        EXPECT_EQ(TutorialTargets::FindWidget("sidebar/settings"), nullptr);
    }
    canvas("shop", "offer");
    EXPECT_NE(TutorialTargets::FindWidget("shop/offer"), nullptr);
}

TEST(TutorialScriptChecks, TheShippedScriptMeetsItsPreconditions) {
    const auto pack = Shipped();
    Scenario::Harness h;
    WorldState world(Game::Core::World::Data::WorldStateData{}, pack);
    std::vector<std::string> problems;
    const nlohmann::json script = TutorialScript::Load(&world, &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(script["Parts"].empty());
}

// A played game's full prison is no fault of a tutorial that will not run: its checks of the game
// state are made (and logged) only when it is to run.
TEST_F(Tutorial, ChecksTheGameStateOnlyWhenItIsToRun) {
    auto& prison = world->Business().Prison();
    prison.VisitorCount().Set(prison.PlaceCounter().Value()); // no free place
    for (const bool completed : {true, false}) {
        Engine::Log::Capture log;
        progress.Completed = completed;
        TutorialBeginner& root = BuildTutorial(h.Runtime, {world.get(), &progress});
        Initialize(root);
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), completed ? 0u : 1u) << completed;
        if (!completed) {
            h.Runtime.Destroy(root.GetGameObject());
        }
    }
}

TEST(TutorialScriptChecks, ALockedOpeningWindowIsUnlockedAfterTheBuyAndBrokenPartsAreDropped) {
    Engine::Log::Capture log;
    std::vector<std::string> problems;
    const nlohmann::json script = TutorialScript::Read(R"({
        "Switches": [],
        "Parts": [
          {"Kind": "Teleport"},
          {"Kind": "ClickButtonPart"},
          {"Kind": "BuyRoom", "Room": 102, "Parts": [
            {"Kind": "LockedWindowPart", "Window": "RoomOpeningWindow", "IsLocked": true},
            {"Kind": "ClickButtonPart", "Target": "RoomOpeningWindow/buy"},
            {"Kind": "BigDialogPart", "Dialogs": ["tutorial.welcome"]}
          ]}
        ]})",
                                                       nullptr, &problems);
    ASSERT_EQ(script["Parts"].size(), 1u); // the unknown kind and the click without a target are gone
    const nlohmann::json& buy = script["Parts"][0]["Parts"];
    ASSERT_EQ(buy.size(), 4u);
    EXPECT_EQ(buy[2]["Kind"], "LockedWindowPart"); // put right after the buy click
    EXPECT_EQ(buy[2]["IsLocked"], false);
    EXPECT_EQ(buy[3]["Kind"], "BigDialogPart");
    EXPECT_EQ(problems.size(), 4u); // two dropped parts, the lock, the empty switches
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 4u);

    problems.clear();
    const nlohmann::json broken = TutorialScript::Read("not json", nullptr, &problems);
    EXPECT_TRUE(broken["Parts"].empty());
    EXPECT_FALSE(problems.empty());
}

TEST(TutorialScriptChecks, AFirstRoomTheTutorialCannotFinishIsReported) {
    Scenario::Harness h;
    WorldState world(Game::Core::World::Data::WorldStateData{}, Shipped());
    // A room whose opening costs more than the buy step tops the money up to is reported.
    int expensive = 0;
    for (auto& room : world.Business().Rooms()) {
        if (expensive == 0 &&
            room.Config().OpenPrice > 1.5 * room.Improvement().Upgradable().UpgradePrice().Value()) {
            expensive = room.Id();
        }
    }
    ASSERT_NE(expensive, 0);
    std::vector<std::string> problems;
    TutorialScript::Read(
        R"({"Switches": [{"Target": "hud/missions"}], "Parts": [{"Kind": "BuyRoom", "Room": )" +
            std::to_string(expensive) + R"(, "Parts": []}]})",
        &world, &problems);
    bool price = false;
    for (const std::string& p : problems) {
        price = price || p.find("tops the money up to") != std::string::npos;
    }
    EXPECT_TRUE(price);
}

} // namespace
