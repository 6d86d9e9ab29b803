/*
 * Offers several points as one: each request goes from point to point until one accepts, and
 * departures from the points come out through the group's own event. Init must run after
 * SetPoints, as it reaches just the points held then.
 */
#include "movement/Interactable/Common/InteractionPointGroup.h"

#include "framework/Extensions/ListExtension.h"

namespace Game::Interactable {

void InteractionPointGroup::Init() {
    // A second Init would subscribe again and report each departure twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    for (Common::InteractionPoint* point : _points) {
        point->Init(_time);
        point->VisitorLeft().Subscribe(this, &InteractionPointGroup::OnPointLeft);
    }
}

// The points live on objects of the same room and go in the same destruction; OnDestroy calls all
// come before anything is freed.
void InteractionPointGroup::OnDestroy() {
    if (_initialized) {
        for (Common::InteractionPoint* point : _points) {
            point->VisitorLeft().Unsubscribe(this, &InteractionPointGroup::OnPointLeft);
        }
    }
}

bool InteractionPointGroup::TryAddVisitor(Common::Visitor& visitor) {
    // Shuffles the stored list itself, so the order that loading and taking out follow changes
    // too.
    Vorn::Common::Extensions::ListExtension::Shuffle(_points);
    for (Common::InteractionPoint* point : _points) {
        if (point->TryAddVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool InteractionPointGroup::TryLoadVisitor(Common::Visitor& visitor) {
    for (Common::InteractionPoint* point : _points) {
        if (point->TryLoadVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool InteractionPointGroup::TryGetVisitor(Common::Visitor*& visitor) {
    for (Common::InteractionPoint* point : _points) {
        if (point->TryGetVisitor(visitor)) {
            return true;
        }
    }
    // Clears the caller's pointer, whatever the points left in it.
    visitor = nullptr;
    return false;
}

} // namespace Game::Interactable
