#include "app/scenes/NavMeshPrewarm.h"

#include "app/StartupWarmup.h"
#include "engine/navigation/NavMesh.h"
#include "engine/resources/Resources.h"
#include "movement/Level/LevelLayout.h"

#include <memory>
#include <system_error>
#include <vector>

namespace Game::App {

void NavMeshPrewarm::Update() {
    // The first frame shows the loading screen as soon as it can; the second is inside its wait.
    if (_done || ++_frames < 2) {
        return;
    }
    _done = true;
    if (_cacheFolder.empty() || !Engine::Resources::Exists(_levelPath)) {
        return;
    }
    // Parsed once in a run: the start-up's warm-up has it ready, and the game scene takes the same.
    const std::shared_ptr<const Game::Level::LevelLayout> layout = StartupWarmup::Level(_levelPath);
    if (!layout) {
        return; // the game scene says why
    }
    std::vector<Engine::NavFloorPolygon> floor = layout->WalkableFloor();
    const Engine::NavBuildSettings settings = layout->Navigation;
    try {
        _worker = std::thread([floor = std::move(floor), settings, folder = _cacheFolder] {
            Engine::NavMesh mesh;
            mesh.BuildCached(floor, settings, folder); // a failure is built and told again in the scene
        });
    } catch (const std::system_error&) {
        // No thread to be had: the game scene builds the mesh itself.
    }
}

void NavMeshPrewarm::Finish() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

} // namespace Game::App
