#include "app/StartupWarmup.h"

#include "movement/Level/LevelLayout.h"
#include "saving/Storage/StartingSavedData.h"
#include "world_state/Content/ContentPack.h"

#include <optional>
#include <system_error>
#include <utility>

namespace Game::App {

namespace {

using Game::Core::World::ContentPack;
using Game::Level::LevelLayout;

StartupWarmup* ActiveWarmup = nullptr; // the one that runs; asked and set on the main thread only

std::shared_ptr<const LevelLayout> LoadShared(std::string_view path) {
    std::optional<LevelLayout> layout = Game::Level::LoadLevel(path);
    return layout ? std::make_shared<const LevelLayout>(std::move(*layout)) : nullptr;
}

} // namespace

StartupWarmup::~StartupWarmup() {
    if (_worker.joinable()) {
        _worker.join();
    }
    if (_contentPending) {
        ContentPack::SetPending(nullptr); // nobody took it: a later Current() loads as it always did
    }
    if (ActiveWarmup == this) {
        ActiveWarmup = nullptr;
    }
}

bool StartupWarmup::Start(std::string levelPath) {
    if (ActiveWarmup != nullptr || _worker.joinable()) {
        return false;
    }
    const bool content = !ContentPack::HasCurrent();
    std::packaged_task<std::shared_ptr<const ContentPack>()> pack([] {
        Game::Core::World::ResourcesContentSource source;
        return std::make_shared<const ContentPack>(ContentPack::Load(source));
    });
    std::packaged_task<std::shared_ptr<const LevelLayout>()> level(
        [path = levelPath] { return LoadShared(path); });
    std::shared_future<std::shared_ptr<const ContentPack>> packReady = pack.get_future().share();
    std::shared_future<std::shared_ptr<const LevelLayout>> levelReady = level.get_future().share();
    try {
        // In the order the start-up asks for them: a new game's id and the world state in the
        // preload's first frame, the level in the loading screen's second.
        _worker = std::thread([content, pack = std::move(pack), level = std::move(level)]() mutable {
            // OpenSSL sets its random source up on first use; a throwaway id pays for that here.
            static_cast<void>(Game::Core::Saving::StartingSavedData::NewGuid());
            if (content) {
                pack();
            }
            level();
        });
    } catch (const std::system_error&) {
        return false; // no thread to be had: each piece is loaded where it is needed
    }
    ActiveWarmup = this;
    _levelPath = std::move(levelPath);
    _level = std::move(levelReady);
    if (content) {
        ContentPack::SetPending([packReady] { return packReady.get(); });
        _contentPending = true;
    }
    return true;
}

std::shared_ptr<const LevelLayout> StartupWarmup::Level(std::string_view path) {
    if (ActiveWarmup != nullptr && ActiveWarmup->_level.valid() && ActiveWarmup->_levelPath == path) {
        return ActiveWarmup->_level.get();
    }
    return LoadShared(path);
}

} // namespace Game::App
