#pragma once
// Builds the missions window and the HUD's missions button with its badge; the window's start-up step
// starts each group's first mission.

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine
namespace Vorn::Initialization {
class Initializer;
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

// With an initializer the window's and the badge's start-up steps are its entries; without one they
// run here. slotCount: the designers' number of slots.
MissionsUi BuildMissionsUi(Engine::Runtime& runtime, Engine::GameObject& hudRoot,
                           Core::World::Missions::MissionStateCollection& missions,
                           Vorn::Initialization::Initializer* initializer = nullptr, int slotCount = 4);

} // namespace Game::UI::Windows::Missions
