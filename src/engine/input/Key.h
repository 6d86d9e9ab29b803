#pragma once
// Keys the game and the UI toolkit read.
//
// Supports: the keys text editing and navigation need, letters, digits, modifiers and Escape (the
// Back key). Does not support: keyboard layouts (a key is a physical position), function keys, keypad
// digits.

#include <cstdint>

namespace Engine {

enum class Key : std::uint8_t {
    None,
    Escape, // the Back key
    Enter,
    KeypadEnter,
    Tab,
    Backspace,
    Delete,
    Insert,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    LeftSuper,
    RightSuper,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

constexpr int KeyCount = static_cast<int>(Key::Count);

} // namespace Engine
