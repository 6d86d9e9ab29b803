#pragma once
// The ten languages the game ships, numbered as the device languages (Engine::SystemLanguage) and the
// saved settings number them.
//
// Supports: the supported set in the language window's order, each language's file name under
// "Localization/", and its own name ("Deutsch", "Русский") under the key "language.<file name>".
// Does not support: regional variants (Brazilian and European Portuguese share one file).

#include <array>
#include <string_view>

namespace Game::UI {

enum class Languages : int {
    English = 10,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Indonesian = 20,
    French = 14,
    Polish = 27,
    Turkish = 37,
    Italian = 21,
};

constexpr int Belarusian = 3;

struct LanguageInfo {
    Languages Language;
    std::string_view FileName; // "Localization/<FileName>"
};

inline constexpr std::array<LanguageInfo, 10> SupportedLanguages{{
    {Languages::English, "English"},
    {Languages::German, "German"},
    {Languages::Portuguese, "Portuguese"},
    {Languages::Russian, "Russian"},
    {Languages::Spanish, "Spanish"},
    {Languages::Indonesian, "Indonesian"},
    {Languages::French, "French"},
    {Languages::Polish, "Polish"},
    {Languages::Turkish, "Turkish"},
    {Languages::Italian, "Italian"},
}};

constexpr bool IsSupportedLanguage(int language) {
    for (const LanguageInfo& info : SupportedLanguages) {
        if (static_cast<int>(info.Language) == language) {
            return true;
        }
    }
    return false;
}

// The file name of a supported language; empty for any other number.
constexpr std::string_view LanguageFileName(int language) {
    for (const LanguageInfo& info : SupportedLanguages) {
        if (static_cast<int>(info.Language) == language) {
            return info.FileName;
        }
    }
    return {};
}

} // namespace Game::UI
