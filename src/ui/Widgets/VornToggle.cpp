#include "ui/Widgets/VornToggle.h"

#include "engine/core/GameObject.h"
#include "ui/Core/UiElement.h"
#include "ui/Localization/Localization.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/State.h"

namespace Vorn::Switches {

bool VornToggle::Value() const {
    const bool on = _state != nullptr ? _state->IsOn() : true;
    return _isReverse ? !on : on;
}

void VornToggle::OnStart() {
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

void AlphaToggle::Change(bool isOn) {
    if (_graphic != nullptr) {
        _graphic->SetAlpha(isOn ? _alphaOn : _alphaOff);
    }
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

void HeightToggle::Change(bool isOn) {
    if (_target != nullptr) {
        Game::UI::UiRect r = _target->Rect();
        r.H = isOn ? _onHeight : _offHeight;
        _target->SetRect(r);
    }
}

void RectLocalPosYToggle::Change(bool isOn) {
    if (_target != nullptr) {
        Game::UI::UiRect r = _target->Rect();
        r.Y = isOn ? _onPosY : _offPosY;
        _target->SetRect(r);
    }
}

void TextToggle::Change(bool isOn) {
    if (_text == nullptr) {
        return;
    }
    const std::string& key = isOn ? _textOn : _textOff;
    auto* localization = Game::UI::Localization::Instance();
    _text->SetText(localization != nullptr ? localization->GetValue(key) : key);
}

void ColorToggle::Change(bool isOn) {
    if (_graphic != nullptr) {
        _graphic->SetColor(isOn ? _colorOn : _colorOff);
    }
}

} // namespace Vorn::Switches
