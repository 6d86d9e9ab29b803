#pragma once
// The anatomy every game window shares, built once: a centred modal panel (rounded 14, soft shadow,
// warm paper) with a dark header strip (icon, title, close button at the right), a body, and a
// footer whose primary action sits at the right. The window opens and closes with the animation the
// designers picked for its id in "Game/Configs/WindowsConfig" (the centred pop unless they chose another).

#include "engine/core/GameObject.h"
#include "ui/Style/Icons.h"

#include <string>

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine

namespace Game::UI {
class UiElement;
}
namespace Game::UI::Widgets {
class Button;
class Text;
} // namespace Game::UI::Widgets

namespace Game::UI::Windows {
class Window;
}

namespace Game::UI::GameWindows {

struct WindowFrame {
    Engine::GameObject* Root = nullptr;
    UiElement* Panel = nullptr;
    Widgets::Text* Title = nullptr;
    Widgets::Button* CloseButton = nullptr;
    UiElement* Body = nullptr;           // children are placed from its top-left
    UiElement* Footer = nullptr;         // children are placed from its top-left; buttons go at the right
    float BodyWidth = 0, BodyHeight = 0; // layout units
};

// Makes the object (inactive, as windows start), adds the window of type W with the frame, its
// centred animation and block panel, and wires the close button. width, height: layout units.
template <class W>
W& AddFramedWindow(Engine::Runtime& runtime, const std::string& id, Style::Icon icon, float width,
                   float height, WindowFrame& frame);

// The part of AddFramedWindow that does not depend on the window's type.
void BuildWindowFrame(Engine::Runtime& runtime, Windows::Window& window, const std::string& id,
                      Style::Icon icon, float width, float height, WindowFrame& frame);
Engine::GameObject& MakeWindowObject(Engine::Runtime& runtime, const std::string& id);

template <class W>
W& AddFramedWindow(Engine::Runtime& runtime, const std::string& id, Style::Icon icon, float width,
                   float height, WindowFrame& frame) {
    Engine::GameObject& object = MakeWindowObject(runtime, id);
    W& window = object.template AddComponent<W>();
    BuildWindowFrame(runtime, window, id, icon, width, height, frame);
    return window;
}

} // namespace Game::UI::GameWindows
