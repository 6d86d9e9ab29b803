#pragma once
// EmptyGatheringPlace: a pass-through; a visitor added is handed on at once, where it stands.

#include "movement/Interactable/Gathering/GatheringPlace.h"

namespace Game::Interactable::Gathering {

class EmptyGatheringPlace final : public GatheringPlace {
public:
    int VisitorCount() const override { return _visitorCount; }
    bool TryAddVisitor(Visitor& visitor) override {
        FireVisitorLeft(visitor);
        return true;
    }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
    std::vector<Visitor*> GetVisitors() override { return {}; }
    std::vector<Visitor*> Visitors() const override { return {}; }

private:
    int _visitorCount = 0; // nothing changes it
};

} // namespace Game::Interactable::Gathering
