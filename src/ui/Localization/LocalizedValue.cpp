/*
 * Keeps finished texts that follow the current language: one type holds a key's translation, the
 * other a translated format filled with values. Both cache the result, so reading it needs no
 * lookup, and a language change computes it again.
 */
#include "ui/Localization/LocalizedValue.h"

#include "ui/Localization/Localization.h"

namespace Game::UI {

LocalizedValue::LocalizedValue(std::string key) : _key(std::move(key)) {
    if (Localization* localization = Localization::Instance()) {
        _languageChanged =
            localization->LanguageChanged().Subscribe([this](Localization& l) { Evaluate(l); });
        // Evaluated at once, so the value is filled before any language change; without a
        // localization it stays empty.
        Evaluate(*localization);
    }
}

void LocalizedValue::Evaluate(Localization& localization) {
    _value = localization.GetValue(_key);
    _changed.Invoke();
}

FormattedLocalizedValue::FormattedLocalizedValue() : _localization(Localization::Instance()) {
    if (_localization != nullptr) {
        _languageChanged = _localization->LanguageChanged().Subscribe([this](Localization&) { Evaluate(); });
    }
}

FormattedLocalizedValue::FormattedLocalizedValue(std::string key) : FormattedLocalizedValue() {
    SetKey(std::move(key));
}

void FormattedLocalizedValue::SetKey(std::string key) {
    _keyLocalization = std::move(key);
    Evaluate();
}

void FormattedLocalizedValue::SetValue(FormatArg value) {
    SetValues({std::move(value)});
}

void FormattedLocalizedValue::SetValues(std::vector<FormatArg> values) {
    _values = std::move(values);
    _hasValues = true;
    // Refills the format cached by Evaluate, so new values need no lookup and still work once the
    // localization is gone.
    _value = TextFormat::Format(_text, _values);
}

void FormattedLocalizedValue::Evaluate() {
    // The localization may be gone (its scene ended) while this value lives on: keep the last text.
    if (_languageChanged.IsConnected() && _localization != nullptr) {
        _text = _localization->GetValue(_keyLocalization);
    }
    // Until values are set, the markers stay visible; an empty list counts as set.
    _value = _hasValues ? TextFormat::Format(_text, _values) : _text;
}

} // namespace Game::UI
