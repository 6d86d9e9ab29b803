// The shared widgets: rich text per letter, number formats, progress values, the gem button that
// finishes a timer, buy buttons, toggles, tabs and the grid fit.
#include "engine/core/Runtime.h"
#include "framework/Currencies/IntCurrency.h"
#include "framework/Timers/ITimer.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/GridLayoutCustomizingSize.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/PurchaseButtons.h"
#include "ui/Widgets/RichText.h"
#include "ui/Widgets/State.h"
#include "ui/Widgets/SwitchableTabs.h"
#include "ui/Widgets/Text.h"
#include "ui/Widgets/ValueDisplays.h"
#include "ui/Widgets/VornToggle.h"
#include "world_state/Operations/BuildHurry.h"
#include "world_state/Operations/IOperation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Game::UI::RichText;

// Checks the shared widgets and the value helpers behind them. The first tests call plain
// functions for rich text, numbers, progress and grid sizes; the rich text cases come from a table
// that gives the marked-up text, the text left after stripping, its count of letters and its count
// of runs. The later tests build widgets in a runtime, connect them to a hand-run timer, an
// operation or a switch, and drive them by clicks and state changes. Most reactions are read
// straight after the call that causes them, with no frame in between.
struct RichCase {
    const char* Text;
    const char* Plain;
    std::size_t Letters;
    std::size_t Runs;
};

class RichTexts : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTexts, TagsComeOffWholeLettersStay) {
    const RichCase& c = GetParam();
    EXPECT_EQ(RichText::Strip(c.Text), c.Plain);
    // Letters are code points, not bytes: "Ждём" takes 8 bytes in UTF-8 and counts as 4. The
    // broken tag counts in full, 14 characters and the x making 15, while its closing tag is still
    // removed.
    EXPECT_EQ(RichText::CodePointCount(RichText::Strip(c.Text)), c.Letters);
    EXPECT_EQ(RichText::Parse(c.Text).size(), c.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, RichTexts,
    ::testing::Values(RichCase{"+12 /h", "+12 /h", 6, 1},
                      RichCase{"<color=#FF5858>+1.20K</color> Энергия", "+1.20K Энергия", 14, 2},
                      RichCase{"Işık<color=#68F500>ğüş</color>İ", "Işıkğüşİ", 8, 3},
                      RichCase{"Жд<alpha=#00>ём", "Ждём", 4, 2},
                      RichCase{"<color=#12345>x</color>", "<color=#12345>x", 15, 1}, // a broken tag stays
                      RichCase{"<b>a</b>", "<b>a</b>", 8, 1}));

TEST(RichTextRuns, ColoursAndAlphaApplyToTheLettersAfterThem) {
    // Each tag that takes effect starts a new run, so the three tags split the text into four runs
    // of one letter.
    const auto runs = RichText::Parse("a<color=#FF5858>б<alpha=#00>в</color>г");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].HasColor);
    EXPECT_EQ(runs[1].Rgb, 0xFF5858u);
    EXPECT_EQ(runs[1].Text, "б");
    EXPECT_EQ(runs[2].Alpha, 0.0f);
    EXPECT_FALSE(runs[3].HasColor);
    EXPECT_EQ(runs[3].Alpha, 0.0f); // the alpha lasts past the colour
}

TEST(NumberDisplays, GemsAreGroupedTheRussianWay) {
    EXPECT_EQ(Vorn::UI::IntValueDisplay::Format(0), "0");
    // The groups are parted by a no-break space, U+00A0. The escape takes exactly four hex digits,
    // so the 234 after it is ordinary text.
    EXPECT_EQ(Vorn::UI::IntValueDisplay::Format(1234567), "1\u00A0234\u00A0567");
    EXPECT_EQ(Vorn::UI::IntValueDisplay::Format(999), "999");
    EXPECT_EQ(Vorn::UI::IntValueDisplay::Format(-1000), "-1\u00A0000");
}

