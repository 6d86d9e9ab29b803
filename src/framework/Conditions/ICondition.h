#pragma once
// A rule that reports whether something is allowed, and tells when that changes.

#include "framework/Events/Event.h"

namespace Vorn::Common {

class ICondition {
public:
    virtual ~ICondition() = default;
    // Fires only on a real change, with the new answer.
    virtual Vorn::Sink<bool>& CorrectChanged() = 0;
    virtual bool IsCorrect() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace Vorn::Common
