#pragma once
// The visual followers of a state: each applies the state's value (inverted with _isReverse) when it
// first runs and on every change while enabled; a disabled toggle catches up when enabled again.
//
// Supports: AlphaToggle (opacity), ButtonActivityToggle (button interactable), EntitiesActivityToggle
// (objects shown or hidden, each possibly inverted), HeightToggle (rectangle height),
// RectLocalPosYToggle (vertical position), RectTopToggle (the top edge, the bottom staying),
// TextToggle (one of two language keys), TextKeyToggle (one of two format keys), GraphicColorToggle
// (a panel's colour), ImageToggle (one of two icons: the game's images are drawn icons, not sprites),
// RectPosXMoveToggle (an AnimationToggle: the element slides to its on or off horizontal position
// over 0.1 s; it jumps there when it first runs and through Set).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::UI {
class UiElement;
class PanelBackground;
class ILocalizedText;
class FormattedLocalizedTmp;
} // namespace Game::UI
namespace Game::UI::Widgets {
class Button;
class Image;
} // namespace Game::UI::Widgets
namespace Game::UI::Style {
enum class Icon;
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
    // The value to show: the state's, inverted when reversed.
    bool Value() const;

private:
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

class GraphicColorToggle final : public VornToggle {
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

class RectTopToggle final : public VornToggle {
public:
    void Setup(Game::UI::UiElement* target, float onTop, float offTop) {
        _target = target;
        _onTop = onTop;
        _offTop = offTop;
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::UiElement* _target = nullptr;
    float _onTop = 0, _offTop = 0;
};

class TextKeyToggle final : public VornToggle {
public:
    void Setup(Game::UI::FormattedLocalizedTmp* text, std::string textOn, std::string textOff) {
        _text = text;
        _textOn = std::move(textOn);
        _textOff = std::move(textOff);
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::FormattedLocalizedTmp* _text = nullptr;
    std::string _textOn, _textOff; // format keys
};

class ImageToggle final : public VornToggle {
public:
    void Setup(Game::UI::Widgets::Image* image, Game::UI::Style::Icon onSprite,
               Game::UI::Style::Icon offSprite) {
        _image = image;
        _onSprite = onSprite;
        _offSprite = offSprite;
    }

protected:
    void Change(bool isOn) override;

private:
    Game::UI::Widgets::Image* _image = nullptr;
    Game::UI::Style::Icon _onSprite{}, _offSprite{};
};

// A toggle whose change animates; Set shows a value at once.
class AnimationToggle : public VornToggle {
public:
    virtual void Set(bool isOn) = 0;
};

class RectPosXMoveToggle final : public AnimationToggle {
public:
    void Setup(Game::UI::UiElement* target, float inPosition, float offPosition, float timeAction = 0.1f) {
        _target = target;
        _inPosition = inPosition;
        _offPosition = offPosition;
        _timeAction = timeAction;
    }
    void Set(bool isOn) override;
    bool IsMoving() const { return _moving; }

protected:
    void OnStart() override;
    void Change(bool isOn) override;
    void Update() override;

private:
    void Place(float x);

    Game::UI::UiElement* _target = nullptr;
    float _inPosition = 0, _offPosition = 0;
    float _timeAction = 0.1f;
    bool _jump = false;
    bool _moving = false;
    float _from = 0, _to = 0;
    double _elapsed = 0;
};

} // namespace Vorn::Switches
