// Index (grep "\[SECTION\]"):
//   AudioSettingsDisplay
//   AnimationsSettingsDisplay
//   UiScaleSettingsDisplay
//   SettingsWindow
//   SettingsButton

#include "ui/Settings/SettingsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Audio/Audio.h"
#include "ui/Localization/Languages.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Settings/GameSettings.h"
#include "ui/Settings/LanguageWindow.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/State.h"
#include "ui/Widgets/Text.h"
#include "ui/Widgets/VersionApplication.h"
#include "ui/Windows/HidingAnimation.h"
#include "ui/Windows/WindowHidingTracking.h"

#include <cmath>
#include <cstdio>

#include <string>

namespace Game::UI::Windows::Settings {
namespace {

constexpr float SettingsWidth = 600, SettingsHeight = 510; // layout units
constexpr float LanguageWidth = 620, LanguageHeight = 530;
// Rows start 70 units apart (56 + 14), so the fifth one, index 4, runs from 280 to 336.
constexpr float RowHeight = 56, RowGap = 14, SwitchWidth = 170;

// Writes "On"/"Off" (in the current language) into a button as its switch changes.
class SwitchText final : public Engine::Behaviour {
public:
    // OnEnable uses these pointers unchecked, so Setup has to run before the component is enabled.
    void Setup(Vorn::Switches::State* state, LocalizedTmp* text, Widgets::Button* button) {
        _state = state;
        _text = text;
        _button = button;
    }

protected:
    void OnEnable() override {
        // Shown once before subscribing, because changes made while this was disabled were not
        // heard.
        Show(_state->IsOn());
        _changed = _state->Changed().Subscribe([this](bool isOn) { Show(isOn); });
    }
    void OnDisable() override { _changed.Disconnect(); }

private:
    void Show(bool isOn) {
        _text->SetValue(std::string(isOn ? Loc("settings.on") : Loc("settings.off")));
        _button->SetLook(isOn ? Widgets::ButtonLook::Primary : Widgets::ButtonLook::Secondary);
    }
    Vorn::Switches::State* _state = nullptr;
    LocalizedTmp* _text = nullptr;
    Widgets::Button* _button = nullptr;
    Vorn::ScopedConnection _changed;
};

// The two parts of a row's button that callers go on to wire up; the pointers do not own them.
struct Row {
    Widgets::Button* Button = nullptr;
    LocalizedTmp* ButtonText = nullptr;
};

// A setting's row: its name at the left, its button at the right.
Row SettingRow(Engine::Runtime& runtime, Engine::GameObject& body, float width, int index, const char* id,
               const char* nameKey) {
    // The row's top follows from its index alone: index 2 gives 140. Two rows with the same index
    // would lie on top of each other.
    const float y = index * (RowHeight + RowGap);
    Engine::GameObject& label = runtime.CreateObject(std::string(id) + " name", &body);
    auto& text = label.AddComponent<Widgets::Text>();
    // The name takes what the button leaves, less a gap of 16 units.
    text.SetRect(0, y, width - SwitchWidth - 16, RowHeight);
    text.SetWidgetId(std::string(id) + "_name");
    label.AddComponent<LocalizedTmp>(nameKey);
    Engine::GameObject& object = runtime.CreateObject(id, &body);
    auto& button = object.AddComponent<Widgets::Button>();
    button.SetRect(width - SwitchWidth, y, SwitchWidth, RowHeight);
    button.SetWidgetId(id);
    // Added without a key: the caller supplies the text, through SwitchText for an on/off row or
    // by SetValue for the language row.
    auto& buttonText = object.AddComponent<LocalizedTmp>();
    return {&button, &buttonText};
}

Vorn::Switches::ClickerSwitch& ClickerRow(Engine::Runtime& runtime, Engine::GameObject& body, float width,
                                          int index, const char* id, const char* nameKey) {
    const Row row = SettingRow(runtime, body, width, index, id, nameKey);
    auto& clicker = row.Button->GetGameObject().AddComponent<Vorn::Switches::ClickerSwitch>();
    // The clicker gets the button itself, so no click handler is needed here. The animations row
    // uses a plain Switch instead and handles the click in AnimationsSettingsDisplay.
    clicker.SetButton(row.Button);
    row.Button->GetGameObject().AddComponent<SwitchText>().Setup(&clicker, row.ButtonText, row.Button);
    return clicker;
}

} // namespace

// [SECTION] AudioSettingsDisplay

void AudioSettingsDisplay::Awake() {
    // Takes the audio's states before OnEnable subscribes, so setting the switches here is not
    // sent back to the audio as a player's change. Without an audio object the switches keep their
    // own state and the handlers below do nothing.
    _audio = Game::Sounds::Audio::Instance();
    if (_audio != nullptr) {
        _musicSwitch->SetState(_audio->IsPlayMusic());
        _soundSwitch->SetState(_audio->IsPlaySound());
    }
}

void AudioSettingsDisplay::OnEnable() {
    _music = _musicSwitch->Changed().Subscribe([this](bool isOn) {
        if (_audio != nullptr) {
            _audio->SetActiveMusic(isOn);
        }
    });
    _sound = _soundSwitch->Changed().Subscribe([this](bool isOn) {
        // Passed on only when it differs from what the audio already plays, so a switch that
        // merely catches up causes no second store. The music handler above passes on every
        // change.
        if (_audio != nullptr && _audio->IsPlaySound() != isOn) {
            _audio->SetActiveSound(isOn); // also stores it in the settings
        }
    });
}

void AudioSettingsDisplay::OnDisable() {
    _music.Disconnect();
    _sound.Disconnect();
}

// [SECTION] AnimationsSettingsDisplay

// [SECTION] UiScaleSettingsDisplay

float UiScaleSettingsDisplay::StepDown(float factor) {
    // Walks the ascending steps and keeps the last one below the factor: 1.0 passes 0.75 and 0.9
    // and gives 0.9; 0.75 finds none and comes back unchanged. The margin of 0.0001 keeps a factor
    // that is a rounding error above a step from counting that same step as the next one down. The
    // result depends on UiScaleSteps staying sorted.
    float below = factor;
    for (float step : Game::Settings::GameSettings::UiScaleSteps) {
        if (step < factor - 1e-4f) {
            below = step;
        }
    }
    return below;
}

float UiScaleSettingsDisplay::StepUp(float factor) {
    // The first step above the factor wins, so the steps must be in ascending order: 1.0 gives
    // 1.1, 0.95 (between two steps) gives 1.0, and 1.5 comes back unchanged.
    for (float step : Game::Settings::GameSettings::UiScaleSteps) {
        if (step > factor + 1e-4f) {
            return step;
        }
    }
    return factor;
}

void UiScaleSettingsDisplay::OnEnable() {
    // Without a settings object nothing is subscribed, and the buttons do nothing.
    auto* settings = Game::Settings::GameSettings::Instance();
    if (settings == nullptr) {
        return;
    }
    Show(settings->UiScale());
    _changed = settings->UiScaleChanged().Subscribe([this](float factor) { Show(factor); });
    // The click handlers only change the setting; the new size reaches Show through
    // UiScaleChanged, so a change made elsewhere is shown the same way. They hold the settings
    // pointer, so that object must live until OnDisable drops them.
    _smallerClick =
        _smaller->Clicked().Subscribe([settings] { settings->SetUiScale(StepDown(settings->UiScale())); });
    _largerClick =
        _larger->Clicked().Subscribe([settings] { settings->SetUiScale(StepUp(settings->UiScale())); });
}

void UiScaleSettingsDisplay::OnDisable() {
    _changed.Disconnect();
    _smallerClick.Disconnect();
    _largerClick.Disconnect();
}

void UiScaleSettingsDisplay::Show(float factor) {
    char text[16];
    // lround rounds to the nearest whole number where a plain cast would cut, so a float a hair
    // under 0.9 still reads "90 %".
    std::snprintf(text, sizeof text, "%d %%", int(std::lround(factor * 100.0f)));
    _value->SetText(text);
    // The exact comparison is sound because a step function returns its argument untouched at an
    // end: at 0.75 the smaller button goes off, at 1.5 the larger one.
    _smaller->SetInteractable(StepDown(factor) != factor);
    _larger->SetInteractable(StepUp(factor) != factor);
}

void AnimationsSettingsDisplay::Setup(Vorn::Switches::Switch* toggle, Widgets::Button* changeButton) {
    _switch = toggle;
    _changeButton = changeButton;
}

void AnimationsSettingsDisplay::OnEnable() {
    auto* settings = Game::Settings::GameSettings::Instance();
    // Looked up again on each enable, so a settings object created since the last time is the one
    // followed.
    _value = settings != nullptr ? &settings->Animations() : nullptr;
    if (_value == nullptr) {
        return;
    }
    // Catches up with changes made while this was disabled, before listening for new ones.
    _switch->SetState(_value->Value());
    _changed = _value->ValueChanged().Subscribe([this](bool value) { _switch->SetState(value); });
    // The click flips the setting, not the switch: Set fires ValueChanged, the handler above moves
    // the switch, and SwitchText then rewrites the button. Set is virtual, so SettingsBoolValue's
    // version runs and clears the automatic flag even through the base pointer.
    _click = _changeButton->Clicked().Subscribe([this] { _value->Set(!_value->Value()); });
}

void AnimationsSettingsDisplay::OnDisable() {
    _changed.Disconnect();
    _click.Disconnect();
}

// [SECTION] SettingsWindow

void SettingsWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                           LanguageWindow* languageWindow) {
    // May be null; the language button then does nothing when clicked.
    _languageWindow = languageWindow;
    frame.Title->GetGameObject().AddComponent<LocalizedTmp>(Loc("settings.title"));
    Engine::GameObject& body = frame.Body->GetGameObject();
    const float width = frame.BodyWidth;

    auto& music = ClickerRow(runtime, body, width, 0, "music", Loc("settings.music"));
    auto& sound = ClickerRow(runtime, body, width, 1, "sound", Loc("settings.sound"));
    body.AddComponent<AudioSettingsDisplay>().Setup(&music, &sound);

    const Row animations = SettingRow(runtime, body, width, 2, "animations", Loc("settings.animations"));
    // A plain Switch that only displays the state; AnimationsSettingsDisplay sets it from the
    // stored value.
    auto& animationSwitch = animations.Button->GetGameObject().AddComponent<Vorn::Switches::Switch>();
    animations.Button->GetGameObject().AddComponent<SwitchText>().Setup(
        &animationSwitch, animations.ButtonText, animations.Button);
    body.AddComponent<AnimationsSettingsDisplay>().Setup(&animationSwitch, animations.Button);

    const Row language = SettingRow(runtime, body, width, 3, "language", Loc("settings.language"));
    // Set once here, as this row has no SwitchText to choose the look.
    language.Button->SetLook(Widgets::ButtonLook::Secondary);
    language.Button->SetIcon(Style::Icon::Settings);
    // The button names the language shown, in its own words.
    language.ButtonText->SetValue(std::string(Loc("language.current")));
    _selectLanguageButton = language.Button;

    // The interface's size: smaller, the size in per cent, larger.
    {
        // The fifth row, laid out by hand because SettingRow makes one button and this row needs
        // two with a text between them. Its index has to follow on from the rows above.
        const float y = 4 * (RowHeight + RowGap);
        Engine::GameObject& label = runtime.CreateObject("ui_scale name", &body);
        auto& name = label.AddComponent<Widgets::Text>();
        name.SetRect(0, y, width - SwitchWidth - 16, RowHeight);
        name.SetWidgetId("ui_scale_name");
        label.AddComponent<LocalizedTmp>(Loc("settings.ui_scale"));
        constexpr float Step = 52;
        auto stepButton = [&](const char* id, const char* glyph, float x) -> Widgets::Button& {
            auto& button = runtime.CreateObject(id, &body).AddComponent<Widgets::Button>();
            button.SetRect(x, y, Step, RowHeight);
            button.SetLook(Widgets::ButtonLook::Secondary);
            button.SetText(glyph);
            button.SetWidgetId(id);
            return button;
        };
        auto& smaller = stepButton("ui_scale_down", "-", width - SwitchWidth);
        auto& larger = stepButton("ui_scale_up", "+", width - Step);
        auto& value = runtime.CreateObject("ui_scale", &body).AddComponent<Widgets::Text>();
        // The 170 units of the button column split into 52 for "-", 66 for the size and 52 for
        // "+", so the three parts touch without overlapping.
        value.SetRect(width - SwitchWidth + Step, y, SwitchWidth - 2 * Step, RowHeight);
        value.SetAlign(Style::Align::Center);
        value.SetStyle(Style::TextStyle::Button);
        value.SetWidgetId("ui_scale");
        body.AddComponent<UiScaleSettingsDisplay>().Setup(&smaller, &larger, &value);
    }

    // The app's version, small, at the footer's left.
    {
        Engine::GameObject& object = runtime.CreateObject("version", &frame.Footer->GetGameObject());
        auto& text = object.AddComponent<Widgets::Text>();
        // Leaves the right 200 units of the body's width free in the footer.
        text.SetRect(0, 0, width - 200, frame.Footer->Rect().H);
        text.SetStyle(Style::TextStyle::Small);
        text.SetRgb(Style::Palette::TextSecondary);
        text.SetWidgetId("version");
        auto& localized = object.AddComponent<FormattedLocalizedTmp>(Loc("settings.version"));
        object.AddComponent<Widgets::VersionApplication>().SetVersionText(&localized);
    }
    _openLanguage = _selectLanguageButton->Clicked().Subscribe([this] {
        if (_languageWindow != nullptr) {
            _languageWindow->Open();
        }
    });
}

