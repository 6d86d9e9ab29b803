#pragma once
// Localization: the table of the current language, where every player-facing text is looked up.
//
// Supports:
//  - GetValue(key): the text of a lower-case key; an empty key gives ""; a key not in the table logs
//    "[Localization] Key Not Found: [key]" and gives the key itself;
//  - SetLanguage (always remembered in the settings, also when it is the language shown), and
//    SetDefaultLanguage (what the language determinant decides);
//  - loading "Localization/<language>" (JSON: {"Values": [{"Key", "Value"}...]}), keys lower-cased
//    with ASCII rules only, so the Turkish dotless i can never break a key; a repeated key is skipped
//    and logged; a missing file or bad JSON falls back to English, and then to an empty table;
//    LanguageChanged fires after every load, whatever happened; the file whose table is held is not
//    read again (the English table of the start-up, when the settings then ask for English);
//  - at creation: the English table until the settings are loaded, then the default language;
//  - registering itself as the framework's text lookup (the duration texts read it).
// Does not support: plural rules, right-to-left scripts, more than one table at a time.

#include "framework/Events/Event.h"
#include "framework/Formatting/ILocalization.h"
#include "framework/Update/SingletonBehaviour.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Game::Settings {
class GameSettings;
}

namespace Game::UI {

class LanguageDeterminant;

class Localization final : public Vorn::Update::SingletonBehaviour<Localization>, public Vorn::ILocalization {
public:
    ~Localization() override;

    Vorn::Sink<Localization&>& LanguageChanged() { return _languageChanged; }
    std::string GetValue(std::string_view key) const override;
    bool HasKey(std::string_view key) const { return _localizationValues.contains(std::string(key)); }

    void SetLanguage(int language);
    void SetDefaultLanguage();
    // The language shown; 0 until a language is set.
    int Language() const { return _language; }
    std::size_t Size() const { return _localizationValues.size(); }

    // The scene's determinant; without one the game's rules (MobileLanguageDeterminant) decide.
    void SetLanguageDeterminant(const LanguageDeterminant* determinant) {
        _languageDeterminant = determinant;
    }

    // The ASCII lower case the table's keys are kept in.
    static std::string LowerKey(std::string_view key);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void LoadLanguage(int language);
    bool ReadTable(std::string_view fileName);
    void OnSettingsLoaded(Game::Settings::GameSettings& settings);

    const LanguageDeterminant* _languageDeterminant = nullptr;
    Vorn::Event<Localization&> _languageChanged;
    std::unordered_map<std::string, std::string> _localizationValues;
    std::string _tableFile; // the language file the table was read from; empty when none was
    int _language = 0;
    bool _waitingForSettings = false;
};

// The marker the key scan looks for: Loc("key") in code names a key every language file must hold.
// It is the key itself, so it costs nothing.
constexpr const char* Loc(const char* key) {
    return key;
}

} // namespace Game::UI
