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
#include <utility>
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

// A toggle that shows one of two values on one target (nothing while the target is unset).
template <class TTarget, class TValue> class TwoValueToggle : public VornToggle {
public:
    void Setup(TTarget* target, TValue onValue, TValue offValue) {
        _target = target;
        _onValue = std::move(onValue);
        _offValue = std::move(offValue);
    }

protected:
    void Change(bool isOn) final {
        if (_target != nullptr) {
            Apply(*_target, isOn ? _onValue : _offValue);
        }
    }
    virtual void Apply(TTarget& target, const TValue& value) = 0;

private:
    TTarget* _target = nullptr;
    TValue _onValue{}, _offValue{};
};

class AlphaToggle final : public TwoValueToggle<Game::UI::UiElement, float> {
public:
    void Setup(Game::UI::UiElement* graphic, float alphaOn = 1.0f, float alphaOff = 0.5f) {
        TwoValueToggle::Setup(graphic, alphaOn, alphaOff);
    }

protected:
    void Apply(Game::UI::UiElement& graphic, const float& alpha) override;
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

// Setup(target, onHeight, offHeight).
class HeightToggle final : public TwoValueToggle<Game::UI::UiElement, float> {
protected:
    void Apply(Game::UI::UiElement& target, const float& height) override;
};

// Setup(target, onPosY, offPosY).
class RectLocalPosYToggle final : public TwoValueToggle<Game::UI::UiElement, float> {
protected:
    void Apply(Game::UI::UiElement& target, const float& posY) override;
};

// Setup(text, textOn, textOff): language keys.
class TextToggle final : public TwoValueToggle<Game::UI::ILocalizedText, std::string> {
protected:
    void Apply(Game::UI::ILocalizedText& text, const std::string& key) override;
};

// Setup(graphic, colorOn, colorOff).
class GraphicColorToggle final : public TwoValueToggle<Game::UI::PanelBackground, std::uint32_t> {
protected:
    void Apply(Game::UI::PanelBackground& graphic, const std::uint32_t& color) override;
};

// Setup(target, onTop, offTop).
class RectTopToggle final : public TwoValueToggle<Game::UI::UiElement, float> {
protected:
    void Apply(Game::UI::UiElement& target, const float& top) override;
};

// Setup(text, textOn, textOff): format keys.
class TextKeyToggle final : public TwoValueToggle<Game::UI::FormattedLocalizedTmp, std::string> {
protected:
    void Apply(Game::UI::FormattedLocalizedTmp& text, const std::string& key) override;
};

// Setup(image, onSprite, offSprite).
class ImageToggle final : public TwoValueToggle<Game::UI::Widgets::Image, Game::UI::Style::Icon> {
protected:
    void Apply(Game::UI::Widgets::Image& image, const Game::UI::Style::Icon& icon) override;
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