// [SECTION] SettingsButton

void SettingsButton::Build(Engine::Runtime& runtime, SettingsWindow* window) {
    SetCanvasId("sidebar");
    SetOrder(150);
    Engine::GameObject& object = runtime.CreateObject("Settings", &GetGameObject());
    _button = &object.AddComponent<Widgets::Button>();
    // Anchored to the right edge at mid-height; the negative x below moves the button 20 units
    // inwards.
    _button->SetAnchor(1, 0.5f);
    _button->SetRect(-20, 0, 64, 64);
    _button->SetLook(Widgets::ButtonLook::Secondary); // like the missions and prisoners buttons above it
    _button->SetIcon(Style::Icon::Settings);
    _button->SetWidgetId("settings");
    _open = _button->Clicked().Subscribe([window] {
        if (window != nullptr) {
            window->Open();
        }
    });
}

SettingsUi BuildSettingsUi(Engine::Runtime& runtime) {
    // Several components built below are added first and get their pointers from Setup or
    // SetWindows afterwards, yet use them unchecked in Awake or OnEnable. Those callbacks must
    // therefore not run before the wiring is done.
    Engine::Runtime::BuildScope scope(runtime);
    SettingsUi ui;
    GameWindows::WindowFrame languageFrame;
    // The language window comes first because the settings window's Build takes a pointer to it,
    // and the button in turn needs the settings window.
    ui.Language = &GameWindows::AddFramedWindow<LanguageWindow>(
        runtime, "LanguageWindow", Style::Icon::Settings, LanguageWidth, LanguageHeight, languageFrame);
    ui.Language->SetOrder(210); // over the settings window it opens from
    ui.Language->Build(runtime, languageFrame);
    GameWindows::WindowFrame settingsFrame;
    ui.Settings = &GameWindows::AddFramedWindow<SettingsWindow>(
        runtime, "SettingsWindow", Style::Icon::Settings, SettingsWidth, SettingsHeight, settingsFrame);
    ui.Settings->Build(runtime, settingsFrame, ui.Language);
    // The settings window fades out while the language window lies over it (an object of its own,
    // always active: the tracker listens while the settings window is closed too).
    runtime.CreateObject("Settings under language")
        .AddComponent<WindowHidingTracking>()
        .SetWindows(ui.Settings, ui.Language);
    // Built last, with the finished settings window; its click handler keeps that pointer, so the
    // window has to outlive the connection.
    ui.Button = &runtime.CreateObject("Settings button").AddComponent<SettingsButton>();
    ui.Button->Build(runtime, ui.Settings);
    return ui;
}

} // namespace Game::UI::Windows::Settings
