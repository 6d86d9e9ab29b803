#pragma once
// The level's look: floors, walls and doors, furniture, building sites, roads, vans, figures and the
// debug overlay, as render components under the level's objects.

#include "movement/Level/FigureKind.h"

namespace Engine {
class Animator;
class GameObject;
class NavMesh;
class Spline;
} // namespace Engine

namespace Game::Level {
struct LevelLayout;
struct RoomLayout;
} // namespace Game::Level

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::WorldView {

using Game::Level::FigureKind;
using Game::Level::LevelLayout;
using Game::Level::RoomLayout;
class RoomView;

// The room, furnished (RoomDecor.h) clear of what the level's people use; its service places and
// pieces follow the room's state (shown once bought, previewed while picked). Without a state
// (nullptr: tests, a layout preview) everything is drawn as bought.
RoomView& DrawRoom(Engine::GameObject& roomObject, const RoomLayout& room, const LevelLayout& level,
                   Game::Core::World::Rooms::RoomState* state);
void DrawFloor(Engine::GameObject& root, const LevelLayout& layout);
void DrawRoad(Engine::GameObject& root, const Engine::Spline& road);
void DrawVan(Engine::GameObject& van);
void DrawFigure(Engine::GameObject& model, Engine::Animator& animator, FigureKind kind);
void DrawOverlay(Engine::GameObject& root, const LevelLayout& layout, const Engine::NavMesh& mesh);

} // namespace Game::WorldView
