#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common {

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual Vorn::Sink<bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

// The form whose event also names what opened (C++ cannot overload a class name on arity).
template <class T> class IOpenableOf {
public:
    virtual ~IOpenableOf() = default;
    virtual Vorn::Sink<T, bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace Vorn::Common
