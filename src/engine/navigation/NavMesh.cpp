#include "engine/navigation/NavMesh.h"

#include "engine/log/Log.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {

namespace {
constexpr int MaxPathPolys = 2048;
constexpr int MaxCorners = 512;
constexpr int MaxQueryNodes = 8192;
constexpr float NearExtentXZ = 1.0f;
constexpr float ExtentY = 4.0f;
NavMesh* ActiveMesh = nullptr;

template <class T, void (*Free)(T*)> struct Owned {
    T* Ptr = nullptr;
    explicit Owned(T* p) : Ptr(p) {}
    ~Owned() {
        if (Ptr != nullptr) {
            Free(Ptr);
        }
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return Ptr; }
    T& operator*() const { return *Ptr; }
};
} // namespace

float NavPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < Corners.size(); ++i) {
        length += Vector3::Distance(Corners[i - 1], Corners[i]);
    }
    return length;
}

NavFloorPolygon NavFloorPolygon::Rectangle(float minX, float minZ, float maxX, float maxZ, float y) {
    return {{{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}}};
}

struct NavMesh::Impl {
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtQueryFilter Filter;
    float BoundsMin[3] = {};
    float BoundsMax[3] = {};
    // Scratch for queries; the class is single-threaded.
    mutable std::vector<dtPolyRef> Polys = std::vector<dtPolyRef>(MaxPathPolys);
    mutable std::vector<float> Straight = std::vector<float>(MaxCorners * 3);

    ~Impl() { Reset(); }
    void Reset() {
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
        Query = nullptr;
        Mesh = nullptr;
    }

    bool Nearest(Vector3 p, float extentXZ, dtPolyRef& ref, float* out) const {
        const float centre[3] = {p.x, p.y, p.z};
        const float extents[3] = {extentXZ, ExtentY, extentXZ};
        ref = 0;
        if (dtStatusFailed(Query->findNearestPoly(centre, extents, &Filter, &ref, out)) || ref == 0) {
            return false;
        }
        return true;
    }
    bool NearestAnywhere(Vector3 p, dtPolyRef& ref, float* out) const {
        if (Nearest(p, NearExtentXZ, ref, out)) {
            return true;
        }
        // Far off the floor: search a box that spans the whole mesh from the point.
        const float span = std::max({BoundsMax[0] - BoundsMin[0], BoundsMax[2] - BoundsMin[2],
                                     std::fabs(p.x - BoundsMin[0]), std::fabs(p.x - BoundsMax[0]),
                                     std::fabs(p.z - BoundsMin[2]), std::fabs(p.z - BoundsMax[2])});
        return Nearest(p, span + 1.0f, ref, out);
    }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() {
    if (ActiveMesh == this) {
        ActiveMesh = nullptr;
    }
}

NavMesh* NavMesh::Active() {
    return ActiveMesh;
}
void NavMesh::SetActive(NavMesh* mesh) {
    ActiveMesh = mesh;
}

bool NavMesh::IsBuilt() const {
    return _impl->Mesh != nullptr;
}

std::size_t NavMesh::PolygonCount() const {
    if (!IsBuilt()) {
        return 0;
    }
    const dtNavMesh* mesh = _impl->Mesh;
    std::size_t count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            count += static_cast<std::size_t>(tile->header->polyCount);
        }
    }
    return count;
}

