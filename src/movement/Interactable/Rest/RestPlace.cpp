/*
 * Offers a set of points as one. Adding and loading try the points in a freshly shuffled order
 * until one accepts, while taking out walks them in the order they currently have.
 */
#include "movement/Interactable/Rest/RestPlace.h"

#include "framework/Extensions/ListExtension.h"

namespace Game::Interactable::Rest {

bool RestPlace::TryAddVisitor(Common::Visitor& visitor) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    // The shuffle reorders the member list itself, so the last add or load also decides which
    // point TryGetVisitor looks at first.
    Vorn::Common::Extensions::ListExtension::Shuffle(_interactionPoints);
    for (Common::InteractionPoint* point : _interactionPoints) {
        // A point that refuses just passes the turn to the next, so false comes back when all of
        // them have refused.
        if (point->TryAddVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool RestPlace::TryLoadVisitor(Common::Visitor& visitor) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    Vorn::Common::Extensions::ListExtension::Shuffle(_interactionPoints);
    for (Common::InteractionPoint* point : _interactionPoints) {
        if (point->TryLoadVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool RestPlace::TryGetVisitor(Common::Visitor*& visitor) {
    visitor = nullptr;
    for (Common::InteractionPoint* point : _interactionPoints) {
        if (point->IsOpen() && point->IsBusy()) {
            return point->TryGetVisitor(visitor);
        }
    }
    return false;
}

} // namespace Game::Interactable::Rest
