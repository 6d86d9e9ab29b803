/*
 * Runs the localization on small language files written for each test and checks which language is
 * chosen, how files are read and how a change reaches the texts. SettingsAndLocalization sets up
 * the settings and the localization in a Runtime; the settings decide the language, the
 * localization loads its table and fires LanguageChanged, and components and values then show the
 * new text. The files and the device language have to be in place before that state is built,
 * because it reads them while starting. The last part drives a countdown label with a
 * hand-operated timer.
 */
#include "ui/UiTestSupport.h"

#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "framework/Formatting/TimeConvertor.h"
#include "ui/Localization/Languages.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/LocalizedValue.h"

#include <algorithm>
#include <gtest/gtest.h>

using Engine::SystemLanguage;
using Game::Settings::Data::GameSettingsData;
using Game::UI::Languages;

namespace {

// Plain numbers, because the settings record and SetLanguage work with int.
constexpr int English = static_cast<int>(Languages::English);
constexpr int Russian = static_cast<int>(Languages::Russian);
constexpr int German = static_cast<int>(Languages::German);

// Other languages have no file here, which the fallback cases need. The Russian marker stands at
// the end and the others at the start, so a check of the text shows that the whole format was
// exchanged.
void WriteThree(const UiTests::ScopedContent& content) {
    content.Language("English", {{"hello", "Hello"}, {"count", "{0} prisoners"}});
    content.Language("Russian", {{"hello", "Привет"}, {"count", "Заключённых: {0}"}});
    content.Language("German", {{"hello", "Hallo"}, {"count", "{0} Häftlinge"}});
}

// The record of a player who has run the game before. IsInitialized must be true, since the
// settings ignore the other values of a record without it.
GameSettingsData Saved(bool automatic, int language) {
    GameSettingsData data;
    data.IsInitialized = true;
    data.FPS = 60;
    data.IsMusicOn = data.IsSoundOn = true;
    data.IsAutoLanguage = automatic;
    data.Langauge = language;
    return data;
}

// A manual choice ignores the device: saved 22 on a German desktop shows English, as there is no
// table for it. An automatic one ignores the saved number: saved 10 on a German desktop shows
// German. Belarusian leads to Russian when picked by hand but to English when it is only the
// device's language.
TEST(Localization, FallbackRulesPickTheLanguageShown) {
    UiTests::ScopedContent content;
    WriteThree(content);
    const struct {
        const char* name;
        SystemLanguage device;
        bool automatic;
        int saved;
        int shown;
        const char* hello;
    } cases[] = {
        {"automatic Belarusian desktop", SystemLanguage::Belarusian, true, 0, English, "Hello"},
        {"manual Belarusian", SystemLanguage::English, false, 3, Russian, "Привет"},
        {"manual Japanese", SystemLanguage::German, false, 22, English, "Hello"},
        {"automatic German desktop", SystemLanguage::German, true, 10, German, "Hallo"},
        {"manual Spanish without its file", SystemLanguage::German, false, 34, English, "Hello"},
        {"automatic unknown locale", SystemLanguage::Unknown, true, 0, English, "Hello"},
    };
    for (const auto& c : cases) {
        // Must come before the state is built, since the automatic choice is made there.
        Engine::AppInfo::SetDeviceLanguageOverride(c.device);
        Engine::Runtime runtime;
        UiTests::SettingsAndLocalization state(runtime, true, Saved(c.automatic, c.saved));
        // Language() gives the language actually shown after the fallback, not the number that was
        // saved.
        EXPECT_EQ(state.Localization->Language(), c.shown) << c.name;
        EXPECT_EQ(state.Localization->GetValue("hello"), c.hello) << c.name;
    }
}

// The restart is played by two runtimes, the first of them destroyed before the second starts;
// just the settings record passes between them, as a save would carry it.
TEST(Localization, EnglishPickOnABelarusianDesktopSurvivesARestart) {
    UiTests::ScopedContent content;
    WriteThree(content);
    Engine::AppInfo::SetDeviceLanguageOverride(SystemLanguage::Belarusian);
    GameSettingsData saved;
    {
        Engine::Runtime runtime;
        UiTests::SettingsAndLocalization state(runtime); // a fresh install: automatic, Belarusian
        ASSERT_EQ(state.Localization->Language(), English);
        // The player picks English in the language window.
        state.Settings->SetAutoLanguage(false);
        // Also stores the number in the settings, which is why the record taken next holds
        // English.
        state.Localization->SetLanguage(English);
        saved = state.Settings->GetData();
    }
    EXPECT_FALSE(saved.IsAutoLanguage);
    EXPECT_EQ(saved.Langauge, English);
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime, true, saved);
    EXPECT_EQ(state.Localization->GetValue("hello"), "Hello");
}

