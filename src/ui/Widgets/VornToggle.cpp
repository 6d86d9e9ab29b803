/*
 * Turns a state's on or off value into changes of UI elements. OnStart applies the value
 * unconditionally; after that Follow, run on enabling and on each state change, calls Change only
 * when the value differs from the one last applied. The two-value toggles pick a value in Change
 * and hand it to Apply, while the sliding toggle can start a move there that Update advances.
 */
#include "ui/Widgets/VornToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "ui/Core/UiElement.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/State.h"

namespace Vorn::Switches {

bool VornToggle::Value() const {
    // Without a state the toggle counts as on, or off when reversed.
    const bool on = _state != nullptr ? _state->IsOn() : true;
    return _isReverse ? !on : on;
}

void VornToggle::OnStart() {
    // Doesn't go through Follow: _isOn begins false, so an initial false would look already
    // applied.
    _isOn = Value();
    Change(_isOn);
}

void VornToggle::Follow() {
    const bool value = Value();
    if (value != _isOn) {
        _isOn = value;
        Change(value);
    }
}

void VornToggle::OnEnable() {
    if (_state == nullptr) {
        return;
    }
    Follow();
    _changed = _state->Changed().Subscribe([this](bool) { Follow(); });
}

void VornToggle::OnDisable() {
    _changed.Disconnect();
}

void AlphaToggle::Apply(Game::UI::UiElement& graphic, const float& alpha) {
    graphic.SetAlpha(alpha);
}

void ButtonActivityToggle::Change(bool isOn) {
    if (_button != nullptr) {
        _button->SetInteractable(isOn);
    }
}

void EntitiesActivityToggle::Change(bool isOn) {
    for (const EntityData& data : _entities) {
        if (data.Entity != nullptr) {
            data.Entity->SetActive(data.IsReverse ? !isOn : isOn);
        }
    }
}

void HeightToggle::Apply(Game::UI::UiElement& target, const float& height) {
    Game::UI::UiRect r = target.Rect();
    r.H = height;
    target.SetRect(r);
}

void RectLocalPosYToggle::Apply(Game::UI::UiElement& target, const float& posY) {
    Game::UI::UiRect r = target.Rect();
    r.Y = posY;
    target.SetRect(r);
}

void TextToggle::Apply(Game::UI::ILocalizedText& text, const std::string& key) {
    auto* localization = Game::UI::Localization::Instance();
    // With no localization instance the key itself is shown.
    text.SetText(localization != nullptr ? localization->GetValue(key) : key);
}

void GraphicColorToggle::Apply(Game::UI::PanelBackground& graphic, const std::uint32_t& color) {
    graphic.SetColor(color);
}

void RectTopToggle::Apply(Game::UI::UiElement& target, const float& top) {
    // The top edge moves; the bottom edge stays where it is.
    Game::UI::UiRect r = target.Rect();
    // Y 10 and H 30 give bottom 40; a top of 20 then leaves H 20.
    const float bottom = r.Y + r.H;
    r.Y = top;
    r.H = bottom - r.Y;
    target.SetRect(r);
}

void TextKeyToggle::Apply(Game::UI::FormattedLocalizedTmp& text, const std::string& key) {
    text.SetKey(key);
}

void ImageToggle::Apply(Game::UI::Widgets::Image& image, const Game::UI::Style::Icon& icon) {
    image.SetIcon(icon);
}

void RectPosXMoveToggle::OnStart() {
    // Makes the Change inside the base OnStart jump instead of slide.
    _jump = true;
    VornToggle::OnStart();
    _jump = false;
}

void RectPosXMoveToggle::Set(bool isOn) {
    // Stops a running move, which would otherwise pull the element away again in the next Update.
    _moving = false;
    Place(isOn ? _inPosition : _offPosition);
}

void RectPosXMoveToggle::Change(bool isOn) {
    // A time of zero must not reach Update, which divides by it.
    if (_jump || _timeAction <= 0) {
        Set(isOn);
        return;
    }
    // The running move stops where it is; the new one starts from there.
    _from = _target != nullptr ? _target->OffsetX() : 0.0f;
    _to = isOn ? _inPosition : _offPosition;
    _elapsed = 0;
    _moving = true;
}

void RectPosXMoveToggle::Update() {
    if (!_moving) {
        return;
    }
    _elapsed += Engine::Time::UnscaledDeltaTime();
    // Capped at 1, so a long frame lands on _to. Halfway in time OutQuad gives 0.75: going from 0
    // to 40, the element is at 30.
    const float t = float(std::min(1.0, _elapsed / double(_timeAction)));
    Place(_from + (_to - _from) * Engine::Evaluate(Engine::Ease::OutQuad, t));
    if (t >= 1.0f) {
        _moving = false;
    }
}

void RectPosXMoveToggle::Place(float x) {
    if (_target != nullptr) {
        _target->SetOffset(x, _target->OffsetY());
    }
}

} // namespace Vorn::Switches
