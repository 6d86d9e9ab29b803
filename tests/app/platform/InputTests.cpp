/*
 * Feeds made-up platform events to Input and checks what game code reads back in each frame. Input
 * is static, so its state carries over from frame to frame and would carry over between tests too.
 * Every frame starts with BeginFrame, which drops the one-frame facts such as edges, wheel and
 * text, and then Apply folds in the events in order. Held keys, buttons and fingers last until an
 * event ends them.
 */
#include "engine/input/Input.h"
#include "engine/platform/PlatformEvent.h"

#include <gtest/gtest.h>

namespace {

using Engine::Input;
using Engine::PlatformEvent;
using T = Engine::PlatformEventType;

class InputFrames : public ::testing::Test {
protected:
    // Reset on both sides, so a key left held by one test cannot leak into another.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // One frame: forget the last frame's edges, then fold in the events.
    static void Frame(std::initializer_list<PlatformEvent> events) {
        Input::BeginFrame();
        for (const auto& e : events) {
            Input::Apply(e);
        }
    }
};

TEST_F(InputFrames, ButtonEdgesLastOneFrameAndAQuickClickShowsBoth) {
    struct Step {
        std::vector<PlatformEvent> Events;
        bool Down, Held, Up;
    };
    const std::vector<Step> steps = {
        {{PlatformEvent::Mouse(T::MouseDown, 5, 5)}, true, true, false},
        {{}, false, true, false},
        {{PlatformEvent::Mouse(T::MouseUp, 5, 5)}, false, false, true},
        {{}, false, false, false},
        // pressed and released inside one frame: both edges, not held
        {{PlatformEvent::Mouse(T::MouseDown, 5, 5), PlatformEvent::Mouse(T::MouseUp, 5, 5)},
         true,
         false,
         true},
    };
    // The steps are consecutive frames on the same state: the second has no events, yet the button
    // is still held from the first.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Input::BeginFrame();
        for (const auto& e : steps[i].Events) {
            Input::Apply(e);
        }
        EXPECT_EQ(Input::GetMouseButtonDown(0), steps[i].Down) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButton(0), steps[i].Held) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButtonUp(0), steps[i].Up) << "frame " << i;
    }
    EXPECT_FALSE(Input::GetMouseButton(7)); // out of range is simply not pressed
}

TEST_F(InputFrames, WheelAndTextAddUpWithinAFrameOnly) {
    Frame({PlatformEvent::Wheel(0, 1), PlatformEvent::Wheel(0, 2), PlatformEvent::TextInput("Жу"),
           PlatformEvent::TextInput("k")});
    // Wheel steps add up, 1 + 2 = 3, and text is joined in the order it arrived.
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 3);
    EXPECT_EQ(Input::InputString(), "Жуk");
    Frame({});
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0);
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputFrames, BackKeyIsEscapeForOneFrame) {
    Frame({PlatformEvent::KeyEvent(T::KeyDown, Engine::Key::Escape)});
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKey(Engine::Key::Escape));
    Frame({});
    EXPECT_FALSE(Input::BackPressed());
    // No key-up has come, so the key is still held, while the back press was an edge and is gone.
    EXPECT_TRUE(Input::GetKey(Engine::Key::Escape));
    // Nothing stays held over a focus loss: the release happens in another window.
    Frame({PlatformEvent::Of(T::FocusLost)});
    EXPECT_FALSE(Input::GetKey(Engine::Key::Escape));
}

TEST_F(InputFrames, TouchesGoThroughTheirPhases) {
    Frame({PlatformEvent::Touch(T::TouchDown, 7, 10, 10), PlatformEvent::Touch(T::TouchDown, 8, 50, 50)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Phase, Engine::TouchPhase::Began);

    Frame({PlatformEvent::Touch(T::TouchMove, 7, 14, 13)});
    EXPECT_EQ(Input::GetTouch(0).Phase, Engine::TouchPhase::Moved);
    // Movement since the finger's last position: 14 - 10 = 4 across and 13 - 10 = 3 down.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).DeltaX, 4);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).DeltaY, 3);
    // Finger 8 sent no event this frame, so it stays in the list as stationary.
    EXPECT_EQ(Input::GetTouch(1).Phase, Engine::TouchPhase::Stationary);

    Frame({PlatformEvent::Touch(T::TouchUp, 7, 14, 13)});
    // A lifted finger is still listed for this frame, so that readers can see its Ended phase.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Phase, Engine::TouchPhase::Ended);

    Frame({PlatformEvent::Touch(T::TouchMove, 99, 1, 1)}); // an unknown finger is ignored
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 7 has been dropped and finger 8 has moved from index 1 to 0. Follow a touch by its
    // FingerId, as its index can change between frames.
    EXPECT_EQ(Input::GetTouch(0).FingerId, 8);
    EXPECT_EQ(Input::GetTouch(5).FingerId, 0); // out of range: a default touch
}

} // namespace
