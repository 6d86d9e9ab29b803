#pragma once
// NavMesh: the walkable floor of a level as a navigation mesh, and path queries over it.
//
// Supports:
//  - building the mesh with Recast from a list of convex floor polygons (rectangles are the common
//    case), eroded by the walking people's radius so they keep clear of walls;
//  - paths between two positions (Detour): both ends are first projected onto the mesh, so a point
//    off the floor is answered with the nearest place on it; a target that cannot be reached gives a
//    partial path to the reachable place nearest to it; a way longer than one search can visit is
//    searched on from where the search stopped, so paths are whole at any size of mesh;
//  - projecting a point onto the mesh (SamplePosition);
//  - the built polygons, for the debug overlay;
//  - one active mesh (SetActive/Active) that the agents of the scene walk on;
//  - a cache of the packed mesh in a folder, matched by the floor and settings and checked before use.
// Does not support: tiles, obstacles, off-mesh links, area costs, rebuilding parts of the mesh, height
// differences beyond a single floor (the prison is one storey).
//
// Not thread-safe: queries run on the main thread.

#include "engine/core/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class NavPathStatus { Complete, Partial, Invalid };

// A route over the mesh: corner points from start to end (the first is the start).
struct NavPath {
    std::vector<Vector3> Corners;
    NavPathStatus Status = NavPathStatus::Invalid;

    void Clear() {
        Corners.clear();
        Status = NavPathStatus::Invalid;
    }
    float Length() const;
};

// A convex polygon of walkable floor; points in order (either winding), y is the floor height.
struct NavFloorPolygon {
    std::vector<Vector3> Points;
    static NavFloorPolygon Rectangle(float minX, float minZ, float maxX, float maxZ, float y = 0.0f);
};

struct NavBuildSettings {
    float CellSize = 0.1f;    // metres per voxel on the ground plane
    float CellHeight = 0.1f;  // metres per voxel upwards
    float AgentRadius = 0.3f; // metres kept clear of walls
    float AgentHeight = 1.8f; // metres
    float MaxClimb = 0.3f;    // metres
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces any mesh built before. Logs and returns false when nothing walkable results.
    bool Build(const std::vector<NavFloorPolygon>& floor, const NavBuildSettings& settings = {});
    // The same mesh, taken from the cache folder when it was built there before from the same floor
    // and settings (a damaged or foreign file is built again, with a developer message); a fresh build
    // is kept there for the next start. An empty folder builds without a cache.
    bool BuildCached(const std::vector<NavFloorPolygon>& floor, const NavBuildSettings& settings,
                     const std::string& cacheFolder);
    // What a cached mesh is matched by: the floor, the settings and the way it is built.
    static std::uint64_t FloorKey(const std::vector<NavFloorPolygon>& floor,
                                  const NavBuildSettings& settings);
    bool IsBuilt() const;
    std::size_t PolygonCount() const;

    // Nearest point on the mesh within maxDistance (metres, on the ground plane) of the point.
    bool SamplePosition(Vector3 point, float maxDistance, Vector3& hit) const;
    // Nearest point on the whole mesh, however far.
    bool ProjectOnMesh(Vector3 point, Vector3& hit) const;
    // False (and an Invalid path) only when there is no mesh.
    bool CalculatePath(Vector3 from, Vector3 to, NavPath& path) const;
    // The polygons one path search may visit: set at build to cover the whole mesh (at least 8192,
    // at most 65534). Setting fewer only makes long ways take more searches.
    bool SetQueryNodes(int nodes);
    int QueryNodes() const;
    // Paths asked of any mesh since the start of the process (benchmarks read it).
    static std::uint64_t PathsCalculated();

    // Every mesh polygon as its outline, for drawing.
    std::vector<std::vector<Vector3>> DebugPolygons() const;

    // The mesh the scene's agents walk on (none: they walk straight lines).
    static NavMesh* Active();
    static void SetActive(NavMesh* mesh);

private:
    // Takes over a packed Detour mesh (freed on failure).
    bool Adopt(unsigned char* data, int dataSize);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
