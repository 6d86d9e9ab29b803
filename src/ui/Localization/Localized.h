#pragma once
// The text components that show a key of the language files and re-render on every language change.
//
// Supports:
//  - Localized: the family's operations (Color, SetValue of a string or a number);
//  - LocalizedTmp: shows the value of one key;
//  - FormattedLocalizedTmp: shows a format key filled with values (SetKey with or without a re-render;
//    values set before the component was created are shown at its first render);
//  - the text they write: an ILocalizedText on the same object (the interface's text widgets), else the
//    object's world label (room names, building sites, countdowns), found on first use;
//  - a subscription to the localization's LanguageChanged from creation to destruction.
// Does not support: a text on another object, rich-text tags inside values (they are shown as written).

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "framework/Events/Event.h"
#include "ui/Localization/TextFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class LabelRenderer;
}

namespace Game::UI {

class Localization;

// What a localized component writes into; text widgets implement it.
class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;
    virtual void SetText(std::string text) = 0;
    virtual Engine::Color TextColor() const = 0;
    virtual void SetTextColor(Engine::Color color) = 0;
};

class Localized : public Engine::Behaviour {
public:
    Engine::Color Color() const;
    void SetColor(Engine::Color color);
    virtual void SetValue(const std::string& value) = 0;
    virtual void SetValue(std::int32_t value) = 0;
    virtual void SetValue(std::int64_t value) = 0;
    virtual void SetValue(float value) = 0;
    virtual void SetValue(double value) = 0;

    // The text as last written (for tests and --dump-ui).
    const std::string& Text() const { return _shown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Render() = 0;
    void Write(std::string text);
    Localization* CurrentLocalization() const;

private:
    bool FindText();

    ILocalizedText* _text = nullptr;
    Engine::LabelRenderer* _label = nullptr;
    bool _searched = false;
    std::string _shown;
    Vorn::ScopedConnection _languageChanged;
};

class LocalizedTmp final : public Localized {
public:
    LocalizedTmp() = default;
    explicit LocalizedTmp(std::string key) : _key(std::move(key)) {}
    const std::string& Key() const { return _key; }

    void SetValue(const std::string& value) override;
    void SetValue(std::int32_t value) override { SetValue(TextFormat::NumberText(std::int64_t{value})); }
    void SetValue(std::int64_t value) override { SetValue(TextFormat::NumberText(value)); }
    void SetValue(float value) override { SetValue(TextFormat::NumberText(double{value})); }
    void SetValue(double value) override { SetValue(TextFormat::NumberText(value)); }

protected:
    void Render() override;

private:
    std::string _key;
};

class FormattedLocalizedTmp final : public Localized {
public:
    FormattedLocalizedTmp() = default;
    explicit FormattedLocalizedTmp(std::string formatKey) : _keyLocalization(std::move(formatKey)) {}

    void SetKey(std::string key) { SetKey(std::move(key), true); }
    // Without reset the key and its format are stored and shown at the next SetValue.
    void SetKey(std::string key, bool reset);
    void SetValue(const std::string& value) override { SetValues({FormatArg{value}}); }
    void SetValue(std::int32_t value) override { SetValues({FormatArg{std::int64_t{value}}}); }
    void SetValue(std::int64_t value) override { SetValues({FormatArg{value}}); }
    void SetValue(float value) override { SetValues({FormatArg{double{value}}}); }
    void SetValue(double value) override { SetValues({FormatArg{value}}); }
    void SetValue(FormatArg value1, FormatArg value2) { SetValues({std::move(value1), std::move(value2)}); }
    void SetValue(FormatArg value1, FormatArg value2, FormatArg value3) {
        SetValues({std::move(value1), std::move(value2), std::move(value3)});
    }
    void SetValues(std::vector<FormatArg> values);

protected:
    void Render() override;

private:
    std::string _keyLocalization;
    std::string _text;
    std::vector<FormatArg> _values;
    bool _hasValues = false;
    bool _rendered = false;
};

} // namespace Game::UI
