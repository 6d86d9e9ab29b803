/*
 * Presents several areas as one. Adding and loading shuffle the shared list in place, and calls
 * walk it in its current order, so the area asked first can change with each arrival. The areas
 * are held by plain pointers and must still exist when SetAreas replaces them or OnDestroy
 * unsubscribes.
 */
#include "movement/Interactable/Wait/WaitAreaGroup.h"

#include "framework/Extensions/ListExtension.h"

namespace Game::Interactable::Wait {

// A member's timed release is the group's too, so a room listening to the group hears it.
void WaitAreaGroup::SetAreas(std::vector<WaitAreaBehaviour*> areas) {
    // Old members are released before the list is replaced, so a dropped area stops reporting here
    // and one that stays is not subscribed twice.
    for (WaitAreaBehaviour* area : _areas) {
        area->VisitorLeft().Unsubscribe(this, &WaitAreaGroup::OnMemberLeft);
    }
    _areas = std::move(areas);
    for (WaitAreaBehaviour* area : _areas) {
        area->VisitorLeft().Subscribe(this, &WaitAreaGroup::OnMemberLeft);
    }
}

void WaitAreaGroup::OnDestroy() {
    for (WaitAreaBehaviour* area : _areas) {
        area->VisitorLeft().Unsubscribe(this, &WaitAreaGroup::OnMemberLeft);
    }
    _areas.clear();
}

bool WaitAreaGroup::IsFull() const {
    for (const WaitAreaBehaviour* area : _areas) {
        if (!area->IsFull()) {
            return false;
        }
    }
    // A group with no areas counts as full, which agrees with TryAddVisitor returning false for
    // it.
    return true;
}

bool WaitAreaGroup::TryAddVisitor(Visitor& visitor) {
    Vorn::Common::Extensions::ListExtension::Shuffle(_areas);
    for (WaitAreaBehaviour* area : _areas) {
        if (area->TryAddVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool WaitAreaGroup::TryLoadVisitor(Visitor& visitor) {
    Vorn::Common::Extensions::ListExtension::Shuffle(_areas);
    for (WaitAreaBehaviour* area : _areas) {
        if (area->TryLoadVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool WaitAreaGroup::TryGetNextVisitor(Visitor*& visitor) {
    for (WaitAreaBehaviour* area : _areas) {
        // First in, first out holds within one area, not across the group.
        if (area->TryGetNextVisitor(visitor)) {
            return true;
        }
    }
    // With no members nothing has written the result, so it is cleared here.
    visitor = nullptr;
    return false;
}

bool WaitAreaGroup::TryGetVisitor(Visitor*& visitor) {
    for (WaitAreaBehaviour* area : _areas) {
        if (area->TryGetVisitor(visitor)) {
            return true;
        }
    }
    visitor = nullptr;
    return false;
}

} // namespace Game::Interactable::Wait