TEST(ProgressValues, NotANumberShowsEmptyAndValuesStayInRange) {
    EXPECT_EQ(Game::UI::Widgets::ProgressBar::Sanitize(std::numeric_limits<double>::quiet_NaN()), 0.0f);
    // Infinity counts as no usable value and gives 0, unlike the finite 1.7 below, which is held
    // at 1.
    EXPECT_EQ(Game::UI::Widgets::ProgressBar::Sanitize(std::numeric_limits<double>::infinity()), 0.0f);
    EXPECT_EQ(Game::UI::Widgets::ProgressBar::Sanitize(1.7), 1.0f);
    EXPECT_EQ(Game::UI::Widgets::ProgressBar::Sanitize(-0.2), 0.0f);
    EXPECT_EQ(Game::UI::Widgets::ProgressBar::Sanitize(0.25), 0.25f);
}

TEST(GridFit, FillsTheWidthWithSquareCells) {
    // Three columns have two gaps of 20 between them, so a cell is (1000 - 40) / 3 = 320. Four
    // columns would leave (1000 - 60) / 4 = 235, less than the 300 passed in.
    const auto fit = Game::UI::Widgets::FitGrid(1000, 300, 20);
    EXPECT_EQ(fit.Columns, 3);
    EXPECT_FLOAT_EQ(fit.CellSize, 320);
}

// A timer the test runs by hand.
class HandTimer final : public Vorn::Time::Timer::ITimer {
public:
    Vorn::Sink<>& Started() override { return _started; }
    Vorn::Sink<>& Stopped() override { return _stopped; }
    Vorn::Sink<double>& Tick() override { return _tick; }
    bool IsActive() const override { return _left > 0; }
    double LeftTime() const override { return _left; }
    // Progress is the time left over a fixed 1000 seconds, whatever length Run was given: 720 left
    // reads as 0.72.
    double GetProgress() const override { return _left / 1000; }
    void Stop() override {
        // The time is cleared before the event, so a listener that asks IsActive already gets
        // false.
        _left = 0;
        _stopped.Invoke();
    }
    // Reaching zero or going below it ends in Stop, which sets the time to 0 and fires Stopped, so
    // no negative time is left behind. A partial reduction fires no event.
    void Reduce(double seconds) override {
        _left -= seconds;
        if (_left <= 0) {
            Stop();
        }
    }
    // Sets the time first, so listeners to Started already see an active timer, then sends a
    // single tick. Time does not run down by itself; it changes through Run, Reduce and Stop. A
    // second Run replaces the time left without a Stopped event.
    void Run(double left) {
        _left = left;
        _started.Invoke();
        _tick.Invoke(left);
    }

private:
    double _left = 0;
    Vorn::Event<> _started, _stopped;
    Vorn::Event<double> _tick;
};

class Widgets : public ::testing::Test {
protected:
    // Makes a new object on every call. A second component for the same widget has to be added
    // through GetGameObject.
    template <class T> T& Add(const char* name = "Widget") {
        Engine::Runtime::BuildScope scope(runtime);
        return runtime.CreateObject(name).AddComponent<T>();
    }
    Engine::Runtime runtime;
};

