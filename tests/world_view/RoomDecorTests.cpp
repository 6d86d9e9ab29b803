// The rooms' furnishing on the shipped prison: it stays in its room and off everything people use
// (their spots, the walks in from the door, wait areas, doors, the bought pieces, the level's ways),
// never overlaps itself, and fills the rooms it is meant for.
#include "world_view/RoomDecor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace Game::Level;
using Engine::Vector3;
using Game::WorldView::DecorPiece;
using Game::WorldView::PlanRoomDecor;
using Game::WorldView::RoomNameArea;

constexpr float AgentRadius = 0.3f; // the navigation's, from the level

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.MinX < b.MaxX && b.MinX < a.MaxX && a.MinZ < b.MaxZ && b.MinZ < a.MaxZ;
}

float DistanceToRect(Vector3 p, const LayoutRect& r) {
    const float dx = std::max({r.MinX - p.x, 0.0f, p.x - r.MaxX});
    const float dz = std::max({r.MinZ - p.z, 0.0f, p.z - r.MaxZ});
    return std::hypot(dx, dz);
}

// Nearest distance between a walk from a to b and the rectangle (sampled finely along the walk).
float WalkToRect(Vector3 a, Vector3 b, const LayoutRect& r) {
    float nearest = 1e9f;
    for (int i = 0; i <= 200; ++i) {
        nearest = std::min(nearest, DistanceToRect(Vector3::Lerp(a, b, float(i) / 200), r));
    }
    return nearest;
}

std::vector<Vector3> SpotsOf(const RoomLayout& room) {
    std::vector<Vector3> spots{room.EntrancePoint.At};
    for (const ServicePlaceLayout& place : room.ServicePlaces) {
        for (const auto* points : {&place.Points, &place.OutputPoints}) {
            for (const LayoutPoint& p : *points) {
                spots.push_back(p.At);
            }
        }
    }
    for (const ContentPieceLayout& piece : room.Content) {
        for (const ContentPlaceLayout& place : piece.Places) {
            for (const auto* points : {&place.Points, &place.RestSpots, &place.ExitSpots}) {
                for (const LayoutPoint& p : *points) {
                    spots.push_back(p.At);
                }
            }
        }
    }
    for (const QueueLayout& queue : room.Queues) {
        for (const LayoutPoint& p : queue.Points) {
            spots.push_back(p.At);
        }
    }
    for (const auto* points : {&room.WaitSpots, &room.BedPoints}) {
        for (const LayoutPoint& p : *points) {
            spots.push_back(p.At);
        }
    }
    return spots;
}

TEST(RoomDecor, FurnishesTheShippedRoomsClearOfWhatPeopleUse) {
    const std::optional<LevelLayout> level = LoadLevel("Levels/Prison");
    ASSERT_TRUE(level.has_value());
    int furnishedRooms = 0;
    for (const RoomLayout& room : level->Rooms) {
        const std::vector<DecorPiece> pieces = PlanRoomDecor(room, *level);
        EXPECT_EQ(pieces.size(), PlanRoomDecor(room, *level).size()) << room.Name; // the same every time
        const std::vector<Vector3> spots = SpotsOf(room);
        const LayoutRect name = RoomNameArea(room);
        int solid = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const DecorPiece& piece = pieces[i];
            const LayoutRect& r = piece.Area;
            const std::string what = room.Name + " " + piece.Kind;
            EXPECT_TRUE(r.MinX >= room.Area.MinX && r.MaxX <= room.Area.MaxX && r.MinZ >= room.Area.MinZ &&
                        r.MaxZ <= room.Area.MaxZ)
                << what;
            for (const LayoutRect& door : room.Doors) {
                EXPECT_GT(DistanceToRect(door.Center(), r), 1.0f) << what;
            }
            for (const ContentPieceLayout& bought : room.Content) {
                EXPECT_FALSE(Overlap(bought.Area, r)) << what;
            }
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(Overlap(pieces[j].Area, r)) << what << " and " << pieces[j].Kind;
            }
            if (room.Kind != "PrisonCellRoom") {
                EXPECT_FALSE(Overlap(name, r)) << what << " under the room's name";
            }
            if (piece.Flat) {
                continue;
            }
            ++solid;
            for (const Vector3& spot : spots) {
                EXPECT_GT(DistanceToRect(spot, r), AgentRadius) << what;
                // Everybody walks in from the entrance to their spot.
                EXPECT_GT(WalkToRect(room.EntrancePoint.At, spot, r), AgentRadius) << what;
            }
            for (const WaitAreaLayout& wait : room.WaitAreas) {
                const LayoutRect area{std::min(wait.TopLeft.x, wait.BottomRight.x),
                                      std::min(wait.TopLeft.z, wait.BottomRight.z),
                                      std::max(wait.TopLeft.x, wait.BottomRight.x),
                                      std::max(wait.TopLeft.z, wait.BottomRight.z)};
                EXPECT_FALSE(Overlap(area, r)) << what;
            }
            for (const WayLayout& way : level->Ways) {
                for (std::size_t k = 0; k + 1 < way.Points.size(); ++k) {
                    EXPECT_GT(WalkToRect(way.Points[k].At, way.Points[k + 1].At, r), AgentRadius)
                        << what << " on way " << way.Id;
                }
            }
        }
        if (room.Kind != "PrisonCellRoom" && solid >= 4) {
            ++furnishedRooms;
        }
    }
    // Every room but the cells has a list; each gets a good part of it.
    EXPECT_GE(furnishedRooms, 13);
}

} // namespace
