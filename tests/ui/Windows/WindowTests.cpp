// The window system driven frame by frame headless: events and states, the Back key, the timings of
// the animations, completion when an animation is cut short, the self-closing and hiding windows.
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformEvent.h"
#include "ui/Core/UiElement.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/BlockWindow.h"
#include "ui/Windows/CenteredWindowAnimation.h"
#include "ui/Windows/EmergenceWindowAnimation.h"
#include "ui/Windows/HidingAnimation.h"
#include "ui/Windows/InstantWindowAnimation.h"
#include "ui/Windows/RetractableWindowAnimation.h"
#include "ui/Windows/RightMoveWindowAnimation.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowActivity.h"
#include "ui/Windows/WindowHidingTracking.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::UI;
using namespace Game::UI::Windows;

// Selects which animation component Make puts on the window object. None adds no animation, which
// has its own test because a window must still open and close without one.
enum class Kind { Instant, Centered, Emergence, Retractable, RightMove, None };

// Raw pointers to the pieces of one test window, plus the log of its events. The subscriptions
// made in Make hold the address of this record, so it must stay at that address for as long as
// they are connected.
struct Built {
    Game::UI::Windows::Window* Window = nullptr;
    UiElement* Panel = nullptr;
    Engine::GameObject* Block = nullptr;
    Widgets::Button* CloseButton = nullptr;
    // Event names in the order they fired, so a test can compare the whole sequence and catch a
    // missing, repeated or misplaced event.
    std::vector<std::string> Events;
};

// Tests build windows with Make, act on them, and move time forward themselves through Step, Back
// or Wait. No real clock is involved, so the timings asserted below are exact numbers of frames.
class WindowSystem : public ::testing::Test {
protected:
    // Input is static state shared by the tests in the process, so it is reset here and again in
    // TearDown. A key left down by one test would otherwise reach the next.
    void SetUp() override {
        Engine::Input::Reset();
        Engine::Runtime::BuildScope scope(runtime);
        activity = &runtime.CreateObject("Window activity").AddComponent<WindowActivity>();
        activity->SetActive(true);
    }
    void TearDown() override { Engine::Input::Reset(); }

