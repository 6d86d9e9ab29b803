#pragma once
// Figure animation: the walk switched by the movement, and the handler that turns every figure's
// animation on or off with the player's setting.

#include "engine/core/Behaviour.h"
#include "framework/Update/SingletonBehaviour.h"
#include "framework/Values/BoolValue.h"
#include "framework/Values/IValue.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Game::Visitors {

namespace Common {
class Visitor;
class VisitorMovement;
} // namespace Common

class VisitorsAnimatorHandler;

class VisitorAnimation : public Engine::Behaviour {
public:
    ~VisitorAnimation() override;
    // Activating an already enabled controller does nothing; otherwise the controller's enabled state
    // follows the flag and its node goes back to its origin.
    virtual void SetActive(bool isActive);
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    Engine::Animator* Animator() const { return _animator; }

protected:
    Engine::Animator* _animator = nullptr;

private:
    friend class VisitorsAnimatorHandler;
    VisitorsAnimatorHandler* _handler = nullptr; // registered with; cleared when either goes
};

// A walking figure: "IsWalk" follows the movement's Moved and Stopped.
class FullVisitorAnimation : public VisitorAnimation {
public:
    void SetMovement(Common::VisitorMovement* movement) { _movement = movement; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnMoved(Common::Visitor& visitor);
    void OnStopped(Common::Visitor& visitor);
    Common::VisitorMovement* _movement = nullptr;
};

// An animated figure that does not walk.
class SingleVisitorAnimation : public VisitorAnimation {
protected:
    void Start() override;
};

class VisitorsAnimatorHandler : public Vorn::Update::SingletonBehaviour<VisitorsAnimatorHandler> {
public:
    // The player's animation setting, once the settings are loaded; until then a placeholder (off).
    void BindToggle(Vorn::Common::Values::IValue<bool>& toggle);
    bool IsActive() const { return _animatorToggle->Value(); }
    // The value used until a toggle is bound (off unless the scene says otherwise).
    void SetPlaceholder(bool value) { _placeholder.Set(value); }
    // Registrations last as long as the handler; an animation destroyed before it is dropped, so the
    // handler never reaches a figure that is gone.
    void Add(VisitorAnimation& animation);
    ~VisitorsAnimatorHandler() override;
    std::size_t Count() const { return _visitorAnimations.size(); }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool value);
    void Apply(bool value);
    void Remove(VisitorAnimation& animation);
    void Listen();
    void StopListening();
    friend class VisitorAnimation;

    Vorn::Common::Values::BoolValue _placeholder{false};
    Vorn::Common::Values::IValue<bool>* _animatorToggle = &_placeholder;
    bool _listening = false;
    Vorn::ScopedConnection _toggleConnection;
    std::vector<VisitorAnimation*> _visitorAnimations;
};

} // namespace Game::Visitors
