/*
 * Supplies the world-state tests with content and with time they control. MapSource keeps assets
 * in memory so that a test can edit them before loading a pack, while FixturePack reads the
 * fixture folder directly. World makes its fake clock the current one and moves it together with
 * the runtime, so timers run without real waiting.
 */
#include "world_state/Support/Fixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace WorldStateTests {

MapSource MapSource::FromFolder(const std::string& root) {
    MapSource source;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        // The key is the path below the root without its extension and with forward slashes on
        // every platform: a/b.json becomes a/b.
        auto relative = std::filesystem::relative(entry.path(), root);
        relative.replace_extension();
        std::ifstream file(entry.path());
        source.Assets[relative.generic_string()] = nlohmann::json::parse(file);
    }
    return source;
}

std::optional<std::string> MapSource::Load(const std::string& path) {
    // Raw text is returned without parsing, so broken JSON reaches the loader as it stands.
    if (const auto raw = Raw.find(path); raw != Raw.end()) {
        return raw->second;
    }
    const auto it = Assets.find(path);
    if (it == Assets.end()) {
        return std::nullopt;
    }
    return it->second.dump();
}

std::vector<std::pair<std::string, std::string>> MapSource::LoadAll(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    auto inFolder = [&](const std::string& path) {
        // Accepts direct children only. The folder must end in a slash: without it, the search
        // would meet the slash after the folder name and reject each file.
        return path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos;
    };
    for (const auto& [path, value] : Assets) {
        // A path that is also in Raw is left to the second loop, so it is listed once.
        if (inFolder(path) && Raw.count(path) == 0) {
            out.emplace_back(path, value.dump());
        }
    }
    for (const auto& [path, text] : Raw) {
        if (inFolder(path)) {
            out.emplace_back(path, text);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<const Game::Core::World::ContentPack> FixturePack() {
    Game::Core::World::FolderContentSource source(FixturePackRoot());
    return std::make_shared<const Game::Core::World::ContentPack>(
        Game::Core::World::ContentPack::Load(source));
}

World::World() : Clock(Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)) {
    // The current clock is global and points into this object, so two Worlds must not overlap: the
    // destructor of either clears it for both.
    Engine::Clock::SetCurrent(&Clock);
    auto& object = _runtime.CreateObject("ticker");
    _ticker = &object.AddComponent<Vorn::Time::Timer::TimerTicker>();
    _runtime.StepFrame(0.0); // wakes the ticker
    _ticker->SetActive(true);
}

World::~World() {
    Engine::Clock::SetCurrent(nullptr);
}

void World::Step(double seconds, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run by the frame already reads the new time.
        Clock.AdvanceSeconds(seconds);
        _runtime.StepFrame(seconds);
    }
}

} // namespace WorldStateTests