    // Builds the window object with a Panel and a Block beneath it and the close button inside the
    // panel. W lets a test use a derived window such as BlockWindow with the same layout.
    template <class W = Game::UI::Windows::Window> Built& Make(Kind kind, const char* name = "Window") {
        auto built = std::make_unique<Built>();
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject(name);
        object.SetActive(false); // windows start inactive
        built->Window = &object.AddComponent<W>();
        Engine::GameObject& panel = runtime.CreateObject("Panel", &object);
        built->Panel = &panel.AddComponent<UiElement>();
        // The panel starts at offset 0, 0, the same place AnimationTimings expects it to be at
        // once an opening has finished.
        built->Panel->SetRect(0, 0, 400, 300);
        Engine::GameObject& block = runtime.CreateObject("Block", &object);
        block.AddComponent<BlockPanel>();
        block.SetActive(false);
        built->Block = &block;
        Engine::GameObject& close = runtime.CreateObject("Close", &panel);
        built->CloseButton = &close.AddComponent<Widgets::Button>();
        built->Window->AddCloseButton(built->CloseButton);
        // Stays null for Kind::None, and the SetParts call below is then skipped.
        WindowAnimation* animation = nullptr;
        switch (kind) {
        case Kind::Instant:
            animation = &object.AddComponent<InstantWindowAnimation>();
            break;
        case Kind::Centered:
            animation = &object.AddComponent<CenteredWindowAnimation>();
            break;
        case Kind::Emergence:
            animation = &object.AddComponent<EmergenceWindowAnimation>();
            break;
        case Kind::Retractable:
            animation = &object.AddComponent<RetractableWindowAnimation>();
            break;
        case Kind::RightMove:
            animation = &object.AddComponent<RightMoveWindowAnimation>();
            break;
        case Kind::None:
            break;
        }
        if (animation != nullptr) {
            animation->SetParts(built->Panel, built->Window, &block);
        }
        // The plain pointer is taken before the unique_ptr moves into built_. The record itself
        // stays put on the heap when that vector grows, so the lambdas below and the returned
        // reference remain valid after further calls to Make.
        Built* b = built.get();
        for (const char* e : {"Opening", "Opened", "Closing", "Closed"}) {
            std::string event = e;
            // The name is captured by value because the loop variable is gone by the time the
            // event fires.
            auto record = [b, event](Window&) { b->Events.push_back(event); };
            // Maps the name to its sink. "Closed" has no comparison of its own and is the final
            // branch, so another name added to the list would silently subscribe to Closed.
            Vorn::Sink<Window&>* sink = event == "Opening"   ? &b->Window->Opening()
                                        : event == "Opened"  ? &b->Window->Opened()
                                        : event == "Closing" ? &b->Window->Closing()
                                                             : &b->Window->Closed();
            // The scoped connection must be stored, since the subscription ends when the
            // connection is destroyed.
            connections.emplace_back(sink->Subscribe(record));
        }
        built_.push_back(std::move(built));
        return *b;
    }
    // Runs one frame. The input frame is begun first, then the events are applied, and the runtime
    // steps last so that its objects see those events in this same frame.
    void Step(double seconds = 1.0 / 60.0, std::vector<Engine::PlatformEvent> events = {}) {
        Engine::Input::BeginFrame();
        for (const auto& e : events) {
            Engine::Input::Apply(e);
        }
        runtime.StepFrame(seconds);
    }
    // Presses and releases Escape in two separate frames, so one call also advances the animations
    // by 2/60 s, about 33 ms.
    void Back() {
        Step(1.0 / 60.0,
             {Engine::PlatformEvent::KeyEvent(Engine::PlatformEventType::KeyDown, Engine::Key::Escape)});
        Step(1.0 / 60.0,
             {Engine::PlatformEvent::KeyEvent(Engine::PlatformEventType::KeyUp, Engine::Key::Escape)});
    }
    // Advances in 5 ms frames. Adding 0.5 rounds to the nearest count: 0.19 gives 38.5, cut to 38
    // frames. Without it a product such as 37.9999 would lose a frame and the exact timing checks
    // would fail.
    void Wait(double seconds) {
        for (int i = 0; i < int(seconds * 200 + 0.5); ++i) {
            Step(0.005);
        }
    }

    // Members are destroyed in reverse order, so the connections go first, then the records their
    // callbacks write to, and the runtime last. Keep this order when adding fields.
    Engine::Runtime runtime;
    WindowActivity* activity = nullptr;
    std::vector<std::unique_ptr<Built>> built_;
    std::vector<Vorn::ScopedConnection> connections;
};

using Events = std::vector<std::string>;

TEST_F(WindowSystem, InstantWindowOpensInsideOpenBeforeItIsRegistered) {
    Built& w = Make(Kind::Instant);
    // 99 is a count this test cannot produce, so the check for 0 also fails if the callback is not
    // called.
    std::size_t registeredAtOpened = 99;
    connections.emplace_back(
        w.Window->Opened().Subscribe([&](Window&) { registeredAtOpened = activity->Windows().size(); }));
    w.Window->Open();
    // No frame has been stepped yet, so both events must have fired within the call to Open
    // itself.
    EXPECT_EQ(w.Events, (Events{"Opening", "Opened"}));
    EXPECT_EQ(registeredAtOpened, 0u);
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    EXPECT_TRUE(w.Window->GetGameObject().ActiveSelf());

    w.Window->SetLocked(true);
    w.Window->Close();
    EXPECT_EQ(w.Events.size(), 2u); // a locked window fires nothing
    EXPECT_EQ(w.Window->State(), StateWindow::Open);

    w.Window->SetLocked(false);
    // The click reaches the window through AddCloseButton in Make, which covers the button as well
    // as a direct Close.
    w.CloseButton->Click();
    EXPECT_EQ(w.Events, (Events{"Opening", "Opened", "Closing", "Closed"}));
    EXPECT_FALSE(w.Window->GetGameObject().ActiveSelf());
}

TEST_F(WindowSystem, WindowWithoutAnimationActsAsInstant) {
    Built& w = Make(Kind::None);
    w.Window->Open();
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    w.Window->Close();
    EXPECT_EQ(w.Events, (Events{"Opening", "Opened", "Closing", "Closed"}));
}

