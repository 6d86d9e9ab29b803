#pragma once
// RoomContentEntitie: one piece of a room's furniture. Its improved state decides whether it is bought
// (open) and how long a use lasts; its interaction place is where visitors use it. Buying the piece
// opens the place; an upgrade that changes the interaction time takes effect with the next use.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Interactable::Common {
class InteractionPlace;
}

namespace Game::GameWorld::Rooms::Content {

class RoomContentEntitie final : public Engine::Behaviour {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    Interactable::Common::InteractionPlace* InteractionPlace() const { return _interactionPlace; }
    void SetInteractionPlace(Interactable::Common::InteractionPlace* place) { _interactionPlace = place; }

    Vorn::Sink<bool>& OpenChanged() { return _openChanged; }
    bool IsOpen() const { return _isOpen; }
    Improved::ImprovedState* ImprovedState() const { return _improvedState; }

    // The state must outlive the piece (it lives in the game state for the whole run).
    void Init(Improved::ImprovedState& improvedState);

protected:
    void OnDestroy() override;

private:
    void OnStateOpenChanged(bool isOpen);
    void SetIsOpen(bool isOpen);

    int _id = 0;
    Interactable::Common::InteractionPlace* _interactionPlace = nullptr;
    Improved::ImprovedState* _improvedState = nullptr;
    Vorn::Event<bool> _openChanged;
    bool _isOpen = false;
    Vorn::ScopedConnection _stateOpenChanged;
};

} // namespace Game::GameWorld::Rooms::Content
