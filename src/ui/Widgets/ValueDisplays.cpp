/*
 * Connects displays to a source while they are enabled: OnEnable writes the current value first,
 * then subscribes, so nothing has to change before the text or bar is right. Init on a disabled
 * display only stores the source, and the next OnEnable picks it up.
 */
#include "ui/Widgets/ValueDisplays.h"

#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Timers/IProgressive.h"
#include "framework/Timers/ITimer.h"
#include "framework/Values/IValue.h"
#include "ui/Localization/Localized.h"

#include <cstdlib>

namespace Vorn::UI {

void DoubleValueDisplay::Init(Vorn::Common::Values::IValue<double>* valueObserver) {
    _valueObserver = valueObserver;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void DoubleValueDisplay::OnEnable() {
    if (_valueObserver == nullptr) {
        return;
    }
    Show(_valueObserver->Value());
    _connection = _valueObserver->ValueChanged().Subscribe([this](double v) { Show(v); });
}

void DoubleValueDisplay::Show(double value) {
    if (_tmpValue != nullptr) {
        _tmpValue->SetText(Vorn::ScientificNotation::ToScnString(value, _rountToUp));
    }
}

std::string IntValueDisplay::Format(std::int32_t value) {
    if (value == 0) {
        return "0";
    }
    // Widened first, because the absolute value of the smallest int32 doesn't fit in int32.
    const std::int64_t wide = value;
    std::string digits = std::to_string(std::llabs(wide));
    std::string out;
    // The leading group takes the leftover digits: 1234567 has 7, so first is 1 and the groups are
    // 1, 234, 567; 123456 starts with a full group of 3.
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += "\u00A0"; // the ru-RU group separator
        out += digits.substr(i, 3);
    }
    if (wide < 0) {
        out.insert(out.begin(), '-');
    }
    return out;
}

void IntValueDisplay::Init(Vorn::Common::Values::IValue<std::int32_t>* valueObserver) {
    _valueObserver = valueObserver;
    // OnEnable returns early on a null source, so the old subscription must be dropped here.
    _connection.Disconnect();
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void IntValueDisplay::OnEnable() {
    if (_valueObserver == nullptr) {
        return;
    }
    auto show = [this](std::int32_t v) {
        if (_tmpValue != nullptr) {
            _tmpValue->SetText(Format(v));
        }
    };
    show(_valueObserver->Value());
    _connection = _valueObserver->ValueChanged().Subscribe(show);
}

void ProgressBarDisplay::OnEnable() {
    if (_timer == nullptr || _progressBar == nullptr) {
        return;
    }
    _progressBar->SetValue(_timer->GetProgress());
    // Progress is read from the timer again; the tick's own argument is unused.
    _connection = _timer->Tick().Subscribe([this](double) { _progressBar->SetValue(_timer->GetProgress()); });
}

} // namespace Vorn::UI
