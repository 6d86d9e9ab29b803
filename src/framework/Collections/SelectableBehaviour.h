#pragma once
// Selection plumbing of tappable scene objects.
//
// Supports: SelectableBehaviour (Select fires Selected); SelectableMediator (selecting its designer-set
// inner selectable selects it too); SelectableGroup (selecting any member selects the group; derived
// groups decide what that means and fire Selected/Deselected through OnSelected/OnDeselected).
// Subscriptions are made when the object is created and end when it is destroyed, whichever of the
// two sides goes first.
// Does not support: selection cycles (a mediator given itself is refused, logged).

#include "engine/core/Behaviour.h"
#include "framework/Collections/ISelectable.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Vorn::Common::Selectable {

class SelectableBehaviour : public Engine::Behaviour, public ISelectable {
public:
    Vorn::Sink<>& Selected() override { return _selected; }
    void Select() override { _selected.Invoke(); }

private:
    Vorn::Event<> _selected;
};

class SelectableMediator : public SelectableBehaviour {
public:
    void SetSelectable(SelectableBehaviour* selectable) { _selectable = selectable; } // before creation

protected:
    void Awake() override;
    void OnDestroy() override { _connection.Disconnect(); }

private:
    SelectableBehaviour* _selectable = nullptr;
    Vorn::ScopedConnection _connection;
};

class SelectableGroup : public Engine::Behaviour {
public:
    Vorn::Sink<>& Selected() { return _selected; }
    Vorn::Sink<>& Deselected() { return _deselected; }
    void SetSelectableCollection(std::vector<SelectableBehaviour*> collection) { // before creation
        _selectableCollection = std::move(collection);
    }
    virtual void Select() = 0;

protected:
    // Derived groups that add creation work call this first.
    void Awake() override;
    void OnDestroy() override { _connections.clear(); }
    void OnSelected() { _selected.Invoke(); }
    void OnDeselected() { _deselected.Invoke(); }

    std::vector<SelectableBehaviour*> _selectableCollection;

private:
    Vorn::Event<> _selected;
    Vorn::Event<> _deselected;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Vorn::Common::Selectable
