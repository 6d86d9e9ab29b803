#pragma once
// The camera of the game scene and what the player can tap: the camera with its start position,
// zoom limits, the player's control and the flights; the tap on the field; every room, block and
// sector as a tappable object with a collider and its selectable.

#include <map>

namespace Engine {
class Camera;
class Runtime;
} // namespace Engine
namespace Game::Level {
class LevelRoot;
}
namespace Game::CameraControl {
class CameraMovement;
class TouchCameraController;
} // namespace Game::CameraControl
namespace Game::Selectable {
class ISelectionWindow;
class PrisonPartSelectable;
class RoomSelectable;
} // namespace Game::Selectable

namespace Game::Core::World {
class WorldState;
}

namespace Game::WorldView {

struct LevelSelection {
    Engine::Camera* Camera = nullptr;
    CameraControl::CameraMovement* Movement = nullptr;
    CameraControl::TouchCameraController* Controller = nullptr;
    std::map<int, Selectable::RoomSelectable*> Rooms; // by room id
    std::map<int, Selectable::PrisonPartSelectable*> Blocks;
    std::map<int, Selectable::PrisonPartSelectable*> Sectors;

    // Every room opens these; blocks and sectors open the opening window.
    void ConnectWindows(Selectable::ISelectionWindow* openingWindow,
                        Selectable::ISelectionWindow* roomWindow) const;
    // Rooms open the room opening window or the room window; blocks and sectors their own windows.
    void ConnectWindows(Selectable::ISelectionWindow* roomOpeningWindow,
                        Selectable::ISelectionWindow* roomWindow,
                        Selectable::ISelectionWindow* blockOpeningWindow,
                        Selectable::ISelectionWindow* sectorOpeningWindow) const;
};

// The camera, the taps and the tappable rooms, blocks and sectors of the given game state (nullptr:
// tappable, bound to nothing); the state must outlive the scene.
LevelSelection BuildLevelSelection(Engine::Runtime& runtime, Game::Level::LevelRoot& level,
                                   Core::World::WorldState* world);

} // namespace Game::WorldView
