#pragma once

#include "framework/Events/Event.h"
#include "framework/Increments/IUpgradable.h"
#include "framework/Values/IntValue.h"

#include <cstdint>

namespace Vorn::Common::Upgrade {

// The level of an upgradable thing. Set cuts at the maximum (no lower bound) and fires on every
// call, also when the level is unchanged; Worsen stops at 0. A start level above the maximum is
// cut to it.
class Level : public IUpgradable {
public:
    Level(std::int32_t value, std::int32_t maxValue);

    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    std::int32_t Value() const override { return _value; }
    Vorn::Common::Values::IntValue& MaxValue() override { return _maxValue; }
    const Vorn::Common::Values::IntValue& MaxValue() const override { return _maxValue; }

    void Set(std::int32_t value) override;
    // Set(level + value).
    void Upgrade(std::int32_t value) override;
    void Worsen(std::int32_t value) override;
    bool IsMax() const override { return _value == _maxValue.Value(); }

private:
    Vorn::Event<std::int32_t> _valueChanged;
    std::int32_t _value = 0;
    Vorn::Common::Values::IntValue _maxValue;
};

} // namespace Vorn::Common::Upgrade
