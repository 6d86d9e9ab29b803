/*
 * Compares a followed value with a target and reports both the result and the progress through
 * Evaluate.
 */
#include "ui/Widgets/TargetIntValueCondition.h"

#include "framework/Values/IValue.h"

namespace Vorn::Purchased {

TargetIntValueCondition::TargetIntValueCondition(Vorn::Common::Values::IValue<std::int32_t>& value,
                                                 std::int32_t target)
    : _value(value), _target(target) {
    _connection = _value.ValueChanged().Subscribe([this](std::int32_t) { Evaluate(); });
    // Set beforehand so that the first Evaluate sees no change and leaves CorrectChanged silent.
    _isCorrect = _value.Value() >= _target;
    Evaluate();
}

void TargetIntValueCondition::SetActive(bool isActive) {
    _isActive = isActive;
    _connection.Disconnect();
    if (isActive) {
        _connection = _value.ValueChanged().Subscribe([this](std::int32_t) { Evaluate(); });
    }
    // Evaluates once even when switched off, so the result is current before it stops following.
    Evaluate();
}

void TargetIntValueCondition::SetTarget(std::int32_t target) {
    _target = target;
    Evaluate();
}

void TargetIntValueCondition::Evaluate() {
    // Reaching the target exactly counts: 10 of 10 is correct, 9 is not.
    const bool correct = _value.Value() >= _target;
    if (correct != _isCorrect) {
        _isCorrect = correct;
        _correctChanged.Invoke(correct);
    }
    _progressChanged.Invoke(_target, _value.Value());
}

} // namespace Vorn::Purchased
