#pragma once

#include "framework/Common/IAdditive.h"
#include "framework/Events/Event.h"
#include "framework/Values/ISettable.h"

namespace Vorn::Common::Currency {

// An amount that is earned and spent. Spending is all-or-nothing: a refused TrySpend changes
// nothing, fires FailedSpend(missing amount) and returns false.
template <class T>
class ICurrency : public Vorn::Common::Values::ISettable<T>, public Vorn::Common::IAdditive<T> {
public:
    virtual Vorn::Sink<T>& FailedSpend() = 0;
    // Adds and fires ValueChanged only (no Added).
    virtual void AddSilent(T value) = 0;
    virtual bool TrySpend(T value) = 0;
    // Whether TrySpend would succeed, without side effects.
    virtual bool CheckSpend(T value) const = 0;
};

// The error a negative amount given to Add/AddSilent of an int or double currency carries.
inline constexpr const char* NegativeAmountMessage = "The value cannot be less than zero";

} // namespace Vorn::Common::Currency
