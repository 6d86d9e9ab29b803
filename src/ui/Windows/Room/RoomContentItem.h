#pragma once
// One card of the room window's list: the unit's icon and level, a lock while it is not bought
// (level 0) and the money does not cover it, an "affordable" badge while the money covers the next
// level, and its selection toggle.
//
// Supports: Set (re-targeting a pooled card to another unit), Enable/Disable (following the level and
// the money while shown), the toggle (SetToggle; turning it on, or setting it on again with
// `refire`, fires Selected). A reused card shows its own unit's looks at once, never the last one's.
// Does not support: energy or water in the affordable look (the upgrade button checks those).

#include "framework/Events/Event.h"
#include "ui/Core/UiElement.h"

namespace Engine {
class Runtime;
}
namespace Game::Improved {
class ImprovedState;
}
namespace Game::UI::Widgets {
class Button;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::UI::Windows::Room {

class ItemBadge;

class RoomContentItem final : public UiElement {
public:
    static constexpr float Width = 104, Height = 104; // layout units

    // Makes the card's parts; `index` names its widget id ("item/N").
    void Build(Engine::Runtime& runtime, int index);
    void Init(Vorn::Common::Currency::ICurrency<double>* money) { _money = money; }

    Vorn::Sink<Improved::ImprovedState&>& Selected() { return _selected; }
    Improved::ImprovedState* GetImprovedState() const { return _improvedState; }
    void Set(Improved::ImprovedState* state, bool isRoomItself);
    void Enable();
    void Disable();

    bool Toggle() const { return _toggle; }
    void SetToggle(bool on, bool refire = false);
    bool IsLocked() const { return _unblock; }
    bool IsAvailable() const { return _available; }
    // Whether the card shows its lock: not bought yet and not affordable now.
    bool ShowsLock() const { return _unblock && !_available; }
    Widgets::Button* GetButton() const { return _button; }

private:
    void ShowLevel();
    void OnLevelChanged();
    void OnFirstUpgrade();
    void CheckMoney();
    void ShowBadge();

    Vorn::Event<Improved::ImprovedState&> _selected;
    Improved::ImprovedState* _improvedState = nullptr;
    Vorn::Common::Currency::ICurrency<double>* _money = nullptr;
    Widgets::Button* _button = nullptr;
    ItemBadge* _lock = nullptr;
    ItemBadge* _affordable = nullptr;
    bool _toggle = false;
    bool _unblock = false;   // not bought yet
    bool _available = false; // the money covers the next level
    Vorn::ScopedConnection _levelChanged, _firstUpgrade, _moneyChanged, _click;
};

} // namespace Game::UI::Windows::Room
