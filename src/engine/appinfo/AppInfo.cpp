// App information and small platform services. See AppInfo.h.

#include "engine/appinfo/AppInfo.h"

#include "engine/log/Log.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {

namespace {

// Process-wide values behind the static AppInfo calls. An unset optional or an empty DataPath
// means nothing was chosen, and the getters then work out a default on each call.
struct AppState {
    std::optional<SystemLanguage> LanguageOverride;
    std::vector<std::string> PreferredLocales;
    std::string DataPath;
    int ScreenWidth = 1280;
    int ScreenHeight = 720;
    std::optional<Rect> SafeArea;
    std::function<bool(const std::string&)> Opener;
    std::optional<std::chrono::steady_clock::time_point> ProgramStart;
};

// Built on first use, so even a call made during static initialisation finds it constructed.
AppState& State() {
    static AppState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower is undefined for negative values other than EOF, hence the unsigned cast for
        // bytes above 0x7F.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// True means only that the second fork worked. Whether xdg-open was found or opened the link is
// not known here, because the 127 is the grandchild's exit code and this process waits for the
// child alone.
bool SystemOpen(const std::string& url) {
    // Double fork so the opener is never left as a zombie of ours; the grandchild execs xdg-open with
    // the link as its own argument.
    const pid_t child = ::fork();
    if (child < 0) {
        Log::Error("[AppInfo] Could not start xdg-open");
        return false;
    }
    // Both forked processes leave through _exit, which skips the exit handlers and the unflushed
    // stdio buffers copied from the parent.
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            char program[] = "xdg-open";
            char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
            ::execvp(program, argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, so EINTR is retried. The wait is short, since the child
    // exits right after its own fork.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string AppInfo::Version() {
    return IW_VERSION;
}

void AppInfo::MarkProgramStart() {
    State().ProgramStart = std::chrono::steady_clock::now();
}

// Gives -1 until MarkProgramStart has run, so a caller must be ready for a negative value.
double AppInfo::SecondsSinceProgramStart() {
    const auto& start = State().ProgramStart;
    return start ? std::chrono::duration<double>(std::chrono::steady_clock::now() - *start).count() : -1.0;
}

SystemLanguage AppInfo::LanguageFromLocale(std::string_view locale) {
    // LANGUAGE may list several ("de:en"); the first one counts.
    locale = locale.substr(0, locale.find(':'));
    // Drops the encoding and modifier, so de_AT.UTF-8 becomes de_at. With neither present,
    // find_first_of returns npos and substr keeps the whole text.
    std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
    // Tested after the cut above, so C.UTF-8 counts as plain C. These give English rather than
    // Unknown, which ends the search in DeviceLanguage.
    if (name.empty() || name == "c" || name == "posix") {
        return SystemLanguage::English;
    }
    for (char& c : name) {
        if (c == '-') {
            c = '_';
        }
    }
    const std::string code = name.substr(0, name.find('_'));
    const std::string region = name.find('_') == std::string::npos ? "" : name.substr(name.find('_') + 1);
    // Chinese is the one language whose region matters: zh-TW gives Traditional, while a bare zh
    // has an empty region and gives Simplified.
    if (code == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    struct Pair {
        const char* Code;
        SystemLanguage Language;
    };
    // Codes must be lowercase, as the match is exact and the name was lowered above. Several codes
    // may share a language: iw and in are the older forms of he and id.
    static constexpr Pair Table[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (const Pair& p : Table) {
        if (code == p.Code) {
            return p.Language;
        }
    }
    return SystemLanguage::Unknown;
}

// The override wins, then the preferred locales, then the environment, and English is the last
// resort, so the result is Unknown only if the override itself is.
SystemLanguage AppInfo::DeviceLanguage() {
    if (State().LanguageOverride) {
        return *State().LanguageOverride;
    }
    // Unknown entries are skipped here, so a list of xx and then fr gives French.
    for (const std::string& locale : State().PreferredLocales) {
        if (const SystemLanguage language = LanguageFromLocale(locale); language != SystemLanguage::Unknown) {
            return language;
        }
    }
    // Unlike the list above, the first variable that is set and not empty decides alone: if its
    // language is unknown the answer is English, and later variables are not read.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const SystemLanguage language = LanguageFromLocale(value);
            return language == SystemLanguage::Unknown ? SystemLanguage::English : language;
        }
    }
    return SystemLanguage::English;
}

void AppInfo::SetPreferredLocales(std::vector<std::string> locales) {
    State().PreferredLocales = std::move(locales);
}

void AppInfo::SetDeviceLanguageOverride(std::optional<SystemLanguage> language) {
    State().LanguageOverride = language;
}

// Only builds the path and creates no folder. A path set by SetPersistentDataPath is returned as
// given, with no application folder added.
std::string AppInfo::PersistentDataPath() {
    if (!State().DataPath.empty()) {
        return State().DataPath;
    }
    // Relative XDG paths are to be ignored, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/idle-warden";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        // pw_dir points into storage that a later passwd lookup may overwrite, so it is used only
        // until the result string is built below.
        if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
            home = pw->pw_dir;
        }
    }
    if (home == nullptr || home[0] == '\0') {
        Log::Warning("[AppInfo] No home folder; keeping data in ./idle-warden");
        return "idle-warden";
    }
    return std::string(home) + "/.local/share/idle-warden";
}

void AppInfo::SetPersistentDataPath(std::string path) {
    State().DataPath = std::move(path);
}

int AppInfo::ScreenWidth() {
    return State().ScreenWidth;
}
int AppInfo::ScreenHeight() {
    return State().ScreenHeight;
}
// Without a set area this is the whole screen, computed on each call so that it follows size
// changes. An area that was set stays as it is when the screen size changes.
Rect AppInfo::SafeArea() {
    return State().SafeArea.value_or(
        Rect{0.0f, 0.0f, static_cast<float>(State().ScreenWidth), static_cast<float>(State().ScreenHeight)});
}
void AppInfo::SetScreenSize(int width, int height) {
    // A refused size leaves the previous one in place, so both getters stay above zero.
    if (width <= 0 || height <= 0) {
        Log::Warning("[AppInfo] Screen size {}x{} refused", width, height);
        return;
    }
    State().ScreenWidth = width;
    State().ScreenHeight = height;
}
void AppInfo::SetSafeArea(Rect area) {
    State().SafeArea = area;
}

bool AppInfo::IsWebLink(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    std::size_t rest = 0;
    if (lower.starts_with("https://")) {
        rest = 8;
    } else if (lower.starts_with("http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() <= rest || url[rest] == '/') {
        return false; // no host
    }
    for (char c : url) {
        // As signed values, the bytes of UTF-8 text would be negative and fall under the 0x20
        // limit; as unsigned ones they pass.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) {
            return false; // spaces and control characters never belong in a link
        }
    }
    return true;
}

bool AppInfo::OpenUrl(std::string_view url) {
    // Checked before either opener is chosen, so a custom one also receives only links that
    // passed.
    if (!IsWebLink(url)) {
        Log::Warning("[AppInfo] Refused to open '{}': only http and https links are opened", url);
        return false;
    }
    // A string_view need not end in a null, which the C string handed to execvp must.
    const std::string link(url);
    // A custom opener replaces the system one entirely: its false is returned with no second try.
    // Setting it to nullptr brings SystemOpen back.
    if (State().Opener) {
        return State().Opener(link);
    }
    return SystemOpen(link);
}

void AppInfo::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    State().Opener = std::move(opener);
}

} // namespace Engine