// With false the state is built but the settings stay unloaded, so the time before Init can be
// observed.
TEST(Localization, EnglishUntilTheSettingsLoadThenTheDefault) {
    UiTests::ScopedContent content;
    WriteThree(content);
    Engine::AppInfo::SetDeviceLanguageOverride(SystemLanguage::German);
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime, false);
    // No language is settled yet and the number is 0, although the English table already answers
    // lookups.
    EXPECT_EQ(state.Localization->Language(), 0);
    EXPECT_EQ(state.Localization->GetValue("hello"), "Hello");
    int changes = 0;
    // Declared after the counter and the state, so it disconnects before either of them is
    // destroyed.
    Vorn::ScopedConnection connection =
        state.Localization->LanguageChanged().Subscribe([&](Game::UI::Localization&) { ++changes; });
    // An uninitialized record stands for a fresh install: the automatic language applies and gives
    // the device's German, with a single event.
    state.Settings->Init({});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state.Localization->GetValue("hello"), "Hallo");
    // The duration texts read the same table.
    content.Language("German", {{"short.minute", "Min."}, {"short.second", "Sek."}});
    // A table is read when its language is switched to, so going to Russian and back makes the
    // rewritten German file load.
    state.Localization->SetLanguage(Russian);
    state.Localization->SetLanguage(German);
    // 125 seconds are 2 minutes and 5 seconds, both padded to two digits, with the units from the
    // German table.
    EXPECT_EQ(Vorn::Time::TimeConvertor::ToString(125, Vorn::Time::TimeFormat::TwoValuesWithText),
              "02Min. : 05Sek.");
}

// The warning about the repeated key serves as a counter: each read of the English file logs it
// once.
TEST(Localization, TheEnglishTableOfTheStartUpIsNotReadAgainWhenTheSettingsAskForEnglish) {
    UiTests::ScopedContent content;
    // A repeated key is told at each read of the file.
    content.Write("Localization/English.json",
                  R"({"Values":[{"Key":"hello","Value":"Hello"},{"Key":"HELLO","Value":"Hi"}]})");
    content.Language("German", {{"hello", "Hallo"}});
    Engine::AppInfo::SetDeviceLanguageOverride(SystemLanguage::English);
    // Capturing starts before the state exists, because the first read happens while it is built.
    Engine::Log::Capture log;
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime, false);
    int changes = 0;
    Vorn::ScopedConnection connection =
        state.Localization->LanguageChanged().Subscribe([&](Game::UI::Localization&) { ++changes; });
    state.Settings->Init({});
    EXPECT_EQ(changes, 1) << "the settings' language still counts as a change";
    EXPECT_EQ(state.Localization->Language(), English);
    EXPECT_EQ(state.Localization->GetValue("hello"), "Hello");
    // Counts anew at each call, so it can be asked again after further switches.
    const auto repeats = [&] {
        return std::count_if(log.Entries().begin(), log.Entries().end(), [](const auto& entry) {
            return entry.Message.find("repeated") != std::string::npos;
        });
    };
    // The read at the start; Init found the English table already loaded.
    EXPECT_EQ(repeats(), 1);
    // Another language and back reads it again.
    state.Localization->SetLanguage(German);
    state.Localization->SetLanguage(English);
    EXPECT_EQ(repeats(), 2);
    // The first entry of a repeated key wins, so the "Hi" of the second one never shows.
    EXPECT_EQ(state.Localization->GetValue("hello"), "Hello");
}

