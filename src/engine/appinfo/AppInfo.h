#pragma once
// App information and small platform services.
//
// Supports:
//  - the version string (the IW_VERSION compile definition);
//  - the device language: the first of the desktop's preferred locales (the window backend hands
//    them over from SDL) that names a known language, else the locale variables (LANGUAGE, LC_ALL,
//    LC_MESSAGES, LANG, first one set), as a SystemLanguage number; "C"/"POSIX", no locale or a
//    locale no language is known for counts as English (never Unknown); tests can override it;
//  - the persistent data folder: $XDG_DATA_HOME/idle-warden, else ~/.local/share/idle-warden, or what
//    SetPersistentDataPath (--data-dir) set;
//  - screen size and safe area in pixels, set by the platform backend;
//  - opening a web link: only http and https, through xdg-open started with fork/exec and an argument
//    vector (never a shell); anything else is refused (logged, returns false). Tests and headless runs
//    put in their own opener;
//  - the real time since the program marked its start (the game does at the top of main), for the
//    start-up's figures in the log.
// Does not support: creating the data folder (the savers do), other URL schemes, mail links.

#include "engine/appinfo/SystemLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool operator==(const Rect&) const = default;
};

class AppInfo {
public:
    static std::string Version();
    static void MarkProgramStart();
    // Seconds of real time since MarkProgramStart; negative when it was never called.
    static double SecondsSinceProgramStart();

    static SystemLanguage DeviceLanguage();
    // The language a locale name such as "ru_RU.UTF-8" or "pt-BR" stands for.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static void SetDeviceLanguageOverride(std::optional<SystemLanguage> language);
    // The desktop's locales, most wanted first ("pt_BR", "en"); empty: only the variables count.
    static void SetPreferredLocales(std::vector<std::string> locales);

    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path); // empty returns to the default

    static int ScreenWidth();
    static int ScreenHeight();
    static Rect SafeArea(); // the whole screen unless the platform set a smaller one
    static void SetScreenSize(int width, int height);
    static void SetSafeArea(Rect area);

    static bool IsWebLink(std::string_view url);
    static bool OpenUrl(std::string_view url);
    // nullptr restores the system opener.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

} // namespace Engine
