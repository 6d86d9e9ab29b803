// Index (grep "\[SECTION\]"):
//   RoomView
//   FigureView
//   DebugOverlay

#include "world_view/LevelViews.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"
#include "world_state/Rooms/RoomState.h"
#include "world_view/FieldEffect.h"
#include "world_view/IRoomOffers.h"
#include "world_view/WorldPalette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::WorldView {

// [SECTION] RoomView
void RoomView::SetRoom(Game::Core::World::Rooms::RoomState* room) {
    // Without a room the last id and the last look stay. On a disabled view the room is only
    // stored, and OnEnable picks it up later.
    _room = room;
    if (room != nullptr) {
        _roomId = room->Id();
    }
    if (IsActiveAndEnabled()) {
        FollowRoom();
    }
}

// Takes the first effect that has finished, and adds one only when all are playing, so the list
// grows with overlapping effects and never shrinks.
FieldEffect& RoomView::IdleEffect() {
    for (FieldEffect* effect : _effects) {
        if (!effect->IsPlaying()) {
            return *effect;
        }
    }
    Engine::GameObject& object = GetGameObject().GetRuntime().CreateObject("Effect", &GetGameObject());
    _effects.push_back(&object.AddComponent<FieldEffect>());
    return *_effects.back();
}

void RoomView::PlayPurchase(const Game::Level::LayoutRect& unitArea) {
    IdleEffect().Play(unitArea, Palette::Hazard, 0.55f, 0.9f);
    if (_nameArea.Width() > 0) {
        IdleEffect().Play(_nameArea, Palette::White.WithAlpha(0.0f), 0.6f, 0.0f);
    }
}

void RoomView::PlayBuilt() {
    if (_area.Width() > 0) {
        IdleEffect().Play(_area, Palette::Hazard, 0.5f, 1.5f);
    }
}

int RoomView::EffectsPlaying() const {
    int playing = 0;
    for (const FieldEffect* effect : _effects) {
        playing += effect->IsPlaying() ? 1 : 0;
    }
    return playing;
}

// The kind is part of the key because a service place and a content piece may carry the same id.
// With duplicates the first one added wins; no match gives nullptr.
UnitLook* RoomView::FindUnitLook(bool servicePlace, int id) const {
    for (const Unit& unit : _units) {
        if (unit.ServicePlace == servicePlace && unit.Id == id) {
            return unit.Look;
        }
    }
    return nullptr;
}

void RoomView::OnEnable() {
    FollowRoom();
}

void RoomView::FollowRoom() {
    // SetRoom and OnEnable both come through here, so the old subscription goes first; otherwise a
    // replaced room would still drive this view.
    _openChanged.Disconnect();
    if (_room == nullptr) {
        return;
    }
    // Takes in what changed while the view was not listening. It shows the state without the
    // effect, which is played only from the event below.
    SetBuilt(_room->IsOpen());
    _openChanged = _room->OpenChanged().Subscribe([this](auto&, bool isOpen) {
        // Compared before SetBuilt overwrites _built: only a change from site to room plays the
        // effect, while a repeated open event does not.
        const bool finished = isOpen && !_built;
        SetBuilt(isOpen);
        if (finished) {
            PlayBuilt();
        }
    });
}

void RoomView::OnDisable() {
    _openChanged.Disconnect();
}

void RoomView::SetBuilt(bool built) {
    _built = built;
    if (_finished != nullptr) {
        _finished->SetActive(built);
    }
    if (_site != nullptr) {
        _site->SetActive(!built);
    }
    // The arrow goes at once rather than at the next look at the offers.
    if (built) {
        ShowOffer(false);
    }
    // The next LateUpdate counts this down to -1 and so asks the offers again without waiting out
    // the interval.
    _framesToLook = 0;
}

void RoomView::SetMarks(Engine::GameObject* offerArrow, Engine::GameObject* outline) {
    _arrow = offerArrow;
    _outline = outline;
    if (_arrow != nullptr) {
        // The resting position that the bob is added to. Adding to the current position instead
        // would let the arrow drift away.
        _arrowBase = _arrow->LocalPosition();
        _arrow->SetActive(_offered);
    }
    if (_outline != nullptr) {
        _outline->SetActive(_selected);
    }
}

void RoomView::SetSelected(bool selected) {
    _selected = selected;
    if (_outline != nullptr) {
        _outline->SetActive(selected);
    }
}

