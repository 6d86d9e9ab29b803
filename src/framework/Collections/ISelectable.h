#pragma once
// Something a tap can select.

#include "framework/Events/Event.h"

namespace Vorn::Common::Selectable {

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual Vorn::Sink<>& Selected() = 0;
    virtual void Select() = 0;
};

} // namespace Vorn::Common::Selectable
