/*
 * Keeps one key-to-text table and swaps it as a whole when the language changes. SetLanguage
 * stores the choice and passes it to LoadLanguage, which refills the table through ReadTable,
 * falls back to English if that fails, and then tells the subscribers. Until the settings are
 * loaded, OnAwake shows English and waits for their event to pick the real language.
 */
#include "ui/Localization/Localization.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "ui/Localization/LanguageDeterminant.h"
#include "ui/Localization/Languages.h"
#include "ui/Settings/GameSettings.h"

#include <nlohmann/json.hpp>

namespace Game::UI {

Localization::~Localization() {
    // Only its own registration is withdrawn; another object that has registered since stays in
    // place.
    if (&Vorn::ILocalization::Current() == this) {
        Vorn::ILocalization::SetCurrent(nullptr);
    }
    // Covers an object destroyed without OnDestroy, which clears the flag. A subscription left
    // behind would call into a dead object.
    if (_waitingForSettings) {
        Game::Settings::GameSettings::Loaded().Unsubscribe(this, &Localization::OnSettingsLoaded);
    }
}

// Bytes outside A to Z pass through unchanged, so UTF-8 text survives: "UI.Per_Hour" becomes
// "ui.per_hour".
std::string Localization::LowerKey(std::string_view key) {
    std::string out(key);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

void Localization::OnAwake() {
    Vorn::ILocalization::SetCurrent(this);
    if (Game::Settings::GameSettings::IsLoaded()) {
        SetDefaultLanguage();
        return;
    }
    // Calls LoadLanguage directly, so nothing is written to the settings and _language stays 0. A
    // later SetLanguage(10) therefore does not stop at its equality test and still sets the
    // number.
    LoadLanguage(static_cast<int>(Languages::English));
    _waitingForSettings = true;
    Game::Settings::GameSettings::Loaded().Subscribe(this, &Localization::OnSettingsLoaded);
}

void Localization::OnDestroy() {
    if (_waitingForSettings) {
        _waitingForSettings = false;
        Game::Settings::GameSettings::Loaded().Unsubscribe(this, &Localization::OnSettingsLoaded);
    }
}

void Localization::OnSettingsLoaded(Game::Settings::GameSettings&) {
    _waitingForSettings = false;
    Game::Settings::GameSettings::Loaded().Unsubscribe(this, &Localization::OnSettingsLoaded);
    SetDefaultLanguage();
}

void Localization::SetDefaultLanguage() {
    SetLanguage(_languageDeterminant != nullptr ? _languageDeterminant->GetDefaultLanguage()
                                                : MobileLanguageDeterminant::DefaultLanguage());
}

void Localization::SetLanguage(int language) {
    // The choice is stored even when it is the language already shown: a player on a Belarusian
    // desktop who sees the English fallback and picks English must keep English at the next start.
    if (Game::Settings::GameSettings* settings = Game::Settings::GameSettings::Instance()) {
        settings->SetLanguage(language);
    }
    if (language == _language) {
        return;
    }
    _language = language;
    LoadLanguage(language);
}

void Localization::LoadLanguage(int language) {
    const std::string_view fileName = LanguageFileName(language);
    // The empty test matters: an unsupported language has no file name and _tableFile is empty
    // when no table is held, so two empty names would match and skip the fallback.
    if (!fileName.empty() && fileName == _tableFile) {
        // That file's table is the one held (English read at creation, and the settings ask for
        // English): it is not read a second time.
        _languageChanged.Invoke(*this);
        return;
    }
    // ReadTable only adds and keeps the first text of a key, so entries left from the old language
    // would win over the new ones.
    _localizationValues.clear();
    _tableFile.clear();
    const bool loaded = !fileName.empty() && ReadTable(fileName);
    if (loaded) {
        _tableFile = fileName;
    }
    if (!loaded && language != static_cast<int>(Languages::English)) {
        Engine::Log::Info("[Localization] No language file for language {}; English is shown", language);
        // The number follows the table shown: asking for 3 ends with 10 here, while the settings
        // keep the 3 that SetLanguage stored.
        if (_language != 0) {
            _language = static_cast<int>(Languages::English);
        }
        _localizationValues.clear();
        if (ReadTable("English")) {
            _tableFile = "English";
        } else {
            _localizationValues.clear();
        }
    }
    // Comes last, so subscribers that look up texts at once find the finished table and the final
    // language number.
    _languageChanged.Invoke(*this);
}

bool Localization::ReadTable(std::string_view fileName) {
    const std::string path = "Localization/" + std::string(fileName);
    if (!Engine::Resources::Exists(path)) {
        return false;
    }
    const std::optional<std::string> text = Engine::Resources::Load(path);
    if (!text) {
        return false;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which the next test catches.
    // Each failure returns before an entry is added; an empty Values list counts as loaded.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("Values") || !root["Values"].is_array()) {
        Engine::Log::Error("[Localization] {} is not a language file (JSON with a Values list); not used",
                           path);
        return false;
    }
    _localizationValues.reserve(root["Values"].size());
    for (const nlohmann::json& node : root["Values"]) {
        if (!node.is_object() || !node.contains("Key") || !node["Key"].is_string() ||
            !node.contains("Value") || !node["Value"].is_string()) {
            Engine::Log::Warning("[Localization] {}: an entry without a text Key and Value is skipped", path);
            continue;
        }
        std::string key = LowerKey(node["Key"].get<std::string>());
        if (key.empty()) {
            continue;
        }
        // Keys are compared after lower-casing, so "OK" followed by "ok" is a repeat and the text
        // of "OK" stays.
        const auto [at, added] =
            _localizationValues.try_emplace(std::move(key), node["Value"].get<std::string>());
        if (!added) {
            Engine::Log::Warning("[Localization] {}: the key [{}] is repeated; the first one is kept", path,
                                 at->first);
        }
    }
    return true;
}

// The key is looked up as given, not lower-cased, so one with capitals misses and comes back as
// the text. The result is a copy and outlives a language change.
std::string Localization::GetValue(std::string_view key) const {
    if (key.empty()) {
        return {};
    }
    if (const auto it = _localizationValues.find(std::string(key)); it != _localizationValues.end()) {
        return it->second;
    }
    Engine::Log::Warning("[Localization] Key Not Found: [{}]", key);
    return std::string(key);
}

} // namespace Game::UI
