#pragma once
// The events every place of the world fires about its visitors (left, taken away, denied entry).

#include "framework/Events/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Delegates {

using VisitorLeft = Vorn::Event<Visitors::Common::Visitor&>;
using VisitorTakenAway = Vorn::Event<Visitors::Common::Visitor&>;
using VisitorDeniedEntry = Vorn::Event<Visitors::Common::Visitor&>;
using VisitorSink = Vorn::Sink<Visitors::Common::Visitor&>;

} // namespace Game::Delegates
