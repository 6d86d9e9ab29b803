#pragma once

#include "framework/Boosters/FollowerBooster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

namespace Vorn::Boosters {

// 1 - source, following the source; 0.0001 when that is 0 or less, so the factor never reaches
// zero. Starts active; ActiveChanged fires only on a real change. Disconnects when destroyed.
class ReverseBooster : public FollowerBooster<double> {
public:
    static constexpr double Minimum = 0.0001;

    explicit ReverseBooster(Vorn::Common::Values::IValue<double>& originalValue);

private:
    void Recalculate();

    static constexpr double BaseValue = 1.0;

    Vorn::Common::Values::IValue<double>* _originalValue;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