TEST_F(WindowSystem, OpeningTwiceRegistersTwiceAndOneCloseRemovesBoth) {
    Built& w = Make(Kind::Instant);
    w.Window->Open();
    w.Window->Open();
    EXPECT_EQ(activity->Windows().size(), 2u);
    w.Window->Close();
    EXPECT_TRUE(activity->Windows().empty());
}

TEST_F(WindowSystem, BackClosesTheLatestThenTheOneBelowDuringItsCloseAndALockedOneSwallowsIt) {
    Built& a = Make(Kind::Centered, "A");
    Built& b = Make(Kind::Centered, "B");
    Back(); // nothing open: nothing happens
    a.Window->Open();
    b.Window->Open();
    // 300 ms is longer than the 195 ms a centered window needs, so both are fully open before Back
    // is pressed.
    Wait(0.3);
    Back();
    EXPECT_EQ(b.Window->State(), StateWindow::Closing);
    EXPECT_EQ(a.Window->State(), StateWindow::Open);
    // The first Back used about 33 ms, so B is still closing. The second press must pass over it
    // and reach A.
    Back(); // during B's close animation
    EXPECT_EQ(a.Window->State(), StateWindow::Closing);
    Wait(0.3);
    EXPECT_EQ(a.Window->State(), StateWindow::Close);
    EXPECT_EQ(b.Window->State(), StateWindow::Close);

    a.Window->Open();
    b.Window->Open();
    Wait(0.3);
    b.Window->SetLocked(true);
    Back();
    EXPECT_EQ(b.Window->State(), StateWindow::Open);
    EXPECT_EQ(a.Window->State(), StateWindow::Open); // it does not fall through

    activity->SetActive(false);
    // Unlocked again, so that the inactive WindowActivity is the one thing left that can keep B
    // open.
    b.Window->SetLocked(false);
    Back();
    EXPECT_EQ(b.Window->State(), StateWindow::Open); // Back is off
}

TEST_F(WindowSystem, CenteredWindowOpensAt195msWithInputBlockedUntilThen) {
    Built& w = Make(Kind::Centered);
    w.Window->Open();
    // The starting pose is checked before any frame runs: Open must apply it at once, or the panel
    // could show at full size for a frame.
    EXPECT_EQ(w.Panel->Scale(), 0.5f);
    EXPECT_EQ(w.Window->Alpha(), 0.0f);
    EXPECT_TRUE(w.Block->ActiveSelf());
    Wait(0.19);
    EXPECT_EQ(w.Window->State(), StateWindow::Opening);
    EXPECT_TRUE(w.Block->ActiveSelf());
    // One more 5 ms frame after the 38 above makes 39, which is 195 ms.
    Wait(0.005);
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    EXPECT_FALSE(w.Block->ActiveSelf());
    EXPECT_FLOAT_EQ(w.Panel->Scale(), 1.0f);
    Wait(0.01);
    EXPECT_FLOAT_EQ(w.Window->Alpha(), 1.0f); // the fade outlasts the callback by 5 ms
}

// One animation with its duration. The test uses OpenSeconds for the close as well, so both
// directions must take equally long.
struct Timing {
    Kind Animation;
    double OpenSeconds;
};

class AnimationTimings : public WindowSystem, public ::testing::WithParamInterface<Timing> {};

