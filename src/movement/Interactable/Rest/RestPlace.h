#pragma once
// RestPlace: rest points offered as one unit; a visitor takes a random free point.

#include "movement/Interactable/Inspection/InspectionPlace.h"

namespace Game::Interactable::Rest {

class RestPlace final : public Inspection::InspectionPlace {
public:
    bool TryAddVisitor(Common::Visitor& visitor) override;
    bool TryLoadVisitor(Common::Visitor& visitor) override;
    // Asks only the first point that is open and busy.
    bool TryGetVisitor(Common::Visitor*& visitor) override;
};

} // namespace Game::Interactable::Rest
