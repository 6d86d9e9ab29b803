/*
 * Drives the walk flag of figures and switches their animators on or off together. An animation
 * registers with the singleton handler, which keeps a plain pointer to it while the animation
 * keeps one back; whichever goes first clears the other's side. A change of the bound toggle runs
 * through Apply to SetActive on the registered animations. Registering alone does not pass on the
 * current value, so the animations read it themselves when they are enabled or started.
 */
#include "movement/Visitors/VisitorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "movement/Visitors/VisitorMovement.h"

#include <algorithm>

namespace Game::Visitors {

VisitorAnimation::~VisitorAnimation() {
    if (_handler != nullptr) {
        _handler->Remove(*this);
    }
}

void VisitorAnimation::SetActive(bool isActive) {
    // Only switching on is skipped when nothing would change, which leaves a running animation's
    // node where it is. Switching off goes through even when already off and resets the node
    // again.
    if (_animator == nullptr || (isActive && _animator->Enabled())) {
        return;
    }
    _animator->SetEnabled(isActive);
    Engine::GameObject& node = _animator->GetGameObject();
    node.SetLocalPosition({});
    node.SetLocalRotation(0.0f);
}

// The movement is on the figure's root and this animation on a node under it: destroying the root
// takes the node along in one destruction, so the OnDestroy below always reaches a live movement.
void FullVisitorAnimation::Awake() {
    // A movement given through SetMovement before Awake is kept; the search up the parents is only
    // the fallback.
    if (_movement == nullptr) {
        _movement = GetGameObject().GetComponentInParent<Common::VisitorMovement>();
    }
    if (_movement != nullptr) {
        _movement->Moved().Subscribe(this, &FullVisitorAnimation::OnMoved);
        _movement->Stopped().Subscribe(this, &FullVisitorAnimation::OnStopped);
    }
    if (VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance()) {
        handler->Add(*this);
    }
}

void FullVisitorAnimation::OnEnable() {
    if (VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance()) {
        SetActive(handler->IsActive());
    }
}

void FullVisitorAnimation::OnDestroy() {
    if (_movement != nullptr) {
        _movement->Moved().Unsubscribe(this, &FullVisitorAnimation::OnMoved);
        _movement->Stopped().Unsubscribe(this, &FullVisitorAnimation::OnStopped);
    }
}

void FullVisitorAnimation::OnMoved(Common::Visitor&) {
    if (_animator != nullptr) {
        _animator->SetBool(Engine::Animator::WalkId(), true);
    }
}

void FullVisitorAnimation::OnStopped(Common::Visitor&) {
    if (_animator != nullptr) {
        _animator->SetBool(Engine::Animator::WalkId(), false);
    }
}

void SingleVisitorAnimation::Start() {
    if (VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance()) {
        handler->Add(*this);
        SetActive(handler->IsActive());
    }
}

void VisitorsAnimatorHandler::OnAwake() {
    _visitorAnimations.reserve(100);
}

void VisitorsAnimatorHandler::BindToggle(Vorn::Common::Values::IValue<bool>& toggle) {
    // Read before StopListening clears the flag. A handler that is neither listening nor enabled
    // does not connect here; OnEnable does that later with the new toggle.
    const bool wasListening = _listening;
    StopListening();
    _animatorToggle = &toggle;
    if (wasListening || IsActiveAndEnabled()) {
        Listen();
    }
    // Registered figures take the new toggle's value at once, without waiting for its first
    // change.
    Apply(_animatorToggle->Value());
}

// A connection rather than a member subscription: the toggle may be gone before the handler is, and
// a connection lets go safely either way.
void VisitorsAnimatorHandler::Listen() {
    _toggleConnection =
        _animatorToggle->ValueChanged().Subscribe([this](bool value) { OnToggleChanged(value); });
    _listening = true;
}

void VisitorsAnimatorHandler::StopListening() {
    _toggleConnection.Disconnect();
    _listening = false;
}

void VisitorsAnimatorHandler::Add(VisitorAnimation& animation) {
    // An animation that already has a handler is left alone, so it appears in the list once and
    // Apply reaches it once.
    if (animation._handler != nullptr) {
        return;
    }
    animation._handler = this;
    _visitorAnimations.push_back(&animation);
}

void VisitorsAnimatorHandler::Remove(VisitorAnimation& animation) {
    std::erase(_visitorAnimations, &animation);
    animation._handler = nullptr;
}

VisitorsAnimatorHandler::~VisitorsAnimatorHandler() {
    // OnDestroy has normally emptied the list already; this covers animations still registered
    // when the handler is deleted, whose destructors would otherwise call Remove on a handler that
    // is gone.
    for (VisitorAnimation* animation : _visitorAnimations) {
        animation->_handler = nullptr;
    }
}

void VisitorsAnimatorHandler::OnEnable() {
    // BindToggle may have connected already.
    if (!_listening) {
        Listen();
    }
}

void VisitorsAnimatorHandler::OnDisable() {
    StopListening();
}

void VisitorsAnimatorHandler::OnDestroy() {
    for (VisitorAnimation* animation : _visitorAnimations) {
        animation->_handler = nullptr;
    }
    _visitorAnimations.clear();
}

void VisitorsAnimatorHandler::OnToggleChanged(bool value) {
    Apply(value);
}

void VisitorsAnimatorHandler::Apply(bool value) {
    for (VisitorAnimation* animation : _visitorAnimations) {
        animation->SetActive(value);
    }
}

} // namespace Game::Visitors