TEST(Localization, KeysAreLowerCasedWhenReadAndLookedUpAsGiven) {
    UiTests::ScopedContent content;
    // The Turkish dotless i and the dotted capital stay as they are: only ASCII letters are lowered.
    content.Language("English", {{"Room.Dining.NAME", "Dining hall"}, {"kapı.İç", "door"}});
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime);
    // Created after the tables are loaded, so the log holds just what the lookups write.
    Engine::Log::Capture log;
    EXPECT_EQ(state.Localization->GetValue("room.dining.name"), "Dining hall");
    EXPECT_EQ(state.Localization->GetValue("kapı.İç"), "door");
    EXPECT_TRUE(log.Entries().empty());
    // The file spells the key exactly like this, yet it is stored in lower case and the lookup
    // does not lower its argument. A missing key comes back as its own text.
    EXPECT_EQ(state.Localization->GetValue("Room.Dining.NAME"), "Room.Dining.NAME");
    EXPECT_TRUE(log.Contains("[Localization] Key Not Found: [Room.Dining.NAME]"));
    EXPECT_EQ(state.Localization->GetValue(""), "");
    EXPECT_EQ(state.Localization->GetValue("42"), "42");
}

// A game text must never be left stale by a bad file: whatever happens while reading, subscribers
// hear of the switch exactly once. A repeated key keeps its first value and bad entries are
// skipped one by one, while an unreadable or missing German file leads to the English table, and
// with that broken too the key itself is shown.
TEST(Localization, BrokenFilesStillFireLanguageChanged) {
    const struct {
        const char* name;
        const char* german; // nullptr: no German file
        const char* english;
        const char* expectHello;
        const char* logged;
    } cases[] = {
        {"repeated key", R"({"Values":[{"Key":"hello","Value":"Hallo"},{"Key":"HELLO","Value":"Tag"}]})",
         R"({"Values":[{"Key":"hello","Value":"Hello"}]})", "Hallo", "repeated"},
        {"bad JSON", R"({"Values":[{"Key":"hello",)", R"({"Values":[{"Key":"hello","Value":"Hello"}]})",
         "Hello", "not a language file"},
        {"missing file", nullptr, R"({"Values":[{"Key":"hello","Value":"Hello"}]})", "Hello",
         "English is shown"},
        {"bad entries", R"({"Values":[{"Key":1,"Value":"x"},"y",{"Key":"hello","Value":"Hallo"}]})",
         R"({"Values":[]})", "Hallo", "skipped"},
        {"English broken too", R"([1,2])", R"(not json)", "hello", "not a language file"},
    };
    for (const auto& c : cases) {
        // New for each case, so the German file of one row is not found by the row without one.
        UiTests::ScopedContent content;
        if (c.german != nullptr) {
            content.Write("Localization/German.json", c.german);
        }
        content.Write("Localization/English.json", c.english);
        Engine::Runtime runtime;
        UiTests::SettingsAndLocalization state(runtime);
        int changes = 0;
        Vorn::ScopedConnection connection =
            state.Localization->LanguageChanged().Subscribe([&](Game::UI::Localization&) { ++changes; });
        // Starts after the state is built, so the expected message has to come from the switch to
        // German.
        Engine::Log::Capture log;
        state.Localization->SetLanguage(German);
        EXPECT_EQ(changes, 1) << c.name;
        EXPECT_EQ(state.Localization->GetValue("hello"), c.expectHello) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }
}

TEST(Localization, TextsFollowTheLanguageAndLetGoWhenDestroyed) {
    UiTests::ScopedContent content;
    WriteThree(content);
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime, true, Saved(false, English));
    Engine::GameObject& object = runtime.CreateObject("Count");
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    auto& formatted = object.AddComponent<Game::UI::FormattedLocalizedTmp>("count");
    formatted.SetValue(5);
    Engine::GameObject& titleObject = runtime.CreateObject("Title");
    auto& title = titleObject.AddComponent<Game::UI::LocalizedTmp>("hello");
    Game::UI::LocalizedValue value("hello");
    Game::UI::FormattedLocalizedValue valueFormatted("count");
    valueFormatted.SetValue(std::int64_t{7});
    int valueChanges = 0;
    // Connected after the values are set up, so the one change counted below is that of the
    // language.
    Vorn::ScopedConnection connection = value.Changed().Subscribe([&] { ++valueChanges; });
    EXPECT_EQ(label.Text(), "5 prisoners");
    EXPECT_EQ(title.Text(), "Hello");

    state.Localization->SetLanguage(Russian);
    EXPECT_EQ(label.Text(), "Заключённых: 5");
    EXPECT_EQ(title.Text(), "Привет");
    EXPECT_EQ(value.Value(), "Привет");
    EXPECT_EQ(valueFormatted.Value(), "Заключённых: 7");
    EXPECT_EQ(valueChanges, 1);

    // A key set without a re-render shows with the next value.
    formatted.SetKey("hello {0}", false);
    EXPECT_EQ(label.Text(), "Заключённых: 5");
    // The plain text has no format to fill, so the number replaces it as a whole.
    title.SetValue(12);
    EXPECT_EQ(title.Text(), "12");

    const std::size_t subscribers = state.Localization->LanguageChanged().SubscriberCount();
    runtime.Destroy(object);
    runtime.Destroy(titleObject);
    runtime.StepFrame(1.0 / 60);
    // The two components have unsubscribed, while the two values on the stack keep their
    // subscriptions.
    EXPECT_EQ(state.Localization->LanguageChanged().SubscriberCount(), subscribers - 2);
}

