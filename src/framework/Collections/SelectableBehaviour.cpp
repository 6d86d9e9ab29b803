/*
 * Wires up selection forwarding at creation: a Selected event from an inner selectable calls
 * Select on the mediator or group that listens to it.
 */
#include "framework/Collections/SelectableBehaviour.h"

#include "engine/log/Log.h"

namespace Vorn::Common::Selectable {

void SelectableMediator::Awake() {
    if (_selectable == nullptr) {
        Engine::Log::Warning("SelectableMediator on '{}': no selectable set", Name());
        return;
    }
    // Forwarding to itself would never end: Select fires Selected, whose handler calls Select
    // again.
    if (_selectable == this) {
        Engine::Log::Error("SelectableMediator on '{}': cannot mediate itself", Name());
        return;
    }
    _connection = _selectable->Selected().Subscribe([this] { Select(); });
}

void SelectableGroup::Awake() {
    for (SelectableBehaviour* member : _selectableCollection) {
        if (member == nullptr) {
            Engine::Log::Warning("SelectableGroup on '{}': an empty member slot is skipped", Name());
            continue;
        }
        // Each listed slot gets its own subscription, so a member listed twice calls Select twice.
        _connections.emplace_back(member->Selected().Subscribe([this] { Select(); }));
    }
}

} // namespace Vorn::Common::Selectable