// The gem price's arithmetic is the operation's (OperationTests); the button shows it and calls it.
TEST_F(Widgets, ReduceTimeButtonShowsTheFinishPriceAndCallsTheOperation) {
    HandTimer timer;
    Vorn::Common::Currency::IntCurrency gems(150);
    Game::Operations::BuildHurry hurry(gems);
    auto& button = Add<Game::UI::Widgets::Button>();
    auto& reduce = button.GetGameObject().AddComponent<Vorn::Purchased::ReduceTimeButton>();
    reduce.SetButton(&button);
    reduce.Init(&hurry);
    reduce.SetTimer(&timer);
    int purchased = 0;
    Vorn::ScopedConnection c = reduce.Purchased().Subscribe([&] { ++purchased; });

    button.Click(); // no timer runs: nothing to buy
    EXPECT_EQ(reduce.Price(), 0);
    EXPECT_EQ(gems.Value(), 150);
    EXPECT_EQ(purchased, 0);

    timer.Run(5);
    EXPECT_EQ(reduce.Price(), 1);
    // Running again replaces the 5 seconds. The price of 100 is covered by the 150 gems, and the
    // click leaves 50.
    timer.Run(720);
    EXPECT_EQ(reduce.Price(), 100);
    button.Click();
    EXPECT_EQ(gems.Value(), 50);
    EXPECT_FALSE(timer.IsActive()); // the whole remaining time is gone
    EXPECT_EQ(purchased, 1);

    timer.Run(720); // 100 gems, 50 held: refused
    button.Click();
    EXPECT_EQ(gems.Value(), 50);
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(Widgets, AlwaysActiveGemButtonStaysOnButBuysOnlyWhatItsOperationAllows) {
    Vorn::Common::Currency::IntCurrency gems(3);
    bool allowed = false;
    int executed = 0;
    // The first function answers whether buying is allowed, the second carries it out and counts
    // its calls. Both read the flag by reference, so the test can change the answer later.
    Game::Operations::BoundOperation operation(
        [&] {
            return Game::Operations::OperationAnswer{allowed ? Game::Operations::Refusal::None
                                                             : Game::Operations::Refusal::NoGems};
        },
        [&] {
            ++executed;
            return Game::Operations::OperationAnswer{allowed ? Game::Operations::Refusal::None
                                                             : Game::Operations::Refusal::NoGems};
        });
    auto& buy = Add<Vorn::Purchased::IntBuyButton>();
    buy.SetCurrency(&gems);
    buy.SetOperation(&operation);
    buy.SetPrice(10);
    int purchased = 0;
    Vorn::ScopedConnection c = buy.Purchased().Subscribe([&] { ++purchased; });
    EXPECT_TRUE(buy.IsOn());
    // The press reaches the operation even though it refuses, so the call is counted. Purchased
    // must stay silent, since it reports success and not the attempt.
    buy.BuyProduct();
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(purchased, 0);
    buy.SetAlwaysActive(false);
    // The same price is set again to make the button work out its look anew. Changing the flag
    // raises no event that the button could follow.
    buy.SetPrice(10);
    EXPECT_FALSE(buy.IsOn());
    allowed = true;
    buy.SetPrice(10);
    EXPECT_TRUE(buy.IsOn());
    // The 3 gems held do not cover the price of 10, yet this purchase goes through: the
    // operation's answer decides, not the currency's value.
    buy.BuyProduct();
    EXPECT_EQ(purchased, 1);
}

TEST_F(Widgets, ReversedToggleShowsTheOffLookWhileTheStateIsOn) {
    auto& state = Add<Vorn::Switches::Switch>("State");
    auto& button = Add<Game::UI::Widgets::Button>("Button");
    Vorn::Switches::ButtonActivityToggle* toggle = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        toggle = &button.GetGameObject().AddComponent<Vorn::Switches::ButtonActivityToggle>();
        toggle->SetState(&state);
        toggle->SetReverse(true);
        toggle->SetButton(&button);
    }
    // The toggle takes its look from the state when it first runs, so one frame is needed. The
    // switch starts on, and reversed that means a button that cannot be pressed.
    runtime.StepFrame(1.0 / 60);
    EXPECT_FALSE(button.Interactable());
    state.SetState(false);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(Widgets, TabsSwitchOneAtATimeAndReopenOnTheFirst) {
    std::vector<Vorn::Switches::SwitchableTabItem*> items;
    std::vector<Game::UI::Widgets::Button*> buttons;
    Vorn::Switches::SwitchableTabs* tabs = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& group = runtime.CreateObject("Tabs");
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& tab = runtime.CreateObject("Tab", &group);
            buttons.push_back(&tab.AddComponent<Game::UI::Widgets::Button>());
            items.push_back(&tab.AddComponent<Vorn::Switches::SwitchableTabItem>());
            items.back()->SetButton(buttons.back());
        }
        tabs = &group.AddComponent<Vorn::Switches::SwitchableTabs>();
        // Setting the tabs opens the first one at once; the check below runs without a frame.
        tabs->SetTabs(items);
    }
    EXPECT_EQ(tabs->GetActiveTab(), items[0]);
    buttons[2]->Click();
    EXPECT_EQ(tabs->GetActiveTab(), items[2]);
    EXPECT_FALSE(items[0]->IsOn());
    EXPECT_TRUE(items[2]->IsOn());
    // Switching the group off and on stands for closing and reopening it. The third tab was chosen
    // before, so landing on the first shows that the choice is not kept.
    tabs->GetGameObject().SetActive(false);
    tabs->GetGameObject().SetActive(true);
    EXPECT_EQ(tabs->GetActiveTab(), items[0]);
    EXPECT_FALSE(items[2]->IsOn());
}

} // namespace
