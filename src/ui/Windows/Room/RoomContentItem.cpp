/*
 * Draws one unit as a card and keeps its level text and corner badge in step with the unit and the
 * money. Build makes the parts, Set picks the unit, and Enable subscribes to its level and, below
 * the maximum, to the money. Those handlers update _unblock and _available, from which ShowBadge
 * picks the lock, the arrow or neither. Build must come before Enable, since ShowBadge uses both
 * badges unchecked.
 */
#include "ui/Windows/Room/RoomContentItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Currencies/ICurrency.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Improved/ImprovedState.h"

#include <imgui.h>

namespace Game::UI::Windows::Room {

// A small round badge in a card's corner: the lock, or the green arrow of an affordable level.
class ItemBadge final : public UiElement {
public:
    Style::Icon Icon = Style::Icon::Lock;
    std::uint32_t Rgb = Style::Palette::Disabled;
    // The badge lies over the card's button, so it leaves the pointer to the button.
    bool BlocksPointer() const override { return false; }
    bool AcceptsInput() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override {
        if (context.List == nullptr) {
            return;
        }
        context.List->AddCircleFilled(ImVec2(rect.CenterX(), rect.CenterY()), rect.W / 2,
                                      Style::Packed(Rgb, context.Alpha), 20);
        // A fifth is left free on each side: a 26 unit badge at scale 1 has a 5.2 inset and a 15.6
        // icon.
        const float inset = rect.W * 0.2f;
        Style::DrawIcon(context.List, Icon,
                        {rect.X + inset, rect.Y + inset, rect.W - 2 * inset, rect.H - 2 * inset},
                        context.Alpha);
    }
};

void RoomContentItem::Build(Engine::Runtime& runtime, int index) {
    SetRect(0, 0, Width, Height);
    _button = &runtime.CreateObject("Card", &GetGameObject()).AddComponent<Widgets::Button>();
    _button->SetRect(0, 0, Width, Height);
    _button->SetLook(Widgets::ButtonLook::Card);
    _button->SetWidgetId("item/" + std::to_string(index));
    // A click only turns the toggle on, so clicking the selected card again neither deselects it
    // nor fires Selected.
    _click = _button->Clicked().Subscribe([this] { SetToggle(true); });
    _lock = &runtime.CreateObject("Lock", &GetGameObject()).AddComponent<ItemBadge>();
    // Both badges use the same corner, 4 units from the top and right edges (74 + 26 = 100 of
    // 104). They never show together, as ShowsLock requires _available to be false.
    _lock->SetRect(Width - 30, 4, 26, 26);
    _affordable = &runtime.CreateObject("Affordable", &GetGameObject()).AddComponent<ItemBadge>();
    _affordable->SetRect(Width - 30, 4, 26, 26);
    _affordable->Icon = Style::Icon::ArrowUp;
    _affordable->Rgb = Style::Palette::Primary;
    _lock->GetGameObject().SetActive(false);
    _affordable->GetGameObject().SetActive(false);
}

// Only changes the target; the subscriptions still follow the previous unit until Enable renews
// them.
void RoomContentItem::Set(Improved::ImprovedState* state, bool isRoomItself) {
    _improvedState = state;
    if (_button != nullptr && state != nullptr) {
        _button->SetIcon(isRoomItself ? Style::Icon::Room : IconFor(state->Config().BonusType));
    }
    _unblock = state != nullptr && state->CurrentLevel() == 0;
}

void RoomContentItem::Enable() {
    // Drops the subscriptions to the unit this card showed before, so its changes no longer reach
    // the card.
    Disable();
    GetGameObject().SetActive(true);
    if (_improvedState == nullptr) {
        return;
    }
    ShowLevel();
    _levelChanged = _improvedState->Level().ValueChanged().Subscribe([this](int) { OnLevelChanged(); });
    _unblock = _improvedState->CurrentLevel() == 0;
    if (_unblock) {
        _firstUpgrade = _improvedState->Level().ValueChanged().Subscribe([this](int) { OnFirstUpgrade(); });
    }
    // A pooled card shows this unit's affordable look now, not the one of the unit it showed last.
    _available = false;
    // A unit at its maximum has nothing left to buy, so the money is not followed and no arrow
    // shows.
    if (!_improvedState->Level().IsMax() && _money != nullptr) {
        _moneyChanged = _money->ValueChanged().Subscribe([this](double) { CheckMoney(); });
        CheckMoney();
    }
    ShowBadge();
}

void RoomContentItem::Disable() {
    _levelChanged.Disconnect();
    _firstUpgrade.Disconnect();
    _moneyChanged.Disconnect();
    GetGameObject().SetActive(false);
}

// Turning off never fires Selected. Turning on fires when the toggle changes or refire is set, and
// only if the card has a unit.
void RoomContentItem::SetToggle(bool on, bool refire) {
    const bool changed = _toggle != on;
    _toggle = on;
    if (_button != nullptr) {
        _button->SetSelected(on);
    }
    if (on && (changed || refire) && _improvedState != nullptr) {
        _selected.Invoke(*_improvedState);
    }
}

void RoomContentItem::ShowLevel() {
    if (_button != nullptr && _improvedState != nullptr) {
        _button->SetText(std::to_string(_improvedState->CurrentLevel()));
    }
}

void RoomContentItem::OnLevelChanged() {
    ShowLevel();
    if (_improvedState->Level().IsMax()) {
        _moneyChanged.Disconnect();
        _available = false;
        ShowBadge();
    } else {
        // The price is compared again at the new level, even though the money may not have
        // changed.
        CheckMoney();
    }
}

// Runs beside OnLevelChanged on the same level change. It redraws the badge itself, because
// OnLevelChanged may have drawn it while _unblock was still true.
void RoomContentItem::OnFirstUpgrade() {
    _unblock = false; // bought: the lock goes for good
    _firstUpgrade.Disconnect();
    ShowBadge();
}

void RoomContentItem::ShowBadge() {
    // The lock marks a unit not bought yet that cannot be bought now; one the money buys shows the arrow.
    _lock->GetGameObject().SetActive(ShowsLock());
    _affordable->GetGameObject().SetActive(_available);
}

void RoomContentItem::CheckMoney() {
    if (_improvedState == nullptr || _money == nullptr) {
        return;
    }
    // Money equal to the price is enough: 50 covers a price of 50.
    _available = _money->Value() >= _improvedState->Upgradable().UpgradePrice().Value() &&
                 !_improvedState->Level().IsMax();
    ShowBadge();
}

} // namespace Game::UI::Windows::Room
