#pragma once
// Builds the missions window and the HUD's missions button with its badge, and runs the window's
// start-up step (each group's first mission starts).

namespace Engine {
class GameObject;
class Runtime;
}
namespace Game::Core::World::Missions {
class MissionStateCollection;
}

namespace Game::UI::Windows::Missions {

class MissionsWindow;
class MissionCompletedChecker;

struct MissionsUi {
    MissionsWindow* Window = nullptr;
    MissionCompletedChecker* Checker = nullptr;
};

MissionsUi BuildMissionsUi(Engine::Runtime& runtime, Engine::GameObject& hudRoot,
                           Core::World::Missions::MissionStateCollection& missions);

} // namespace Game::UI::Windows::Missions
