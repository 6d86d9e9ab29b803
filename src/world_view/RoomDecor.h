#pragma once
// The furnishing of a finished room beyond its bought pieces: benches along the walls, dining sets,
// lockers, shelves, machines, plants, so that a room reads as what it is and its floor is not bare.
//
// Supports: a plan per room made from its layout alone (the same picture every time), that keeps
// clear of everything people use: the room's points (entrance, service and output points, content
// places, queues, wait spots, beds), the straight walks between them, wait areas, gathering zones,
// doors, the level's ways and points, the managers' places and the bought pieces and counters. Pieces
// stand against a wall (their back to it) or on the open floor; flat ones (rugs, mats) may lie
// where people walk but never over a piece or a door.
// Does not support: rooms that are not rectangles, pieces that turn other than to face a wall.

#include "movement/Level/LevelLayout.h"

#include <string>
#include <vector>

namespace Game::WorldView {

// Which wall a piece stands against: its back on that side, its front to the room.
enum class DecorFacing {
    North, // back on the room's north wall (max z), front to the south
    South, // back on the south wall (min z)
    East,  // back on the east wall (max x)
    West,  // back on the west wall (min x)
};

struct DecorPiece {
    std::string Kind; // a drawing of Furniture.cpp (DrawDecor)
    Game::Level::LayoutRect Area;
    DecorFacing Facing = DecorFacing::South;
    bool Flat = false; // lies on the floor: may be walked over
};

// Where a finished room's name is written (its text height is the area's depth): below the counters
// along the far wall, as wide as the room allows. The furnishing keeps off it.
Game::Level::LayoutRect RoomNameArea(const Game::Level::RoomLayout& room);

std::vector<DecorPiece> PlanRoomDecor(const Game::Level::RoomLayout& room,
                                      const Game::Level::LevelLayout& level);

} // namespace Game::WorldView
