#pragma once
// TemporaryMoneyBonusDisplay: the double-profit status on the HUD, under the gems: "×2" with the time
// left while the bonus runs, an offer to start it otherwise; a press opens the double-profit window.
//
// Supports: the id "hud/doubleprofit"; the text rewritten only when the shown second or the language
// changes.
// Does not support: hiding the status while no bonus runs (it always offers the window).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <string>

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine
namespace Game::UI::Widgets {
class Button;
}
namespace Game::Purchasing::Bonuses {
class TemporaryMoneyBonus;
}

namespace Game::Purchasing::UI::Windows {

class TemporaryMoneyBonusWindow;

class TemporaryMoneyBonusDisplay final : public Engine::Behaviour {
public:
    void Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot, TemporaryMoneyBonusWindow* window,
               Bonuses::TemporaryMoneyBonus* bonus);
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    Game::UI::Widgets::Button* _button = nullptr;
    Bonuses::TemporaryMoneyBonus* _freeBonuses = nullptr;
    TemporaryMoneyBonusWindow* _window = nullptr;
    int _shownSeconds = -2;
    std::string _shownFormat;
    Vorn::ScopedConnection _clicked;
};

} // namespace Game::Purchasing::UI::Windows
