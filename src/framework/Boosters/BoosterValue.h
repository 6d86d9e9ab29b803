#pragma once

#include "framework/Boosters/Booster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

namespace Vorn::Boosters {

// A Booster whose value follows a double source (every change fires). Disconnects when destroyed.
class BoosterValue : public Booster {
public:
    BoosterValue(Vorn::Common::Values::IValue<double>& baseValue, bool isActive);

private:
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