void RoomView::ShowOffer(bool shown) {
    _offered = shown;
    if (_arrow != nullptr && _arrow->ActiveSelf() != shown) {
        _arrow->SetActive(shown);
    }
}

void RoomView::LateUpdate() {
    // Money and prices move slowly: a few looks a second are enough, and cheap.
    if (--_framesToLook <= 0) {
        // At 60 frames a second this makes four looks a second.
        _framesToLook = 15;
        // Room id 0 counts as no room. The offers are asked last, only for an unbuilt room that
        // has both an id and offers.
        ShowOffer(!_built && _offers != nullptr && _roomId != 0 && _offers->CanBuyNow(_roomId));
    }
    if (_offered && _arrow != nullptr) {
        // A gentle bob, so the eye finds it.
        const float bob = 0.25f * std::sin(2.0f * std::numbers::pi_v<float> * 0.8f *
                                           float(Engine::Time::RealtimeSinceStartup()));
        _arrow->SetLocalPosition(_arrowBase + Engine::Vector3{0, 0, bob});
    }
}

// [SECTION] FigureView
void FigureView::Start() {
    _side = Engine::Random::Cosmetic().Range(-MaxSideOffset, MaxSideOffset);
}

void FigureView::OnEnable() {
    // The clock holds this pointer from here until OnDisable takes it back.
    Engine::PoseClock::Add(this);
}
void FigureView::OnDisable() {
    Engine::PoseClock::Remove(this);
}

void FigureView::LateUpdate() {
    if (!Engine::PoseClock::Live()) {
        _unposedSeconds += Engine::Time::DeltaTime(); // posed when a picture is drawn
        return;
    }
    PoseFor(Engine::Time::DeltaTime());
}

void FigureView::Pose() {
    // Catches up in one step on all frames since the last pose: ten frames of 0.02 s move the
    // figure up to 0.3 m sideways. The sum is then cleared so no time counts twice.
    PoseFor(_unposedSeconds);
    _unposedSeconds = 0;
}

void FigureView::PoseFor(double seconds) {
    if (_animator == nullptr) {
        return;
    }
    // Legs swing fore and aft, arms against them; at rest both settle under the body.
    const bool walking = _animator->Enabled() && _animator->GetBool(Engine::Animator::WalkId());
    // The model is a child of the walking root, which faces the way it goes: its x is sideways.
    const float target = walking ? _side : 0.0f;
    // Eases at a fixed speed: towards 0.45 with frames of 0.02 s it moves 0.03 m a frame and
    // arrives after about 0.3 s. The last step lands exactly on the target, which ends the easing.
    if (_sideNow != target) {
        const float step = 1.5f * float(seconds); // metres per second
        _sideNow =
            std::abs(target - _sideNow) <= step ? target : _sideNow + (target > _sideNow ? step : -step);
        Engine::Vector3 local = GetGameObject().LocalPosition();
        local.x = _sideNow;
        GetGameObject().SetLocalPosition(local);
    }
    // The phase counts in whole cycles, so 0.25 gives a swing of 1. At rest the swing is 0, which
    // brings every limb's z offset back to 0.
    const float swing = walking ? std::sin(2.0f * std::numbers::pi_v<float> * _animator->WalkPhase()) : 0.0f;
    for (std::size_t i = 0; i < _legs.size(); ++i) {
        Engine::Vector3 o = _legs[i]->Offset();
        // Even and odd legs move oppositely, and the arms below use the reverse signs. At swing 1,
        // leg 0 is at 0.28 and arm 0 at -0.2.
        o.z = (i % 2 == 0 ? 0.28f : -0.28f) * swing;
        _legs[i]->SetOffset(o);
    }
    for (std::size_t i = 0; i < _arms.size(); ++i) {
        Engine::Vector3 o = _arms[i]->Offset();
        o.z = (i % 2 == 0 ? -0.2f : 0.2f) * swing;
        _arms[i]->SetOffset(o);
    }
}

// [SECTION] DebugOverlay
void DebugOverlay::SetShown(bool shown) {
    _shown = shown;
    for (Engine::Renderer* r : _renderers) {
        r->SetVisible(shown);
    }
}

void DebugOverlay::Start() {
    // Add leaves a renderer's visibility alone, so the flag is applied here to those collected so
    // far.
    SetShown(_shown);
}

void DebugOverlay::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::F1)) {
        SetShown(!_shown);
    }
}

} // namespace Game::WorldView
