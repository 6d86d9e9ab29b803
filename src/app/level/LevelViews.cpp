/*
 * Keeps the look of rooms, figures and the debug overlay in step with what they follow. RoomView
 * reads a room's open state once, then listens for changes; FigureView recomputes limb offsets
 * each frame from the animator's walk phase; DebugOverlay flips its renderers on F1. The three
 * share no state, and each tolerates a missing source by leaving things as they are.
 */
#include "app/level/LevelViews.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderComponents.h"
#include "world_state/Core/BusinessState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::App::Level {

// ---- RoomView -----------------------------------------------------------------------------------------
void RoomView::SetRoomId(int roomId) {
    // Kept even while disabled, as OnEnable then starts following this id.
    _roomId = roomId;
    if (IsActiveAndEnabled()) {
        FollowRoom();
    }
}

void RoomView::OnEnable() { FollowRoom(); }

void RoomView::FollowRoom() {
    // Dropped before the lookup, so a view given another room, or id 0, stops hearing the old one
    // even when no new room is found.
    _openChanged.Disconnect();
    auto* business = Game::Core::World::BusinessState::Instance();
    auto* room = business != nullptr && _roomId != 0 ? business->Rooms().GetItem(_roomId) : nullptr;
    if (room == nullptr) {
        return;
    }
    // The subscription tells only of later changes, so the present state is applied here first.
    SetBuilt(room->IsOpen());
    _openChanged = room->OpenChanged().Subscribe([this](auto&, bool isOpen) { SetBuilt(isOpen); });
}

void RoomView::OnDisable() { _openChanged.Disconnect(); }

// Shows one part and hides the other; either part may be null.
void RoomView::SetBuilt(bool built) {
    _built = built;
    if (_finished != nullptr) {
        _finished->SetActive(built);
    }
    if (_site != nullptr) {
        _site->SetActive(!built);
    }
}

// ---- FigureView ---------------------------------------------------------------------------------------
void FigureView::LateUpdate() {
    if (_animator == nullptr) {
        return;
    }
    // Legs swing fore and aft, arms against them; at rest both settle under the body.
    const bool walking = _animator->Enabled() && _animator->GetBool(Engine::Animator::WalkId());
    // The phase counts in whole cycles: at 0.25 the sine is 1, so leg 0 sits at z 0.22 and leg 1
    // at -0.22, while arm 0 is at -0.17. At rest the swing is 0, which brings every limb's z back
    // to 0.
    const float swing = walking ? std::sin(2.0f * std::numbers::pi_v<float> * _animator->WalkPhase()) : 0.0f;
    for (std::size_t i = 0; i < _legs.size(); ++i) {
        Engine::Vector3 o = _legs[i]->Offset();
        // Only z is overwritten, so the limb keeps its sideways and height offsets.
        o.z = (i % 2 == 0 ? 0.22f : -0.22f) * swing;
        _legs[i]->SetOffset(o);
    }
    for (std::size_t i = 0; i < _arms.size(); ++i) {
        Engine::Vector3 o = _arms[i]->Offset();
        o.z = (i % 2 == 0 ? -0.17f : 0.17f) * swing;
        _arms[i]->SetOffset(o);
    }
}

// ---- DebugOverlay -------------------------------------------------------------------------------------
void DebugOverlay::SetShown(bool shown) {
    _shown = shown;
    for (Engine::Renderer* r : _renderers) {
        r->SetVisible(shown);
    }
}

void DebugOverlay::Start() {
    // Add doesn't touch visibility, so renderers collected before the start get the stored state
    // here.
    SetShown(_shown);
}

void DebugOverlay::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::F1)) {
        SetShown(!_shown);
    }
}

} // namespace Game::App::Level
