#pragma once
// A condition that holds while a value has reached its target: CorrectChanged on a change of that,
// ProgressChanged(target, value) on every evaluation; switched off it stops following the value.

#include "framework/Conditions/ICondition.h"
#include "framework/Events/Event.h"

#include <cstdint>

namespace Vorn::Common::Values {
template <class T> class IValue;
}

namespace Vorn::Purchased {

class TargetIntValueCondition final : public Vorn::Common::ICondition {
public:
    TargetIntValueCondition(Vorn::Common::Values::IValue<std::int32_t>& value, std::int32_t target);

    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    Vorn::Sink<std::int32_t, std::int32_t>& ProgressChanged() { return _progressChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    void SetActive(bool isActive) override;
    void SetTarget(std::int32_t target);
    std::int32_t Target() const { return _target; }
    const Vorn::Common::Values::IValue<std::int32_t>& Value() const { return _value; }

private:
    void Evaluate();

    Vorn::Event<bool> _correctChanged;
    Vorn::Event<std::int32_t, std::int32_t> _progressChanged;
    bool _isCorrect = false;
    Vorn::Common::Values::IValue<std::int32_t>& _value;
    std::int32_t _target;
    bool _isActive = true;
    Vorn::ScopedConnection _connection;
};

} // namespace Vorn::Purchased
