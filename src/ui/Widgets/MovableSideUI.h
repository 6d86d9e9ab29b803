#pragma once
// Side panels that slide in from an edge and out again.
//
// Supports: MovableSideUIAxisX (shown at 0, hidden one panel width to the left or right; SetActive
// jumps; Show and Hide slide over the move time and then call back; the panel's object stays active
// when always active), MovableSideUIAxisY (an offset, or the panel's height when 0; Show and Hide
// start after 0.05 s).
// Does not support: other curves than the default ease.

#include "engine/core/Behaviour.h"

#include <functional>

namespace Game::UI {
class UiElement;
}

namespace Vorn::UI {

enum class MoveTypeX { Left = 0, Right = 1 };
enum class MoveTypeY { Up = 0, Down = 1, Left = 2, Right = 3 };

// The slide both axes share: a value moving to a target over a time after a delay.
class SideSlide {
public:
    void Start(float from, float to, double seconds, double delay, std::function<void()> done);
    // Advances; returns the current value.
    float Advance(double seconds);
    bool Running() const { return _running; }
    float Value() const { return _value; }

private:
    float _from = 0, _to = 0, _value = 0;
    double _seconds = 0, _delay = 0, _elapsed = 0;
    bool _running = false;
    std::function<void()> _done;
};

class MovableSideUIAxisX final : public Engine::Behaviour {
public:
    void Setup(Game::UI::UiElement* sideUI, MoveTypeX moveType, float moveTime = 0.175f,
               bool isAlwaysActive = true);
    void SetActive(bool isActive);
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});

protected:
    void Update() override;

private:
    Game::UI::UiElement* _sideUI = nullptr;
    MoveTypeX _moveType = MoveTypeX::Left;
    float _moveTime = 0.175f;
    bool _isAlwaysActive = true;
    float _shown = 0, _hidden = 0; // _positionMoving
    SideSlide _slide;
};

class MovableSideUIAxisY final : public Engine::Behaviour {
public:
    static constexpr double Delay = 0.05;
    void Setup(Game::UI::UiElement* sideUI, MoveTypeY moveType, int offset = 0, float moveTime = 0.175f);
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});

protected:
    void Update() override;

private:
    Game::UI::UiElement* _sideUI = nullptr;
    float _moveTime = 0.175f;
    float _shown = 0, _hidden = 0;
    SideSlide _slide;
};

} // namespace Vorn::UI
