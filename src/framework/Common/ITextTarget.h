#pragma once

#include <string>

namespace Vorn::Common {

// Where a framework display writes its text (the UI's localized text field implements it), so
// the framework needs nothing from the UI layer.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace Vorn::Common
