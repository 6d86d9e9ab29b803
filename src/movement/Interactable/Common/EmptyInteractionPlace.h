#pragma once
// EmptyInteractionPlace: a place that never takes anyone; busy from Init on.

#include "movement/Interactable/Common/InteractionPlace.h"

namespace Game::Interactable::Common {

class EmptyInteractionPlace final : public InteractionPlace {
public:
    void Init(const InteractTimeValue&) override { SetIsBusy(true); }
    bool TryAddVisitor(Visitor&) override { return false; }
    bool TryLoadVisitor(Visitor&) override { return false; }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
};

} // namespace Game::Interactable::Common
