#pragma once
// The condition that always holds (for things with no requirement); it never fires.

#include "framework/Conditions/ICondition.h"

namespace Vorn::Common::Conditions {

class EmptyCondition final : public ICondition {
public:
    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return true; }
    void SetActive(bool) override {}

private:
    Vorn::Event<bool> _correctChanged;
};

} // namespace Vorn::Common::Conditions
