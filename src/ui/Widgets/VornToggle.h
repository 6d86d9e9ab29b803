#pragma once
// The visual followers of a state: each applies the state's value (inverted with _isReverse) when it
// first runs and on every change while enabled; a disabled toggle catches up when enabled again.
//
// Supports: AlphaToggle (opacity), ButtonActivityToggle (button interactable), EntitiesActivityToggle
// (objects shown or hidden, each possibly inverted), HeightToggle (rectangle height),
// RectLocalPosYToggle (vertical position), TextToggle (one of two language keys), ColorToggle (a
// panel's colour).
// Does not support: sprites (icons are drawn shapes), animated toggles.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::UI {
class UiElement;
class PanelBackground;
class ILocalizedText;
} // namespace Game::UI
namespace Game::UI::Widgets {
class Button;
}

namespace Vorn::Switches {

class State;

class VornToggle : public Engine::Behaviour {
public:
    void SetState(State* state) { _state = state; }
    void SetReverse(bool reverse) { _isReverse = reverse; }
    bool AppliedValue() const { return _isOn; }

protected:
    virtual void OnStart();
    virtual void Change(bool isOn) = 0;
    void Start() override { OnStart(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Value() const;
    void Follow();

    State* _state = nullptr;
    bool _isReverse = false;
    bool _isOn = false;
    Vorn::ScopedConnection _changed;
};

class AlphaToggle final : public VornToggle {
public:
    void Setup(Game::UI::UiElement* graphic, float alphaOn = 1.0f, float alphaOff = 0.5f) {
        _graphic = graphic;
        _alphaOn = alphaOn;
        _alphaOff = alphaOff;
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::UiElement* _graphic = nullptr;
    float _alphaOn = 1, _alphaOff = 0.5f;
};

class ButtonActivityToggle final : public VornToggle {
public:
    void SetButton(Game::UI::Widgets::Button* button) { _button = button; }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::Widgets::Button* _button = nullptr;
};

struct EntityData {
    Engine::GameObject* Entity = nullptr;
    bool IsReverse = false;
};

class EntitiesActivityToggle final : public VornToggle {
public:
    void SetEntities(std::vector<EntityData> entities) { _entities = std::move(entities); }

protected:
    void Change(bool isOn) override;

private:
    std::vector<EntityData> _entities;
};

class HeightToggle final : public VornToggle {
public:
    void Setup(Game::UI::UiElement* target, float onHeight, float offHeight) {
        _target = target;
        _onHeight = onHeight;
        _offHeight = offHeight;
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::UiElement* _target = nullptr;
    float _onHeight = 0, _offHeight = 0;
};

class RectLocalPosYToggle final : public VornToggle {
public:
    void Setup(Game::UI::UiElement* target, float onPosY, float offPosY) {
        _target = target;
        _onPosY = onPosY;
        _offPosY = offPosY;
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::UiElement* _target = nullptr;
    float _onPosY = 0, _offPosY = 0;
};

class TextToggle final : public VornToggle {
public:
    void Setup(Game::UI::ILocalizedText* text, std::string textOn, std::string textOff) {
        _text = text;
        _textOn = std::move(textOn);
        _textOff = std::move(textOff);
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::ILocalizedText* _text = nullptr;
    std::string _textOn, _textOff; // language keys
};

class ColorToggle final : public VornToggle {
public:
    void Setup(Game::UI::PanelBackground* graphic, std::uint32_t colorOn, std::uint32_t colorOff) {
        _graphic = graphic;
        _colorOn = colorOn;
        _colorOff = colorOff;
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::PanelBackground* _graphic = nullptr;
    std::uint32_t _colorOn = 0, _colorOff = 0;
};

} // namespace Vorn::Switches
