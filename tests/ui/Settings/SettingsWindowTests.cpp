/*
 * Drives the settings and language windows as a player would, by clicking their buttons, and
 * checks that each click reaches the saved settings, the audio or the localization and comes back
 * as a new label or button state. The fixture writes small language files, builds settings,
 * localization, audio and windows in one runtime, and advances time by stepping frames. Buttons
 * are looked up by object name, so those names are part of what the tests rely on. Window changes
 * need frames to finish, while the effects of a click are checked at once.
 */
#include "ui/UiTestSupport.h"

#include "engine/audio/AudioDevice.h"
#include "engine/prefs/Preferences.h"
#include "ui/Audio/Audio.h"
#include "ui/Localization/Localized.h"
#include "ui/Settings/LanguageWindow.h"
#include "ui/Settings/SettingsWindow.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/State.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/HidingAnimation.h"

#include <gtest/gtest.h>

using namespace Game::UI::Windows::Settings;

namespace {

class SettingsWindowTest : public ::testing::Test {
protected:
    // The order matters: language files, preferences path and device language must be in place
    // before the settings and localization are built, because loading picks the language from
    // them. The windows come last, as they show that state.
    void SetUp() override {
        content.Language("English",
                         {{"settings.on", "On"}, {"settings.off", "Off"}, {"language.german", "Deutsch"}});
        content.Language("German",
                         {{"settings.on", "An"}, {"settings.off", "Aus"}, {"language.german", "Deutsch"}});
        content.Language(
            "Russian", {{"settings.on", "Вкл."}, {"settings.off", "Выкл."}, {"language.german", "Deutsch"}});
        // Keeps the test's preferences in its temporary folder, away from those of the machine it
        // runs on.
        Engine::Preferences::SetPath((content.Root() / "preferences.json").string());
        Engine::AppInfo::SetDeviceLanguageOverride(Engine::SystemLanguage::Russian);
        state = std::make_unique<UiTests::SettingsAndLocalization>(runtime);
        {
            Engine::Runtime::BuildScope scope(runtime);
            audio = &Game::Sounds::BuildAudio(runtime.CreateObject("Audio parent"));
        }
        ui = BuildSettingsUi(runtime);
        runtime.StepFrame(1.0 / 60);
    }
    // Runs before the members are destroyed, so the preferences no longer point into the folder
    // when content deletes it.
    void TearDown() override { Engine::Preferences::SetPath(""); }

    // Returns the first button whose object has this name, or null if there is none. Several tests
    // click the result directly and so need the name to exist.
    Game::UI::Widgets::Button* Find(const char* name) const {
        for (auto* button : runtime.FindObjectsOfType<Game::UI::Widgets::Button>(true)) {
            if (button->GetGameObject().Name() == name) {
                return button;
            }
        }
        return nullptr;
    }
    // Sixty steps of 1/60 make one simulated second, enough for the opening animation to end, with
    // no real waiting.
    void Open(Game::UI::Windows::Window& window) {
        window.Open();
        for (int i = 0; i < 60; ++i) {
            runtime.StepFrame(1.0 / 60);
        }
    }

