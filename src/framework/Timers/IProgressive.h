#pragma once
// What a timer display drives: a bar that shows a fraction (the UI's progress bars implement it).

#include <string>

namespace Vorn::Time::Timer {

class IProgressive {
public:
    virtual ~IProgressive() = default;
    virtual void SetValue(double value) = 0;   // 0..1, may animate
    virtual void ResetValue(double value) = 0; // 0..1, at once
};

// What a time display writes into (the UI's localized text fields implement it).
class ITextField {
public:
    virtual ~ITextField() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace Vorn::Time::Timer