TEST_P(AnimationTimings, OpenAndCloseTakeTheirTime) {
    Built& w = Make(GetParam().Animation);
    const double t = GetParam().OpenSeconds;
    w.Window->Open();
    // Stops two frames short of the end. For 0.275 s that is 53 frames still opening, then 2 more
    // make 55 and the window must be open.
    Wait(t - 0.01);
    EXPECT_EQ(w.Window->State(), StateWindow::Opening);
    Wait(0.01);
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    // An open window rests at its own place, where the game lays out its windows (centred).
    EXPECT_EQ(w.Panel->OffsetX(), 0.0f);
    EXPECT_EQ(w.Panel->OffsetY(), 0.0f);
    w.Window->Close();
    Wait(t - 0.01);
    // The object has to stay active until the close has finished, or its animation would not be
    // seen.
    EXPECT_TRUE(w.Window->GetGameObject().ActiveSelf());
    Wait(0.01);
    EXPECT_EQ(w.Window->State(), StateWindow::Close);
    EXPECT_FALSE(w.Window->GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnimationTimings,
                         ::testing::Values(Timing{Kind::Emergence, 0.275}, Timing{Kind::Retractable, 0.2},
                                           Timing{Kind::RightMove, 0.175}));

TEST_F(WindowSystem, CutShortAnimationStillCompletesExactlyOnce) {
    Built& w = Make(Kind::Centered);
    w.Window->Open();
    Wait(0.05);
    w.Window->Close(); // the open is cut short: it completes first
    // Close finishes the running opening by firing Opened before Closing, so listeners get a
    // complete pair even though only 50 of the 195 ms had passed.
    EXPECT_EQ(w.Events, (Events{"Opening", "Opened", "Closing"}));
    EXPECT_EQ(w.Window->State(), StateWindow::Closing);
    Wait(0.05);
    w.Window->Open(); // and the close too
    EXPECT_EQ(w.Events, (Events{"Opening", "Opened", "Closing", "Closed", "Opening"}));
    Wait(0.3);
    EXPECT_EQ(w.Events, (Events{"Opening", "Opened", "Closing", "Closed", "Opening", "Opened"}));
    EXPECT_TRUE(w.Window->GetGameObject().ActiveSelf());
    // The input block must not be left on by either of the two animations that were cut short.
    EXPECT_FALSE(w.Block->ActiveSelf());
}

TEST_F(WindowSystem, BlockWindowClosesItselfAfterFiveSecondsUnlessClosedFirst) {
    Built& w = Make<BlockWindow>(Kind::Instant);
    w.Window->Open();
    Wait(4.9);
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    // Brings the total to 5.05 s, just past the limit, while the check before it stood at 4.9 s.
    Wait(0.15);
    EXPECT_EQ(w.Window->State(), StateWindow::Close);

    w.Window->Open();
    Wait(2);
    w.Window->Close();
    w.Window->Open(); // a fresh wait
    // If the first opening's wait were still running it would have 3 s left, and the window would
    // close during these 4 s.
    Wait(4);
    EXPECT_EQ(w.Window->State(), StateWindow::Open);
    // 5.1 s since the reopening, so the new wait has run out.
    Wait(1.1);
    EXPECT_EQ(w.Window->State(), StateWindow::Close);
}

TEST_F(WindowSystem, CoveredWindowFadesOutAndBackWhenTheCoverStartsClosing) {
    Built& under = Make(Kind::Instant, "Under");
    Built& over = Make(Kind::Centered, "Over");
    Engine::GameObject* block = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        block = &runtime.CreateObject("Hiding block", &under.Window->GetGameObject());
        block->AddComponent<BlockPanel>();
        block->SetActive(false);
        // The hiding animation gets its own block, separate from the one Make gave to the opening
        // animation.
        under.Window->GetGameObject().AddComponent<HidingAnimation>().SetParts(under.Panel, block);
        under.Window->GetGameObject().AddComponent<WindowHidingTracking>().SetWindows(under.Window,
                                                                                      over.Window);
    }
    Engine::GameObject& hidingBlock = *block;
    under.Window->Open();
    Step();
    over.Window->Open();
    // The block goes on during the cover's Open call, before a frame has run.
    EXPECT_TRUE(hidingBlock.ActiveSelf());
    Wait(0.2);
    EXPECT_FLOAT_EQ(under.Panel->Alpha(), 0.0f);
    EXPECT_FALSE(hidingBlock.ActiveSelf());
    over.Window->Close();
    // 100 ms into a 195 ms close, so the cover is still on its way out when the fade back is
    // checked.
    Wait(0.1);
    EXPECT_GT(under.Panel->Alpha(), 0.0f); // fading back while the cover still closes
    EXPECT_EQ(over.Window->State(), StateWindow::Closing);
    Wait(0.1);
    EXPECT_FLOAT_EQ(under.Panel->Alpha(), 1.0f);
}

} // namespace
