// App information: device language from the locale, data folder, web links.

#include "engine/appinfo/AppInfo.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Engine::AppInfo;
using Engine::SystemLanguage;

// Gives one environment variable a value for the life of the object, or removes it when the value
// is null. Several in one test are undone in reverse order, and the old state also comes back when
// an assertion ends the test early.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string before the change, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, so it is removed again rather than
        // left behind with some value.
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
    // object. The tests pass string literals.
    const char* _name;
    std::optional<std::string> _old;
};

struct LocaleCase {
    const char* Locale;
    SystemLanguage Expected;
};

class Locales : public testing::TestWithParam<LocaleCase> {};

// Checks the parser alone: the locale goes in as an argument, so no environment variable takes
// part.
TEST_P(Locales, MapToTheGamesLanguageNumbers) {
    EXPECT_EQ(AppInfo::LanguageFromLocale(GetParam().Locale), GetParam().Expected);
}

// The rows cover the forms a locale can take: with an encoding, with a modifier after @, with a
// hyphen, and as a colon list whose first entry counts, so "de:en" is German. Chinese needs the
// region to choose its script. An unrecognised name stays Unknown here; turning it into English is
// left to DeviceLanguage.
INSTANTIATE_TEST_SUITE_P(Names, Locales,
                         testing::Values(LocaleCase{"en_US.UTF-8", SystemLanguage::English},
                                         LocaleCase{"ru_RU.UTF-8", SystemLanguage::Russian},
                                         LocaleCase{"be_BY", SystemLanguage::Belarusian},
                                         LocaleCase{"pt-BR", SystemLanguage::Portuguese},
                                         LocaleCase{"de:en", SystemLanguage::German},
                                         LocaleCase{"tr_TR@euro", SystemLanguage::Turkish},
                                         LocaleCase{"id_ID", SystemLanguage::Indonesian},
                                         LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                                         LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified},
                                         LocaleCase{"C", SystemLanguage::English},
                                         LocaleCase{"POSIX", SystemLanguage::English},
                                         LocaleCase{"xx_YY", SystemLanguage::Unknown}));

// Pins the numeric values, since a stored number keeps its meaning only while they stay put. An
// enumerator inserted in the middle would shift the ones after it and fail here.
TEST(DeviceLanguage, NumbersMatchTheSavedSettings) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Belarusian), 3);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::French), 14);
    EXPECT_EQ(static_cast<int>(SystemLanguage::German), 15);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Indonesian), 20);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Italian), 21);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Polish), 27);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Portuguese), 28);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Turkish), 37);
}

// LC_MESSAGES and LANG name different languages, so the result shows which one was read: French
// means LC_MESSAGES went ahead of LANG.
TEST(DeviceLanguage, ReadsTheFirstLocaleVariableSet) {
    ScopedEnv language("LANGUAGE", nullptr);
    ScopedEnv all("LC_ALL", "");
    ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(AppInfo::DeviceLanguage(), SystemLanguage::French);
    AppInfo::SetDeviceLanguageOverride(SystemLanguage::Polish);
    EXPECT_EQ(AppInfo::DeviceLanguage(), SystemLanguage::Polish);
    // The override is static and would outlast this test, so it is dropped before others ask for
    // the language.
    AppInfo::SetDeviceLanguageOverride(std::nullopt);
}

// "eo" is not recognised, so the search moves on to "pt_BR" and stops there, before "de". With
// "eo" alone nothing is recognised and the answer is English, not Unknown.
TEST(DeviceLanguage, DesktopLocalesComeFirstAndUnknownOnesCountAsEnglish) {
    ScopedEnv language("LANGUAGE", "eo");
    AppInfo::SetPreferredLocales({"eo", "pt_BR", "de"});
    EXPECT_EQ(AppInfo::DeviceLanguage(), SystemLanguage::Portuguese);
    AppInfo::SetPreferredLocales({"eo"});
    EXPECT_EQ(AppInfo::DeviceLanguage(), SystemLanguage::English); // the variable is no better
    // Also takes the list out of the static state, so that it does not reach later tests.
    AppInfo::SetPreferredLocales({});
    EXPECT_EQ(AppInfo::DeviceLanguage(), SystemLanguage::English);
}

TEST(DataFolder, FollowsXdgThenHomeThenTheOverride) {
    ScopedEnv home("HOME", "/home/warden");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data");
        EXPECT_EQ(AppInfo::PersistentDataPath(), "/data/idle-warden");
    }
    {
        // A relative path does not count, so the folder is built from HOME plus .local/share.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(AppInfo::PersistentDataPath(), "/home/warden/.local/share/idle-warden");
    }
    // The override is returned as it stands, with no application folder added to it.
    AppInfo::SetPersistentDataPath("/tmp/custom");
    EXPECT_EQ(AppInfo::PersistentDataPath(), "/tmp/custom");
    AppInfo::SetPersistentDataPath("");
}

TEST(Screen, SafeAreaIsTheWholeScreenUntilSet) {
    AppInfo::SetScreenSize(800, 600);
    EXPECT_EQ(AppInfo::SafeArea(), (Engine::Rect{0, 0, 800, 600}));
    Engine::Log::Capture capture;
    // A zero width is refused with one warning, and the earlier width of 800 stays.
    AppInfo::SetScreenSize(0, 600);
    EXPECT_EQ(AppInfo::ScreenWidth(), 800);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 1u);
}

struct LinkCase {
    const char* Url;
    bool Opened;
};

class Links : public testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyWebLinksReachTheOpener) {
    std::vector<std::string> opened;
    // The opener writes to a local vector through a reference, so it has to be removed before the
    // test returns.
    AppInfo::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Engine::Log::Capture capture;
    EXPECT_EQ(AppInfo::OpenUrl(GetParam().Url), GetParam().Opened);
    AppInfo::SetUrlOpener(nullptr);
    // A refused link never gets to the opener and leaves one warning; an accepted one gets there
    // once and leaves none.
    EXPECT_EQ(opened.size(), GetParam().Opened ? 1u : 0u);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), GetParam().Opened ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, Links,
    testing::Values(LinkCase{"https://example.com/game?id=1", true}, LinkCase{"HTTP://example.com", true},
                    LinkCase{"file:///etc/passwd", false}, LinkCase{"javascript:alert(1)", false},
                    LinkCase{"mailto:someone@example.com", false}, LinkCase{"https://", false},
                    LinkCase{"https:///path", false}, LinkCase{"https://exa mple.com", false},
                    LinkCase{"https://example.com/\n--help", false}, LinkCase{"--help", false},
                    LinkCase{"", false}));

} // namespace