// Both are held by pointer so that the runtime can be destroyed in the middle of the test while
// the values live on. They keep the texts and formats they have read: the value 3 set afterwards
// still fills "{0} prisoners".
TEST(Localization, ValuesOutliveTheLocalization) {
    UiTests::ScopedContent content;
    WriteThree(content);
    auto runtime = std::make_unique<Engine::Runtime>();
    auto state = std::make_unique<UiTests::SettingsAndLocalization>(*runtime);
    Game::UI::FormattedLocalizedValue formatted("count");
    Game::UI::LocalizedValue value("hello");
    runtime.reset(); // the localization goes first
    formatted.SetValue(std::int64_t{3});
    EXPECT_EQ(formatted.Value(), "3 prisoners");
    EXPECT_EQ(value.Value(), "Hello");
    EXPECT_EQ(Vorn::ILocalization::Current().GetValue("hello"), "hello"); // the key-echoing default again
}

} // namespace

#include "framework/Timers/ITimer.h"
#include "ui/Localization/LocalizedCountdown.h"

namespace {

// A timer in which no time passes by itself: the test sets the time left through Run and ends it
// through Stop. Progress and Reduce are stubs, as the countdown test checks neither.
class FakeTimer final : public Vorn::Time::Timer::ITimer {
public:
    Vorn::Sink<>& Started() override { return _started; }
    Vorn::Sink<>& Stopped() override { return _stopped; }
    Vorn::Sink<double>& Tick() override { return _tick; }
    bool IsActive() const override { return _active; }
    double LeftTime() const override { return _left; }
    double GetProgress() const override { return 0; }
    void Stop() override {
        // The state changes before the event fires, so a subscriber that asks IsActive gets the
        // new answer.
        _active = false;
        _stopped.Invoke();
    }
    void Reduce(double) override {}
    void Run(double left) {
        _left = left;
        // Has to be noted before _active is set: the first Run reports a start, later ones a tick.
        // Started carries no time, so its subscribers must take it from LeftTime.
        const bool starting = !_active;
        _active = true;
        starting ? _started.Invoke() : _tick.Invoke(left);
    }

private:
    Vorn::Event<> _started, _stopped;
    Vorn::Event<double> _tick;
    bool _active = false;
    double _left = 0;
};

TEST(LocalizedCountdown, ShowsTheTimeLeftOnlyWhileTheTimerRuns) {
    UiTests::ScopedContent content;
    content.Language("English", {{"ready", "Ready in {0}"}, {"short.minute", "m"}, {"short.second", "s"}});
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime);
    FakeTimer timer;
    Engine::GameObject& object = runtime.CreateObject("Countdown");
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    object.AddComponent<Game::UI::FormattedLocalizedTmp>("ready");
    // Added last, when the label and the formatted text it works with are already on the object.
    object.AddComponent<Game::UI::LocalizedCountdown>().SetTimer(&timer);
    runtime.StepFrame(1.0 / 60);
    EXPECT_FALSE(label.Visible());
    timer.Run(83.4);
    // No frame is stepped between Run and the checks, so the label has to follow the timer's
    // events directly.
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.Text(), "Ready in 01m : 23s");
    timer.Run(82.9);
    // Fractions are cut off, not rounded: 82.9 seconds are shown as 1 minute and 22 seconds, where
    // rounding would still give 23.
    EXPECT_EQ(label.Text(), "Ready in 01m : 22s");
    timer.Stop();
    EXPECT_FALSE(label.Visible());
}

} // namespace
