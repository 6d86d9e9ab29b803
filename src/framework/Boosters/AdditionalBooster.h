#pragma once

#include "framework/Boosters/FollowerBooster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

namespace Vorn::Boosters {

// source + a fixed addition, following the source. Starts active; ActiveChanged fires only on a
// real change. Disconnects when destroyed.
class AdditionalBooster : public FollowerBooster<double> {
public:
    AdditionalBooster(double additionalValue, Vorn::Common::Values::IValue<double>& originalValue);

private:
    void Recalculate();

    double _additionalValue;
    Vorn::Common::Values::IValue<double>* _originalValue;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
