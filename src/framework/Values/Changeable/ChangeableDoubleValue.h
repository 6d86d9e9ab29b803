#pragma once

#include "framework/Values/ValueChangedDelegate.h"
#include "framework/Values/VariableDoubleValue.h"

namespace Vorn::Common::Values::Changeable {

// A VariableDoubleValue that also reports each change as (last, current): ValueChanged(current)
// first, then Changed(last, current). Swapping the source reports the step to the new source.
template <class T> class ChangeableDoubleValue : public VariableDoubleValue<T> {
public:
    explicit ChangeableDoubleValue(T& baseValue)
        : VariableDoubleValue<T>(baseValue), _lastValue(baseValue.Value()) {}

    Vorn::Delegates::ValueChangedSink& Changed() { return _changed; }

protected:
    void BaseValueOnValueChanged(double value) override {
        const double last = _lastValue;
        _lastValue = value;
        VariableDoubleValue<T>::BaseValueOnValueChanged(value);
        _changed.Invoke(last, value);
    }

private:
    Vorn::Delegates::ValueChanged _changed;
    double _lastValue = 0.0;
};

} // namespace Vorn::Common::Values::Changeable
