#pragma once
// What the interface tests share: a content folder of their own (language files written by the
// test), the device language fixed for the test, and the settings and localization objects.

#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "saving/Records/SettingsRecords.h"
#include "ui/Localization/Localization.h"
#include "ui/Settings/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdlib.h>
#include <string>
#include <utility>

namespace UiTests {

// A fresh content folder for one test; the old content root and device language come back after it.
class ScopedContent {
public:
    ScopedContent() : _oldRoot(Engine::Resources::ContentRoot()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-ui-XXXXXX").string();
        _root = ::mkdtemp(pattern.data());
        Engine::Resources::SetContentRoot(_root.string());
    }
    ~ScopedContent() {
        Engine::Resources::SetContentRoot(_oldRoot);
        Engine::AppInfo::SetDeviceLanguageOverride(std::nullopt);
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    ScopedContent(const ScopedContent&) = delete;
    ScopedContent& operator=(const ScopedContent&) = delete;

    void Write(const std::string& path, const std::string& text) const {
        const auto file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A language file from (key, value) pairs, written as the game's files are.
    void Language(const std::string& name,
                  std::initializer_list<std::pair<const char*, const char*>> values) const {
        std::string text = "{\"Values\":[";
        bool first = true;
        for (const auto& [key, value] : values) {
            text += std::string(first ? "" : ",") + "{\"Key\":\"" + key + "\",\"Value\":\"" + value + "\"}";
            first = false;
        }
        Write("Localization/" + name + ".json", text + "]}");
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::string _oldRoot;
    std::filesystem::path _root;
};

// The game-state object of a scene: settings first, then the localization, as the preload scene has.
struct SettingsAndLocalization {
    explicit SettingsAndLocalization(Engine::Runtime& runtime, bool initialize = true,
                                     Game::Settings::Data::GameSettingsData data = {}) {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject("Game State");
        Settings = &object.AddComponent<Game::Settings::GameSettings>();
        Localization = &object.AddComponent<Game::UI::Localization>();
        if (initialize) {
            Settings->Init(data);
        }
    }
    Game::Settings::GameSettings* Settings = nullptr;
    Game::UI::Localization* Localization = nullptr;
};

} // namespace UiTests
