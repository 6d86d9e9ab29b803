#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common {

class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual Vorn::Sink<>& Completed() = 0;
};

// The form whose event carries what completed (C++ cannot overload a class name on arity).
template <class T> class ICompletableOf {
public:
    virtual ~ICompletableOf() = default;
    virtual Vorn::Sink<T>& Completed() = 0;
};

} // namespace Vorn::Common