// ---- build -------------------------------------------------------------------------------------------
bool NavMesh::Build(const std::vector<NavFloorPolygon>& floor, const NavBuildSettings& settings) {
    _impl->Reset();

    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavFloorPolygon& polygon : floor) {
        if (polygon.Points.size() < 3) {
            Log::Warning("[Navigation] A floor polygon with {} points was skipped", polygon.Points.size());
            continue;
        }
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& p : polygon.Points) {
            verts.insert(verts.end(), {p.x, p.y, p.z});
        }
        for (int i = 1; i + 1 < static_cast<int>(polygon.Points.size()); ++i) {
            tris.insert(tris.end(), {base, base + i, base + i + 1});
        }
    }
    if (tris.empty()) {
        Log::Error("[Navigation] No walkable floor to build the navigation mesh from");
        return false;
    }
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = settings.CellSize;
    cfg.ch = settings.CellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.MaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), vertCount, cfg.bmin, cfg.bmax);
    // Room above and below the floor so the heightfield holds a span, and a border so edge polygons
    // are not clipped by the grid.
    cfg.bmin[1] -= 1.0f;
    cfg.bmax[1] += settings.AgentHeight + 1.0f;
    for (int axis : {0, 2}) {
        cfg.bmin[axis] -= cfg.cs * 2.0f;
        cfg.bmax[axis] += cfg.cs * 2.0f;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Log::Error("[Navigation] Could not allocate a {}x{} heightfield", cfg.width, cfg.height);
        return false;
    }
    // The floor is flat by construction: every triangle is walkable whichever way it winds.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb)) {
        Log::Error("[Navigation] Rasterizing the floor failed");
        return false;
    }
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Log::Error("[Navigation] Building the walkable regions failed");
        return false;
    }
    Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        Log::Error("[Navigation] Building the mesh polygons failed");
        return false;
    }
    if (pmesh->npolys == 0) {
        Log::Error("[Navigation] The floor is too narrow for anyone to walk on");
        return false;
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->flags[i] = 1;
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.MaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("[Navigation] Packing the navigation mesh failed ({} polygons)", pmesh->npolys);
        return false;
    }
    _impl->Mesh = dtAllocNavMesh();
    if (dtStatusFailed(_impl->Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        _impl->Reset();
        Log::Error("[Navigation] Initializing the navigation mesh failed");
        return false;
    }
    _impl->Query = dtAllocNavMeshQuery();
    if (dtStatusFailed(_impl->Query->init(_impl->Mesh, MaxQueryNodes))) {
        _impl->Reset();
        Log::Error("[Navigation] Initializing the path query failed");
        return false;
    }
    rcVcopy(_impl->BoundsMin, pmesh->bmin);
    rcVcopy(_impl->BoundsMax, pmesh->bmax);
    return true;
}

// ---- queries -----------------------------------------------------------------------------------------
bool NavMesh::SamplePosition(Vector3 point, float maxDistance, Vector3& hit) const {
    if (!IsBuilt()) {
        return false;
    }
    dtPolyRef ref = 0;
    float out[3];
    if (!_impl->Nearest(point, maxDistance, ref, out)) {
        return false;
    }
    const Vector3 found{out[0], out[1], out[2]};
    const float dx = found.x - point.x;
    const float dz = found.z - point.z;
    if (dx * dx + dz * dz > maxDistance * maxDistance) {
        return false;
    }
    hit = found;
    return true;
}

bool NavMesh::ProjectOnMesh(Vector3 point, Vector3& hit) const {
    if (!IsBuilt()) {
        return false;
    }
    dtPolyRef ref = 0;
    float out[3];
    if (!_impl->NearestAnywhere(point, ref, out)) {
        return false;
    }
    hit = {out[0], out[1], out[2]};
    return true;
}

namespace {
std::uint64_t PathCount = 0; // main thread only
} // namespace

std::uint64_t NavMesh::PathsCalculated() {
    return PathCount;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavPath& path) const {
    ++PathCount;
    path.Clear();
    if (!IsBuilt()) {
        return false;
    }
    const Impl& impl = *_impl;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    if (!impl.NearestAnywhere(from, startRef, start) || !impl.NearestAnywhere(to, endRef, end)) {
        return false;
    }
    int polyCount = 0;
    const dtStatus status = impl.Query->findPath(startRef, endRef, start, end, &impl.Filter,
                                                 impl.Polys.data(), &polyCount, MaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return false;
    }
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || impl.Polys[polyCount - 1] != endRef;
    if (partial) {
        // The reachable place nearest the target lies on the last polygon the search got to.
        float clamped[3];
        if (dtStatusSucceed(
                impl.Query->closestPointOnPoly(impl.Polys[polyCount - 1], end, clamped, nullptr))) {
            dtVcopy(end, clamped);
        }
    }
    int cornerCount = 0;
    if (dtStatusFailed(impl.Query->findStraightPath(start, end, impl.Polys.data(), polyCount,
                                                    impl.Straight.data(), nullptr, nullptr, &cornerCount,
                                                    MaxCorners)) ||
        cornerCount == 0) {
        return false;
    }
    path.Corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        path.Corners.push_back({impl.Straight[i * 3], impl.Straight[i * 3 + 1], impl.Straight[i * 3 + 2]});
    }
    path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

std::vector<std::vector<Vector3>> NavMesh::DebugPolygons() const {
    std::vector<std::vector<Vector3>> out;
    if (!IsBuilt()) {
        return out;
    }
    const dtNavMesh* mesh = _impl->Mesh;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            std::vector<Vector3> outline;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* p = &tile->verts[poly.verts[v] * 3];
                outline.push_back({p[0], p[1], p[2]});
            }
            out.push_back(std::move(outline));
        }
    }
    return out;
}

} // namespace Engine
