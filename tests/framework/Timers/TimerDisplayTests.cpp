/*
 * Checks what timer displays write while a countdown ticks: the share of time left for a progress
 * bar, and formatted time for a text field. Bar and Text record each value they are given, so the
 * tests compare whole histories and notice a write too many as well as a wrong one.
 */
#include "framework/Formatting/ILocalization.h"
#include "framework/Timers/ProgressTimer.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "framework/Timers/TimerScene.h"

#include <string>
#include <vector>

namespace {

using TimerTesting::TimerScene;
using Vorn::Time::TimeFormat;
using namespace Vorn::Time::Timer;

class Work final : public TemporaryBehaviour {
public:
    ITimer& Timer() override { return Countdown; }
    ProgressTimer Countdown;
};

// Both methods add to one list, so the tests see the order of values but not which call brought
// them.
struct Bar final : IProgressive {
    void SetValue(double value) override { Values.push_back(value); }
    void ResetValue(double value) override { Values.push_back(value); }
    std::vector<double> Values;
};

struct Text final : ITextField {
    void SetText(const std::string& text) override { Texts.push_back(text); }
    std::vector<std::string> Texts;
};

class TimerDisplayTest : public TimerScene {
protected:
    // Matches the Step(0.5) calls below, so that each step brings one tick.
    TimerDisplayTest() { Ticker->SetInterval(0.5f); }
};

TEST_F(TimerDisplayTest, ProgressBarFollowsTheTimerAndShowsOnlyWhileItRuns) {
    for (bool isActiveWait : {false, true}) {
        Bar bar;
        Engine::GameObject& object = Runtime.CreateObject("service");
        Engine::GameObject& barObject = Runtime.CreateObject("bar", &object);
        Work* work = nullptr;
        {
            Engine::Runtime::BuildScope build(Runtime);
            work = &object.AddComponent<Work>();
            auto& display = object.AddComponent<ProgressTimerDisplay>();
            display.SetTemporary(work);
            display.SetProgressBar(&bar, &barObject);
            display.SetIsActiveWait(isActiveWait);
        }
        EXPECT_EQ(barObject.ActiveSelf(), isActiveWait);
        work->Countdown.Start(2, 0);
        EXPECT_TRUE(barObject.ActiveSelf());
        Step(0.5);
        Step(0.5);
        // The start writes the full 1.0, then the ticks write 1.5 / 2 = 0.75 and 1.0 / 2 = 0.5.
        EXPECT_EQ(bar.Values, (std::vector<double>{1.0, 0.75, 0.5}));
        Step(0.5);
        Step(0.5); // runs out
        EXPECT_EQ(barObject.ActiveSelf(), isActiveWait) << "isActiveWait " << isActiveWait;
        // The display was given the address of bar, a local of this pass, so its object is
        // destroyed and a frame stepped before bar goes out of scope.
        Runtime.Destroy(object);
        Step(0.5);
    }
}

TEST_F(TimerDisplayTest, TimeTextIsWrittenOnEveryTickWhileEnabled) {
    Text text;
    ProgressTimer timer;
    Engine::GameObject& object = Runtime.CreateObject("opener");
    auto& timerDisplay = object.AddComponent<TimerDisplay>();
    timerDisplay.Init(&timer);
    Engine::GameObject& label = Runtime.CreateObject("label");
    // Kept inactive until Setup has run, so the display is first enabled with its timer and text
    // in place.
    label.SetActive(false);
    auto& timeDisplay = label.AddComponent<TimerTimeDisplay>();
    timeDisplay.Setup(&timerDisplay, &text, TimeFormat::TwoValues);
    label.SetActive(true); // takes the timer now

    timer.Start(65, 0);
    Step(0.5);
    // 64.5 s are left, cut to 64. The single entry also shows that Start wrote no 01:05.
    EXPECT_EQ(text.Texts, (std::vector<std::string>{"01:04"}));
    label.SetActive(false);
    Step(0.5);
    EXPECT_EQ(text.Texts.size(), 1u);
    label.SetActive(true);
    Step(0.5);
    EXPECT_EQ(text.Texts.back(), "01:03"); // the timer ran on unseen: 63.5 s left
    // Just one entry more, from the tick: enabling the label writes nothing by itself.
    EXPECT_EQ(text.Texts.size(), 2u);
}

} // namespace
