#pragma once
// The place protocol: every place that holds visitors accepts, places and gives them back this way.

#include "movement/Delegates/VisitorDelegates.h"

namespace Game::Visitors {

class IVisitorAdditive {
public:
    virtual ~IVisitorAdditive() = default;
    // Accept and make the visitor walk here; false leaves the visitor untouched.
    virtual bool TryAddVisitor(Common::Visitor& visitor) = 0;
    // Accept and put the visitor here at once (the world being rebuilt at start).
    virtual bool TryLoadVisitor(Common::Visitor& visitor) = 0;
    // Take one visitor out; it stops where it stands and the place forgets it.
    virtual bool TryGetVisitor(Common::Visitor*& visitor) = 0;
    virtual Delegates::VisitorSink& VisitorLeft() = 0;
    virtual Delegates::VisitorSink& VisitorTakenAway() = 0;
};

} // namespace Game::Visitors
