#pragma once

#include "framework/Boosters/Booster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Increments/IIncrement.h"

namespace Vorn::Boosters {

// A Booster whose value follows a double increment (so its level). Disconnects when destroyed.
class IncrementalBooster : public Booster {
public:
    IncrementalBooster(Vorn::Common::Increments::IIncrement<double>& increment, bool isActive);

    Vorn::Common::Increments::IIncrement<double>& Increment() const { return *_increment; }

private:
    Vorn::Common::Increments::IIncrement<double>* _increment;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
