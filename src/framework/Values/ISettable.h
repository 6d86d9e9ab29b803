/*
 * Adds writing to the observable value, so holders of this interface can set it.
 */
#pragma once

#include "framework/Values/IValue.h"

namespace Vorn::Common::Values {

template <class T> class ISettable : public IValue<T> {
public:
    virtual void Set(T value) = 0;
};

} // namespace Vorn::Common::Values
