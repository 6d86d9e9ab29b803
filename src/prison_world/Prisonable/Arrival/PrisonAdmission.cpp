/*
 * Keeps the number of prisoners in the admission room, mirrored into the prison state so that it
 * can be restored. A prisoner admitted or loaded adds one; a visitor leaving the room takes one
 * off and is handed to the prison, or destroyed when the prison does not take it. LoadVisitors
 * rebuilds the room's prisoners from the stored count.
 */
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"

#include "engine/log/Log.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/VisitorCreator.h"
#include "prison_world/Rooms/Room.h"
#include "world_state/Prison/PrisonState.h"

#include <algorithm>

namespace Game::GameWorld::Prisonable::Arrival {

void PrisonAdmission::SetVisitorCount(int count) {
    _visitorCount = count;
    if (_prisonState != nullptr) {
        _prisonState->AdmissionVisitorCount().Set(count);
    }
}

void PrisonAdmission::OnEnable() {
    // LoadVisitors calls this a second time, so a subscription already made is kept.
    if (_admissionsRoom != nullptr && !_roomLeft.IsConnected()) {
        _roomLeft =
            _admissionsRoom->VisitorLeft().Subscribe([this](Visitors::Common::Visitor& v) { OnRoomLeft(v); });
    }
}

void PrisonAdmission::LoadVisitors() {
    if (IsActiveAndEnabled()) {
        OnEnable(); // the room may have been set after the object woke
    }
    // Read before the reset below, which also writes 0 into the prison state.
    int saved = _prisonState != nullptr ? _prisonState->AdmissionVisitorCount().Value() : 0;
    SetVisitorCount(0);
    if (saved > MaxVisitors) {
        // The wait area holds no more: a larger count is a damaged or edited save.
        Engine::Log::Warning(
            "[Admission] The save holds {} prisoners in admission, more than its {} places; {} "
            "are loaded",
            saved, MaxVisitors, MaxVisitors);
        saved = MaxVisitors;
    }
    auto* creator = Visitors::PrisonerCreator::Instance();
    if (saved > 0 && (creator == nullptr || _admissionsRoom == nullptr)) {
        Engine::Log::Error(
            "[Admission] No prisoner creator or admission room; {} saved prisoners are dropped", saved);
        return;
    }
    for (int i = 0; i < saved; ++i) {
        Visitors::Detainable::Prisoner* prisoner = creator->Get();
        if (prisoner == nullptr) {
            return;
        }
        if (!_admissionsRoom->TryLoadVisitor(*prisoner)) {
            prisoner->Destroy(); // the rest are dropped; the saved count becomes what was loaded
            return;
        }
        // Counting one by one keeps the number right on an early return: with 5 saved and the
        // fourth refused, 3 remain.
        SetVisitorCount(_visitorCount + 1);
    }
}

int PrisonAdmission::GetFreePlaces() const {
    // Only places the prison can fill: a block opened inside a closed sector adds none.
    const int free = _prison != nullptr ? _prison->GetFreePlaces()
                                        : (_prisonState != nullptr ? _prisonState->GetFreePlaces() : 0);
    // Prisoners waiting here each reserve a prison place: 5 free with 3 waiting leaves 2, while 2
    // free with 3 waiting is held at 0. The wait area's own remaining space then caps the result.
    const int afterAdmitted = std::max(0, free - _visitorCount);
    return std::min(afterAdmitted, MaxVisitors - _visitorCount);
}

bool PrisonAdmission::TryAddVisitor(Visitors::Common::Visitor& visitor) {
    // The room is asked last, so it takes nobody in when there is no place for them.
    if (GetFreePlaces() <= 0 || _admissionsRoom == nullptr || !_admissionsRoom->TryAddVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(_visitorCount + 1);
    return true;
}

void PrisonAdmission::OnRoomLeft(Visitors::Common::Visitor& visitor) {
    // Lowered before the handover, so a prisoner is not counted both as waiting here and as placed
    // in the prison.
    SetVisitorCount(_visitorCount - 1);
    auto* prisoner = dynamic_cast<Visitors::Detainable::Prisoner*>(&visitor);
    if (prisoner == nullptr || _prison == nullptr || !_prison->TryAddPrisoner(*prisoner)) {
        visitor.Destroy();
    }
}

} // namespace Game::GameWorld::Prisonable::Arrival
