// Index (grep "\[SECTION\]"):
//   Localized
//   LocalizedTmp
//   FormattedLocalizedTmp

#include "ui/Localization/Localized.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "ui/Localization/Localization.h"

namespace Game::UI {

// [SECTION] Localized

void Localized::Awake() {
    // Without a localization at this moment nothing is subscribed, and later renders do nothing.
    if (Localization* localization = Localization::Instance()) {
        _languageChanged = localization->LanguageChanged().Subscribe([this](Localization&) { Render(); });
        Render();
    }
}

void Localized::OnDestroy() {
    _languageChanged.Disconnect();
}

// The connection doubles as the sign of life: before Awake and after OnDestroy this gives null, so
// a Render called by a setter does nothing and the stored key or values wait for Awake.
Localization* Localized::CurrentLocalization() const {
    return _languageChanged.IsConnected() ? Localization::Instance() : nullptr;
}

// Searches once and remembers a failure too, so a text component added after the first use is not
// found.
bool Localized::FindText() {
    if (!_searched) {
        _searched = true;
        _text = GetGameObject().GetComponent<ILocalizedText>();
        if (_text == nullptr) {
            _label = GetGameObject().GetComponent<Engine::LabelRenderer>();
        }
    }
    return _text != nullptr || _label != nullptr;
}

void Localized::Write(std::string text) {
    if (FindText()) {
        if (_text != nullptr) {
            _text->SetText(text);
        } else {
            _label->SetText(text);
        }
    }
    // Recorded even when there is no component to write to. The move must stay last, as the writes
    // above still need the text.
    _shown = std::move(text);
}

Engine::Color Localized::Color() const {
    // The lookup only fills the cached pointers, which is why a const method may trigger it.
    if (const_cast<Localized*>(this)->FindText()) {
        return _text != nullptr ? _text->TextColor() : _label->TextColor();
    }
    return {};
}

void Localized::SetColor(Engine::Color color) {
    if (FindText()) {
        if (_text != nullptr) {
            _text->SetTextColor(color);
        } else {
            _label->SetColor(color);
        }
    }
}

// [SECTION] LocalizedTmp

void LocalizedTmp::SetValue(const std::string& value) {
    _key = value;
    Render();
}

void LocalizedTmp::Render() {
    if (Localization* localization = CurrentLocalization()) {
        Write(localization->GetValue(_key));
    }
}

// [SECTION] FormattedLocalizedTmp

void FormattedLocalizedTmp::SetKey(std::string key, bool reset) {
    _keyLocalization = std::move(key);
    if (reset) {
        Render();
        return;
    }
    // The shown text stays as it is; only the format is swapped for the next SetValues. Before
    // Awake this is skipped, and Render fetches the format later.
    if (Localization* localization = CurrentLocalization()) {
        _text = localization->GetValue(_keyLocalization);
    }
}

void FormattedLocalizedTmp::SetValues(std::vector<FormatArg> values) {
    _values = std::move(values);
    _hasValues = true;
    // Before the first render the format has not been looked up, so the values are only kept.
    if (_rendered) {
        Write(TextFormat::Format(_text, _values));
    }
}

void FormattedLocalizedTmp::Render() {
    Localization* localization = CurrentLocalization();
    if (localization == nullptr) {
        return;
    }
    _rendered = true;
    _text = localization->GetValue(_keyLocalization);
    // Without values the format is shown raw, placeholders included. With "{0}/{1}" and the values
    // 3 and 5 it reads "3/5".
    Write(_hasValues ? TextFormat::Format(_text, _values) : _text);
}

} // namespace Game::UI
