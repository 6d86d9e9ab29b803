#pragma once

#include "framework/Values/ISettable.h"
#include "framework/Values/IntValue.h"

#include <cstdint>

namespace Vorn::Common::Upgrade {

// A level that can be raised up to a maximum and lowered.
class IUpgradable : public Vorn::Common::Values::ISettable<std::int32_t> {
public:
    virtual Vorn::Common::Values::IntValue& MaxValue() = 0;
    virtual const Vorn::Common::Values::IntValue& MaxValue() const = 0;
    virtual void Upgrade(std::int32_t value) = 0;
    virtual void Worsen(std::int32_t value) = 0;
    virtual bool IsMax() const = 0;
};

} // namespace Vorn::Common::Upgrade