    // Declared first and so destroyed last: the runtime and its objects are gone before the folder
    // is removed and the device language released. The pointers below do not own what they point
    // to.
    UiTests::ScopedContent content;
    Engine::Runtime runtime;
    std::unique_ptr<UiTests::SettingsAndLocalization> state;
    Game::Sounds::Audio* audio = nullptr;
    SettingsUi ui;
};

TEST_F(SettingsWindowTest, SwitchesChangeTheAudioAndTheSavedSettings) {
    Open(*ui.Settings);
    Game::UI::Widgets::Button* music = Find("music");
    Game::UI::Widgets::Button* sound = Find("sound");
    Game::UI::Widgets::Button* animations = Find("animations");
    ASSERT_TRUE(music && sound && animations);
    EXPECT_EQ(music->Label(), "Вкл."); // the device language, Russian
    // No frame is stepped between a click and its checks, so the handler has to update audio,
    // settings and label before Click returns.
    music->Click();
    EXPECT_FALSE(audio->IsPlayMusic());
    EXPECT_FALSE(state->Settings->IsMusicOn());
    EXPECT_EQ(music->Label(), "Выкл.");
    sound->Click();
    EXPECT_FALSE(audio->IsPlaySound());
    EXPECT_FALSE(state->Settings->GetData().IsSoundOn);
    animations->Click();
    // A click is the player's own choice, so IsAuto turns false along with the value.
    EXPECT_EQ(state->Settings->GetData().CharacterAnimations,
              (Game::Settings::Data::SettingsBoolValueData{true, false, false}));
    EXPECT_EQ(animations->Label(), "Выкл.");
    Find("language")->Click();
    for (int i = 0; i < 60; ++i) {
        runtime.StepFrame(1.0 / 60);
    }
    // Open is reached only once the opening animation is over, hence the frames before this check.
    EXPECT_EQ(ui.Language->State(), Game::UI::Windows::StateWindow::Open);
}

// The interface size steps through the offered sizes, applies at once and is kept in the settings;
// each end turns its button off.
TEST_F(SettingsWindowTest, TheInterfaceSizeStepsAppliesAtOnceAndStopsAtItsEnds) {
    Open(*ui.Settings);
    Game::UI::Widgets::Button* smaller = Find("ui_scale_down");
    Game::UI::Widgets::Button* larger = Find("ui_scale_up");
    ASSERT_TRUE(smaller && larger);
    Game::UI::Widgets::Text* value = nullptr;
    for (auto* text : runtime.FindObjectsOfType<Game::UI::Widgets::Text>(true)) {
        if (text->GetGameObject().Name() == "ui_scale") {
            value = text;
        }
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->RawText(), "100 %");
    larger->Click();
    EXPECT_FLOAT_EQ(state->Settings->UiScale(), 1.1f);
    EXPECT_FLOAT_EQ(Game::UI::Style::UiScale::Current(), 1.1f); // at 720 lines high
    EXPECT_EQ(value->RawText(), "110 %");
    // Five more clicks are enough to get from 1.1 to 1.5. Clicks beyond the last size must change
    // nothing, and the same holds for the eight downward clicks below.
    for (int i = 0; i < 5; ++i) {
        larger->Click();
    }
    EXPECT_FLOAT_EQ(state->Settings->GetData().UiScale, 1.5f);
    EXPECT_FALSE(larger->Interactable());
    for (int i = 0; i < 8; ++i) {
        smaller->Click();
    }
    EXPECT_FLOAT_EQ(state->Settings->UiScale(), 0.75f);
    EXPECT_EQ(value->RawText(), "75 %");
    EXPECT_FALSE(smaller->Interactable());
    // Leaving the upper end has to turn this button on again, not only turn the other one off.
    EXPECT_TRUE(larger->Interactable());
}

TEST_F(SettingsWindowTest, LanguageItemsPickALanguageOrTheSystemOne) {
    Open(*ui.Language);
    EXPECT_TRUE(ui.Language->SystemItem()->SelectButton()->IsOn());
    // The language files written in SetUp all give this name as Deutsch, so the label stays the
    // same though the interface is in Russian.
    EXPECT_EQ(Find("german")->Label(), "Deutsch");
    Find("german")->Click();
    EXPECT_FALSE(state->Settings->IsAutoLanguage());
    EXPECT_EQ(state->Localization->Language(), 15);
    EXPECT_FALSE(ui.Language->SystemItem()->SelectButton()->IsOn());
    // Walks the whole list, so it also catches a previously chosen item left on: only the one for
    // language 15 may be.
    for (LanguageItem* item : ui.Language->Items()) {
        EXPECT_EQ(item->SelectButton()->IsOn(), item->Language() == 15) << item->Language();
    }
    // Going back to the system language sets the automatic flag again and drops the explicit
    // choice of 15.
    Find("system")->Click();
    EXPECT_TRUE(state->Settings->IsAutoLanguage());
    EXPECT_EQ(state->Localization->Language(), 30); // the device's at once
    EXPECT_TRUE(ui.Language->SystemItem()->SelectButton()->IsOn());
}

// The settings window stayed bright under the language window opened from it: it fades out while
// the language window lies over it and comes back as that one starts closing.
TEST_F(SettingsWindowTest, TheSettingsWindowFadesUnderTheLanguageWindow) {
    Open(*ui.Settings);
    auto* hiding = ui.Settings->HidingController();
    ASSERT_NE(hiding, nullptr);
    ASSERT_NE(hiding->CanvasGroup(), nullptr);
    EXPECT_FLOAT_EQ(hiding->CanvasGroup()->Alpha(), 1.0f);
    Open(*ui.Language);
    EXPECT_FLOAT_EQ(hiding->CanvasGroup()->Alpha(), 0.0f);
    ui.Language->Close();
    // Half a simulated second must be enough for the fade back to full alpha.
    for (int i = 0; i < 30; ++i) {
        runtime.StepFrame(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(hiding->CanvasGroup()->Alpha(), 1.0f);
}

} // namespace
