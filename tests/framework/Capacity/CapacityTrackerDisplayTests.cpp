/*
 * Checks that a display component turns a capacity tracker into "value/max" text and keeps it
 * current. The component subscribes to the tracker while its object is enabled, drops the
 * subscriptions when it is disabled or destroyed, and writes the text afresh when enabled again.
 * The tests change the tracker at each stage and compare the texts and the subscriber counts.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Capacity/CapacityTrackerDisplay.h"
#include "framework/Capacity/IntCapacityTracker.h"
#include "framework/Capacity/IntValueCapacityTracker.h"
#include "framework/Values/IntValue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vorn::Common::Capacity;

namespace {
// Keeps each text in order, so a repeated or missing update shows up, which the display's current
// text alone would not reveal.
struct TextLog : Vorn::Time::Timer::ITextField {
    std::vector<std::string> Lines;
    void SetText(const std::string& text) override { Lines.push_back(text); }
};
} // namespace

TEST(CapacityTrackerDisplay, ShowsOnEnableFollowsWhileEnabledAndLetsGoWhenDisabled) {
    Engine::Runtime runtime;
    IntCapacityTracker tracker(2, 5);
    TextLog log;
    Engine::GameObject& object = runtime.CreateObject("Display");
    auto& display = object.AddComponent<CapacityTrackerDisplay>();
    display.SetTextField(&log);
    display.Init(tracker);
    runtime.StepFrame(1.0 / 60.0);
    tracker.ChangeValue(1);
    tracker.ChangeMaxValue(1);
    // The value goes from 2 to 3 and the maximum from 5 to 6; each change writes its own text.
    EXPECT_EQ(display.Text(), "3/6");

    object.SetActive(false);
    tracker.ChangeValue(1); // not followed while disabled
    EXPECT_EQ(tracker.ValueChanged().SubscriberCount(), 0u);
    object.SetActive(true); // shows the current text first
    // There is no separate "4/6" from the change made while disabled; it appears once, when the
    // object is enabled again.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"2/5", "3/5", "3/6", "4/6"}));
    runtime.Destroy(object);
    // The object was enabled again above, so the zero counts after this frame come from its
    // destruction and not from the earlier disabling.
    runtime.StepFrame(1.0 / 60.0);
    EXPECT_EQ(tracker.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(tracker.MaxValueChanged().SubscriberCount(), 0u);
}

TEST(CapacityTrackerDisplay, ValueTrackerDisplayFollowsItsSources) {
    Engine::Runtime runtime;
    Vorn::Common::Values::IntValue current(1), maximum(3);
    IntValueCapacityTracker tracker(current, maximum);
    Engine::GameObject& object = runtime.CreateObject("Display");
    auto& display = object.AddComponent<IntValueCapacityTrackerDisplay>();
    display.Init(tracker);
    // No frame has been run here, so the display has to follow its sources from Init on.
    maximum.Set(4);
    EXPECT_EQ(display.Text(), "1/4");
}
