#pragma once
// One event from the platform: a window or app change, or a piece of input.
//
// Supports: quit (window closed or a termination signal), focus lost and gained, minimised and
// restored, resized, mouse move, buttons and wheel, touches, keys and text. Both backends produce
// exactly these, so the game cannot tell a real window from a scripted headless queue.
// Does not support: gamepads, drag-and-drop, clipboard.

#include "engine/input/Key.h"

#include <cstdint>
#include <string>

namespace Engine {

enum class PlatformEventType : std::uint8_t {
    Quit,
    FocusLost,
    FocusGained,
    Minimized,
    Restored,
    Resized,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text,
};

// Pointer positions are in pixels from the top-left corner of the screen, y downwards.
struct PlatformEvent {
    PlatformEventType Type = PlatformEventType::Quit;
    float X = 0;    // pointer position, or the wheel's horizontal steps
    float Y = 0;    // pointer position, or the wheel's vertical steps (positive away from the user)
    int Button = 0; // 0 left, 1 right, 2 middle
    std::int64_t FingerId = 0;
    Key KeyCode = Key::None;
    std::string Text; // UTF-8, for Text events
    int Width = 0;    // pixels, for Resized
    int Height = 0;

    static PlatformEvent Of(PlatformEventType type) {
        PlatformEvent e;
        e.Type = type;
        return e;
    }
    static PlatformEvent Mouse(PlatformEventType type, float x, float y, int button = 0) {
        PlatformEvent e = Of(type);
        e.X = x;
        e.Y = y;
        e.Button = button;
        return e;
    }
    static PlatformEvent Wheel(float dx, float dy) { return Mouse(PlatformEventType::MouseWheel, dx, dy); }
    static PlatformEvent Touch(PlatformEventType type, std::int64_t finger, float x, float y) {
        PlatformEvent e = Mouse(type, x, y);
        e.FingerId = finger;
        return e;
    }
    static PlatformEvent KeyEvent(PlatformEventType type, Key key) {
        PlatformEvent e = Of(type);
        e.KeyCode = key;
        return e;
    }
    static PlatformEvent TextInput(std::string text) {
        PlatformEvent e = Of(PlatformEventType::Text);
        e.Text = std::move(text);
        return e;
    }
    static PlatformEvent Resize(int width, int height) {
        PlatformEvent e = Of(PlatformEventType::Resized);
        e.Width = width;
        e.Height = height;
        return e;
    }
};

} // namespace Engine
