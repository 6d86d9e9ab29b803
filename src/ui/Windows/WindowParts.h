#pragma once
// The two helpers every window body is built with: a child object with one widget on it, and a text
// label placed and styled in one call.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Text.h"

#include <cstdint>

namespace Game::UI {

// A new object named `name` under `parent`, with a T on it.
template <class T> T& Child(Engine::Runtime& runtime, Engine::GameObject& parent, const char* name) {
    return runtime.CreateObject(name, &parent).AddComponent<T>();
}

inline Widgets::Text& Label(Engine::Runtime& runtime, Engine::GameObject& parent, const char* name,
                            UiRect rect, Style::TextStyle style, std::uint32_t rgb = Style::Palette::Text) {
    auto& text = Child<Widgets::Text>(runtime, parent, name);
    text.SetRect(rect);
    text.SetStyle(style);
    text.SetRgb(rgb);
    return text;
}

} // namespace Game::UI
