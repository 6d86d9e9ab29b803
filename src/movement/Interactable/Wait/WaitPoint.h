#pragma once
// WaitPoint: a spot where a visitor stands, facing the spot's way, until it is taken out.

#include "movement/Interactable/Common/InteractionPoint.h"

namespace Game::Interactable::Wait {

using Visitor = Visitors::Common::Visitor;

class WaitPoint final : public Common::InteractionPoint {
public:
    // Opens the point; a wait point has no timer and never reads the time.
    void Init(const Common::InteractTimeValue& interactTime) override {
        _interactTime = &interactTime;
        SetIsOpen(true);
    }
    bool TryAddVisitor(Common::Visitor& visitor) override;
    bool TryLoadVisitor(Common::Visitor& visitor) override;
    bool TryGetVisitor(Common::Visitor*& visitor) override;

protected:
    void OnDestroy() override { _stopped.Disconnect(); }

private:
    const Common::InteractTimeValue* _interactTime = nullptr;
    Vorn::ScopedConnection _stopped;
};

} // namespace Game::Interactable::Wait
