#include "ui/UiTestSupport.h"

#include "saving/Json/SaveJson.h"

#include <gtest/gtest.h>

using Game::Settings::GameSettings;
using Game::Settings::Data::GameSettingsData;

namespace {

TEST(GameSettings, AFreshInstallHasTheDefaults) {
    UiTests::ScopedContent content;
    Engine::AppInfo::SetDeviceLanguageOverride(Engine::SystemLanguage::Polish);
    Engine::Runtime runtime;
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
    EXPECT_EQ(data.Langauge, 27);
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
        Engine::Runtime runtime;
        UiTests::SettingsAndLocalization state(runtime);
        state.Settings->SetFPS(30);
        state.Settings->SetMusicOn(false);
        state.Settings->Animations().Set(false);
        state.Settings->SetAutoLanguage(false);
        state.Localization->SetLanguage(28);
        record.Settings = state.Settings->GetData();
    }
    const std::string text = Vorn::Saving::ToJsonText(record);
    EXPECT_NE(text.find(R"("Settings":{"IsInitialized":true,"FPS":30,"IsMusicOn":false,"IsSoundOn":true,)"
                        R"("CharacterAnimations":{"IsInitialized":true,"IsAuto":false,"Value":false},)"
                        R"("IsAutoLanguage":false,"Langauge":28})"),
              std::string::npos)
        << text;
    Game::Core::Data::GameInfoStateData read;
    ASSERT_TRUE(Vorn::Saving::FromJsonText(text, read));
    Engine::Runtime runtime;
    UiTests::SettingsAndLocalization state(runtime, true, read.Settings);
    EXPECT_EQ(state.Settings->GetData(), record.Settings);
    EXPECT_EQ(state.Settings->FPS(), 30); // kept, not applied
}

} // namespace
