#pragma once
// Localized strings for code outside a text component (notifications, window titles built in code).
//
// Supports: LocalizedValue (a key; Value follows the language, Changed fires after each evaluation) and
// FormattedLocalizedValue (a format key plus values filled by TextFormat). Both subscribe to the
// localization that exists when they are made and let go when destroyed (also when the localization
// went first).
// Does not support: copying (each holds its own subscription).

#include "framework/Events/Event.h"
#include "ui/Localization/TextFormat.h"

#include <string>
#include <vector>

namespace Game::UI {

class Localization;

class LocalizedValue {
public:
    explicit LocalizedValue(std::string key);
    LocalizedValue(const LocalizedValue&) = delete;
    LocalizedValue& operator=(const LocalizedValue&) = delete;

    Vorn::Sink<>& Changed() { return _changed; }
    const std::string& Value() const { return _value; }
    const std::string& Key() const { return _key; }

private:
    void Evaluate(Localization& localization);

    Vorn::Event<> _changed;
    std::string _value;
    const std::string _key;
    Vorn::ScopedConnection _languageChanged;
};

class FormattedLocalizedValue {
public:
    FormattedLocalizedValue();
    explicit FormattedLocalizedValue(std::string key);
    FormattedLocalizedValue(const FormattedLocalizedValue&) = delete;
    FormattedLocalizedValue& operator=(const FormattedLocalizedValue&) = delete;

    void SetKey(std::string key);
    void SetValue(FormatArg value);
    void SetValues(std::vector<FormatArg> values);
    const std::string& Value() const { return _value; }

private:
    void Evaluate();

    std::string _value;
    std::string _keyLocalization;
    std::string _text;
    std::vector<FormatArg> _values;
    bool _hasValues = false;
    Localization* _localization = nullptr;
    Vorn::ScopedConnection _languageChanged;
};

} // namespace Game::UI
