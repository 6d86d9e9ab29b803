#pragma once
// The furniture of finished rooms, drawn so that each piece reads as what it is: tables with
// benches, beds, shower trays, counters with tills, stoves, racks, machines, tanks, panels. A piece
// is chosen by the name the level gives its content ("tables", "ovens", "generator1"); a name it
// does not know gets a crate.

#include <string>

namespace Engine {
class GameObject;
}
namespace Game::Level {
struct ContentPieceLayout;
struct LayoutPoint;
} // namespace Game::Level

namespace Game::WorldView {

struct DecorPiece;

// Draws the piece, its front turned to the spot where it is used, inside its area, under `object` (whose
// position is the drawing's origin).
void DrawFurniture(Engine::GameObject& object, const Game::Level::ContentPieceLayout& piece);
// What stands at a service point: a shower tray in the showers, a counter with its till elsewhere.
// Draws a piece of a room's furnishing (RoomDecor.h); a kind it does not know draws nothing.
void DrawDecor(Engine::GameObject& object, const DecorPiece& piece);
void DrawServicePoint(Engine::GameObject& object, const Game::Level::LayoutPoint& point,
                      const std::string& roomName);

} // namespace Game::WorldView
