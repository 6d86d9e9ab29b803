#pragma once
// InspectionPlace: a piece's points offered as one unit; a visitor takes the first free point in
// order. Busy when no point is free; closed places refuse everyone.

#include "movement/Interactable/Common/InteractionPlace.h"

#include <vector>

namespace Game::Interactable::Inspection {

class InspectionPlace : public Common::InteractionPlace {
public:
    void SetPoints(std::vector<Common::InteractionPoint*> points) { _interactionPoints = std::move(points); }
    const std::vector<Common::InteractionPoint*>& Points() const { return _interactionPoints; }

    void Init(const Common::InteractTimeValue& interactionTime) override;
    bool TryAddVisitor(Common::Visitor& visitor) override;
    bool TryLoadVisitor(Common::Visitor& visitor) override;
    bool TryGetVisitor(Common::Visitor*& visitor) override;
    bool IsAvailablePlace() const { return IsOpen() && !IsBusy(); }

protected:
    void OnDestroy() override;
    void UpdateBusy();
    void Disconnect();

    std::vector<Common::InteractionPoint*> _interactionPoints;

private:
    void OnPointBusy(bool) { UpdateBusy(); }
    void OnPointLeft(Common::Visitor& visitor) { OnVisitorLeft(visitor); }
    bool _initialized = false;
};

} // namespace Game::Interactable::Inspection
