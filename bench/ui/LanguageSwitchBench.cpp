// A language switch with the whole game built: the preload and game scenes headless (level labels,
// HUD, windows), plus one text component for every key of the language files, as if every window
// were open. Measures reloading the table and re-rendering every text.
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "framework/Initialization/Initializer.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// Parses without exceptions: a missing asset is read as "{}" and malformed text gives a discarded
// value that is no object, so both end in an empty list. An entry without "Key" adds an empty
// string.
std::vector<std::string> EnglishKeys() {
    std::vector<std::string> keys;
    const auto text = Engine::Resources::Load("Localization/English");
    const auto root = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    if (root.is_object() && root.contains("Values")) {
        for (const auto& node : root["Values"]) {
            keys.push_back(node.value("Key", std::string()));
        }
    }
    return keys;
}

void LanguageSwitchWithEverythingBuilt(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    const auto dataDir = std::filesystem::temp_directory_path() / "iw-bench-language";
    // Clears what an earlier run left here, before the preload scene can read it, so that each run
    // starts from the same empty folder.
    std::filesystem::remove_all(dataDir);
    Engine::AppInfo::SetPersistentDataPath(dataDir.string());
    Engine::Runtime runtime;
    runtime.Scenes().Register(Game::App::PreloadSceneIndex, "Preload", Game::App::BuildPreloadScene);
    runtime.Scenes().Register(Game::App::GameSceneIndex, "Game", Game::App::BuildGameScene);
    runtime.Scenes().LoadScene(Game::App::PreloadSceneIndex);
    bool initialized = false;
    // The handler writes to the local flag by reference; the connection is declared after the flag
    // and so is dropped before it.
    Vorn::ScopedConnection done =
        Vorn::Initialization::Initializer::Initialized().Subscribe([&] { initialized = true; });
    // The wait is bounded at 60 * 30 = 1800, so it can end without the signal; the flag is checked
    // again below.
    runtime.RunUntil([&] { return initialized; }, 60 * 30);
    auto* localization = Game::UI::Localization::Instance();
    if (localization == nullptr || !initialized) {
        state.SkipWithError("the game did not start");
        return;
    }
    std::size_t texts = 0;
    {
        Engine::Runtime::BuildScope scope(runtime);
        for (const std::string& key : EnglishKeys()) {
            Engine::GameObject& object = runtime.CreateObject(key);
            object.AddComponent<Engine::LabelRenderer>();
            // Only a prefix counts, as find must return 0. These keys get numbers as well, so a
            // switch also pays for formatting them.
            if (key.find("metric.") == 0 || key.find("mission.") == 0) {
                object.AddComponent<Game::UI::FormattedLocalizedTmp>(key).SetValue(12.5, 3);
            } else {
                object.AddComponent<Game::UI::LocalizedTmp>(key);
            }
            ++texts;
        }
    }
    runtime.StepFrame(1.0 / 60);
    int languages[] = {15, 30};
    int next = 0;
    for (auto _ : state) {
        // The index flips 0, 1, 0, so each pass asks for a different language than the pass
        // before.
        localization->SetLanguage(languages[next]);
        next ^= 1;
    }
    // Searches the whole runtime, so the scenes' own localized texts count along with those
    // created above.
    state.counters["texts"] = static_cast<double>(runtime.FindObjectsOfType<Game::UI::Localized>().size());
    Engine::AppInfo::SetPersistentDataPath("");
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(LanguageSwitchWithEverythingBuilt)->Unit(benchmark::kMicrosecond);

} // namespace
