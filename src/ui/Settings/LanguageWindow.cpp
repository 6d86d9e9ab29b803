/*
 * Builds and runs the window where the player picks a language or follows the system's. Build
 * creates one full-width system button and a two-column grid of language buttons. A click goes
 * from the button to its item, which raises its own event, and the window's handler then changes
 * the settings and the localization. Refresh derives every switch from those two, so the buttons
 * hold no choice of their own. Build has to run before OnEnable, which subscribes only to items
 * that already exist.
 */
#include "ui/Settings/LanguageWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Localization/Languages.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Settings/GameSettings.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/State.h"
#include "ui/Widgets/Text.h"

#include <string>

namespace Game::UI::Windows::Settings {
namespace {

constexpr float RowHeight = 56, Gap = 12; // layout units

// The button's selected look follows the switch.
Vorn::ScopedConnection FollowLook(Vorn::Switches::ButtonSwitch* selectButton) {
    // Without a switch or its button there is nothing to follow, and the empty connection is
    // harmless to store.
    if (selectButton == nullptr || selectButton->Button() == nullptr) {
        return {};
    }
    Widgets::Button* button = selectButton->Button();
    const auto show = [button](bool isOn) {
        button->SetSelected(isOn);
        button->SetLook(isOn ? Widgets::ButtonLook::Primary : Widgets::ButtonLook::Card);
    };
    // Applied once by hand, so the look matches the current state before the first change. The
    // caller must keep the returned connection for as long as the look should follow.
    show(selectButton->IsOn());
    return selectButton->Changed().Subscribe(show);
}

// A card button with its own switch; its text is the language key given.
Vorn::Switches::ButtonSwitch& ItemButton(Engine::Runtime& runtime, Engine::GameObject& parent,
                                         const std::string& name, const std::string& key, UiRect rect) {
    Engine::GameObject& object = runtime.CreateObject(name, &parent);
    auto& button = object.AddComponent<Widgets::Button>();
    button.SetRect(rect);
    button.SetLook(Widgets::ButtonLook::Card);
    button.SetWidgetId(name);
    object.AddComponent<LocalizedTmp>(key);
    auto& selectButton = object.AddComponent<Vorn::Switches::ButtonSwitch>();
    selectButton.SetButton(&button);
    selectButton.SetStartValue(false);
    return selectButton;
}

} // namespace

// Can be called again: the old click connection is dropped first, so an item given no button stops
// reporting clicks from its former one.
void LanguageItem::Setup(int language, Vorn::Switches::ButtonSwitch* selectButton) {
    _language = language;
    _selectButton = selectButton;
    _click.Disconnect();
    if (selectButton != nullptr && selectButton->Button() != nullptr) {
        _click = selectButton->Button()->Clicked().Subscribe([this] { _selected.Invoke(_language); });
    }
    _look = FollowLook(selectButton);
}

void SystemLanguageItem::Setup(Vorn::Switches::ButtonSwitch* selectButton) {
    _selectButton = selectButton;
    _click.Disconnect();
    if (selectButton != nullptr && selectButton->Button() != nullptr) {
        _click = selectButton->Button()->Clicked().Subscribe([this] { _selected.Invoke(); });
    }
    _look = FollowLook(selectButton);
}

void LanguageWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame) {
    frame.Title->GetGameObject().AddComponent<LocalizedTmp>(Loc("language.title"));
    Engine::GameObject& body = frame.Body->GetGameObject();
    const float width = frame.BodyWidth;
    // Two columns and the gap between them fill the width exactly: 412 gives 200 + 12 + 200.
    const float half = (width - Gap) / 2;

    auto& system = ItemButton(runtime, body, "system", Loc("language.system"), {0, 0, width, RowHeight});
    _systemLanguageItem = &system.GetGameObject().AddComponent<SystemLanguageItem>();
    _systemLanguageItem->Setup(&system);

    // Each language in its own words; the keys are "language.<file name in lower case>".
    static const char* const NameKeys[] = {
        Loc("language.english"), Loc("language.german"),  Loc("language.portuguese"),
        Loc("language.russian"), Loc("language.spanish"), Loc("language.indonesian"),
        Loc("language.french"),  Loc("language.polish"),  Loc("language.turkish"),
        Loc("language.italian"),
    };
    // NameKeys is read with the same index, so it must keep the order of SupportedLanguages and
    // have a key for each entry; a language added to one needs its place in the other.
    for (std::size_t i = 0; i < SupportedLanguages.size(); ++i) {
        const LanguageInfo& info = SupportedLanguages[i];
        const float x = (i % 2) * (half + Gap);
        // The 1 leaves the first row to the system button. Item 3 lands in the right column at y =
        // 68 * (1 + 1) = 136.
        const float y = (RowHeight + Gap) * static_cast<float>(1 + i / 2);
        std::string name(info.FileName);
        // Lower-cases ASCII letters only, independent of locale; the result names the object and
        // is its widget id.
        for (char& c : name) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        auto& selectButton = ItemButton(runtime, body, name, NameKeys[i], {x, y, half, RowHeight});
        auto& item = selectButton.GetGameObject().AddComponent<LanguageItem>();
        item.Setup(static_cast<int>(info.Language), &selectButton);
        _languageItems.push_back(&item);
    }
}

// Sets the switches from the current settings and language. In automatic mode only the system
// switch is on, even though one of the listed languages may be the one in use.
void LanguageWindow::Refresh() {
    const auto* settings = Game::Settings::GameSettings::Instance();
    const auto* localization = Localization::Instance();
    // With no settings object the window shows automatic mode.
    const bool automatic = settings == nullptr || settings->IsAutoLanguage();
    if (_systemLanguageItem != nullptr) {
        _systemLanguageItem->SelectButton()->SetState(automatic);
    }
    for (LanguageItem* item : _languageItems) {
        item->SelectButton()->SetState(!automatic && localization != nullptr &&
                                       item->Language() == localization->Language());
    }
}

void LanguageWindow::OnEnable() {
    Windows::Window::OnEnable();
    // Run on each opening, since the language may have changed while the window was disabled.
    Refresh();
    // Emptied before subscribing, so that no item ends up with two subscriptions and handles a
    // click twice.
    _selections.clear();
    if (_systemLanguageItem != nullptr) {
        _selections.emplace_back(_systemLanguageItem->Selected().Subscribe([this] { OnSystemSelected(); }));
    }
    for (LanguageItem* item : _languageItems) {
        _selections.emplace_back(
            item->Selected().Subscribe([this](int language) { OnLanguageSelected(language); }));
    }
}

void LanguageWindow::OnDisable() {
    // Dropped before the base class disables the window, so clicks no longer reach the handlers.
    _selections.clear();
    Windows::Window::OnDisable();
}

void LanguageWindow::OnSystemSelected() {
    _systemLanguageItem->SelectButton()->SetState(true);
    if (auto* settings = Game::Settings::GameSettings::Instance()) {
        settings->SetAutoLanguage(true);
    }
    if (auto* localization = Localization::Instance()) {
        localization->SetDefaultLanguage();
    }
    // Comes last because it reads both the automatic flag and the language set above.
    Refresh();
}

void LanguageWindow::OnLanguageSelected(int language) {
    if (auto* settings = Game::Settings::GameSettings::Instance()) {
        // Automatic mode has to be switched off, or Refresh would leave the chosen language
        // unselected.
        settings->SetAutoLanguage(false);
    }
    if (auto* localization = Localization::Instance()) {
        localization->SetLanguage(language);
    }
    Refresh();
}

} // namespace Game::UI::Windows::Settings
