#pragma once
// The input service the game reads each frame: mouse, wheel, touches and keys.
//
// Supports: held / pressed this frame / released this frame for mouse buttons and keys, the pointer
// position, the wheel steps of the frame, touches with their phases, the text typed in the frame,
// the Back key (Escape). Fed from platform events by the app loop, whichever backend made them, so
// a scripted headless queue reads exactly like a real window.
// Does not support: gamepads, key repeat, mouse emulation of its own (SDL's touch-as-mouse applies).
//
// Positions are screen pixels from the top-left corner, y downwards (the same as the camera's
// screen side and the UI's).

#include "engine/input/Key.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct PlatformEvent;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    std::int64_t FingerId = 0;
    float X = 0;      // pixels
    float Y = 0;      // pixels
    float DeltaX = 0; // pixels moved this frame
    float DeltaY = 0;
    TouchPhase Phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetMouseButton(int button);     // held (0 left, 1 right, 2 middle)
    static bool GetMouseButtonDown(int button); // pressed this frame
    static bool GetMouseButtonUp(int button);   // released this frame
    static float MouseX();                      // pixels
    static float MouseY();
    static float MouseScrollDelta();  // wheel steps this frame, positive away from the user
    static float MouseScrollDeltaX(); // horizontal steps

    static int TouchCount();
    static Touch GetTouch(int index); // a default touch for an index out of range (logged)

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool BackPressed() { return GetKeyDown(Key::Escape); }
    static const std::string& InputString(); // UTF-8 text typed this frame
    // The pointer (or a touch) is over a UI window, so a tap there is not a tap on the world. It is
    // Dear ImGui's own test, from this frame's pointer position.
    static bool IsPointerOverUI();

    // The app loop's side. BeginFrame forgets the last frame's presses, releases, wheel, text and
    // ended touches; Apply folds one event in. Reset forgets everything (a new run or test).
    static void BeginFrame();
    static void Apply(const PlatformEvent& event);
    static void Reset();
};

} // namespace Engine
