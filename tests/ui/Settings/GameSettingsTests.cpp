/*
 * Checks how the player's settings start, are saved and loaded, and take effect. The tests build a
 * settings object next to a localization object, feed it either default data or a record parsed
 * from JSON, and compare what GetData returns with the state the interface really uses. Interface
 * scale, screen size and device language are shared outside the runtime, so a test that changes
 * them has to put them back; ScopedContent does that for the language.
 */
#include "ui/UiTestSupport.h"

#include "engine/log/Log.h"
#include "saving/Json/SaveJson.h"
#include "ui/Style/Theme.h"

#include <gtest/gtest.h>

using Game::Settings::GameSettings;
using Game::Settings::Data::GameSettingsData;

namespace {

TEST(GameSettings, AFreshInstallHasTheDefaults) {
    UiTests::ScopedContent content;
    Engine::AppInfo::SetDeviceLanguageOverride(Engine::SystemLanguage::Polish);
    Engine::Runtime runtime;
    // Passing false holds Init back, so the test can subscribe first and see both the unloaded
    // state and the single Loaded event.
    UiTests::SettingsAndLocalization state(runtime, false);
    int loaded = 0;
    Vorn::ScopedConnection connection = GameSettings::Loaded().Subscribe([&](GameSettings&) { ++loaded; });
    EXPECT_FALSE(GameSettings::IsLoaded());
    state.Settings->Init(GameSettingsData{}); // never initialized: the other values are ignored
    EXPECT_TRUE(GameSettings::IsLoaded());
    EXPECT_EQ(loaded, 1);
    const GameSettingsData data = state.Settings->GetData();
    EXPECT_TRUE(data.IsInitialized);
    EXPECT_EQ(data.FPS, 60);
    EXPECT_TRUE(data.IsMusicOn);
    EXPECT_TRUE(data.IsSoundOn);
    EXPECT_TRUE(data.IsAutoLanguage);
    // The index that goes with the Polish override above: with the automatic flag on, the device
    // language decides.
    EXPECT_EQ(data.Langauge, 27);
    // The three values are IsInitialized, IsAuto and Value, in the order the saved text shows
    // them.
    EXPECT_EQ(data.CharacterAnimations, (Game::Settings::Data::SettingsBoolValueData{true, true, true}));
    // The player's choice clears the automatic flag.
    state.Settings->Animations().Set(false);
    EXPECT_EQ(state.Settings->GetData().CharacterAnimations,
              (Game::Settings::Data::SettingsBoolValueData{true, false, false}));
}

TEST(GameSettings, SurviveASaveAndLoadWithTheRecordsFields) {
    UiTests::ScopedContent content;
    Game::Core::Data::GameInfoStateData record;
    {
        // The first runtime ends with this block, so the second one below can get the values only
        // through the JSON text.
        Engine::Runtime runtime;
        UiTests::SettingsAndLocalization state(runtime);
        state.Settings->SetFPS(30);
        state.Settings->SetMusicOn(false);
        state.Settings->Animations().Set(false);
        state.Settings->SetAutoLanguage(false);
        // Set on the localization object, yet expected in the settings record: GetData has to
        // report the language in use.
        state.Localization->SetLanguage(28);
        state.Settings->SetUiScale(1.25f);
        record.Settings = state.Settings->GetData();
    }
    const std::string text = Vorn::Saving::ToJsonText(record);
    // Matches the text exactly, so it pins field names, their order and the number format.
    // Langauge is spelled this way in the saved files; renaming it would leave the value in
    // existing saves unread.
    EXPECT_NE(
        text.find(
            R"("Settings":{"IsInitialized":true,"FPS":30,"IsMusicOn":false,"IsSoundOn":true,)"
            R"("CharacterAnimations":{"IsInitialized":true,"IsAuto":false,"Value":false},)"
            R"("IsAutoLanguage":false,"Langauge":28,"UiScale":1.25,"CameraX":0.0,"CameraZ":0.0,"CameraSize":0.0})"),
        std::string::npos)
        << text;
    Game::Core::Data::GameInfoStateData read;
    ASSERT_TRUE(Vorn::Saving::FromJsonText(text, read));
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime, true, read.Settings);
    EXPECT_EQ(state.Settings->GetData(), record.Settings);
    EXPECT_EQ(state.Settings->FPS(), 30);                        // kept, not applied
    EXPECT_FLOAT_EQ(Game::UI::Style::UiScale::Setting(), 1.25f); // applied as it loads
}

// The interface size: a file from before it existed, one never chosen and bad values load as a size
// the game can show (logged when the value was wrong); a choice applies at once.
TEST(GameSettings, TheInterfaceSizeLoadsSafelyAndAppliesAtOnce) {
    UiTests::ScopedContent content;
    struct Case {
        const char* Json;
        float Expected;
        bool Logged;
    };
    // A missing size or 0 counts as not chosen and gives 1 without a warning. Values out of range
    // go to the nearest end, 7.5 to 1.5 and -2 to 0.75, with a warning. An uninitialized record is
    // ignored whole, so its 1.25 is not used.
    for (const Case& c : {Case{R"({"Settings":{"IsInitialized":true,"FPS":60}})", 1.0f, false},
                          Case{R"({"Settings":{"IsInitialized":true,"UiScale":0.0}})", 1.0f, false},
                          Case{R"({"Settings":{"IsInitialized":true,"UiScale":0.9}})", 0.9f, false},
                          Case{R"({"Settings":{"IsInitialized":true,"UiScale":7.5}})", 1.5f, true},
                          Case{R"({"Settings":{"IsInitialized":true,"UiScale":-2}})", 0.75f, true},
                          Case{R"({"Settings":{"IsInitialized":false,"UiScale":1.25}})", 1.0f, false}}) {
        Game::Core::Data::GameInfoStateData read;
        ASSERT_TRUE(Vorn::Saving::FromJsonText(c.Json, read)) << c.Json;
        // Starts after parsing and anew for each case, so it counts only warnings from building
        // and loading these settings.
        Engine::Log::Capture log;
        Engine::Runtime runtime;
        UiTests::SettingsAndLocalization state(runtime, true, read.Settings);
        EXPECT_FLOAT_EQ(state.Settings->UiScale(), c.Expected) << c.Json;
        EXPECT_FLOAT_EQ(Game::UI::Style::UiScale::Setting(), c.Expected) << c.Json;
        EXPECT_EQ(log.Count(Engine::Log::Level::Warning) > 0, c.Logged) << c.Json;
    }
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime);
    std::vector<float> changes;
    Vorn::ScopedConnection changed =
        state.Settings->UiScaleChanged().Subscribe([&](float f) { changes.push_back(f); });
    // Sizes are relative to a height of 720, so 1080 gives a factor of 1.5, and the choice of 1.1
    // makes 1.65.
    Engine::AppInfo::SetScreenSize(1920, 1080);
    state.Settings->SetUiScale(1.1f);
    EXPECT_FLOAT_EQ(Game::UI::Style::UiScale::Current(), 1.5f * 1.1f); // the window's height, then the choice
    // Limited to 1.5 before the event goes out, so subscribers get 1.5 rather than 9, and the next
    // call finds the value unchanged.
    state.Settings->SetUiScale(9.0f);
    state.Settings->SetUiScale(1.5f); // no change: no event
    EXPECT_EQ(changes, (std::vector<float>{1.1f, 1.5f}));
    // The screen size outlives this test; other tests expect 720 lines, where the factor is 1.
    Engine::AppInfo::SetScreenSize(1280, 720);
}

} // namespace
