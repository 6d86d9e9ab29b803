// Index (grep "\[SECTION\]"):
//   Build
//   Packed form and cache
//   Queries

#include "engine/navigation/NavMesh.h"

#include "engine/log/Log.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace Engine {

namespace {
// Turns flat floor polygons into a walkable mesh with Recast and answers nearest-point and path
// queries on it with Detour. Build rasterizes the floor, erodes it by the agent's radius and packs
// the polygons into one byte block, which Adopt hands to Detour. BuildCached gets that same block
// from a file when the floor and settings hash to its name, and otherwise builds and stores it.
// Queries share the mesh, the search object and the scratch buffers in Impl, so one of the build
// calls must succeed first; until then they return false or nothing.
constexpr int MaxPathPolys = 2048;
constexpr int MaxCorners = MaxPathPolys + 2; // a leg's way never has more corners than polygons
// One search visits at most this many polygons: at least the default, enough for the whole mesh
// when it is larger, and no more than Detour's node index can count.
constexpr int DefaultQueryNodes = 8192;
constexpr int MostQueryNodes = 65534;
// A way longer than one search can hold is searched on from where the last one stopped; each leg
// ends nearer the target, so this only bounds a pathological mesh.
constexpr int MaxSearchLegs = 64;
constexpr float NearExtentXZ = 1.0f;
// Half the height of the search box. It stays the same in the wide search too, so a point far
// above or below the floor can still find nothing.
constexpr float ExtentY = 4.0f;
// Not owned: whoever made the mesh keeps it alive, and its destructor clears this pointer.
NavMesh* ActiveMesh = nullptr;

// Frees a Recast object when the scope ends, so the early returns in Build need no cleanup of
// their own. Copying is deleted because two owners would free the same pointer twice.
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

// Sums the straight distances between neighbouring corners, height included. A path with no corner
// or a single one has length 0.
float NavPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < Corners.size(); ++i) {
        length += Vector3::Distance(Corners[i - 1], Corners[i]);
    }
    return length;
}

// Walks round the outline rather than crossing it, because Build fans triangles from the first
// point: corners 0, 1, 2, 3 become triangles 0-1-2 and 0-2-3.
NavFloorPolygon NavFloorPolygon::Rectangle(float minX, float minZ, float maxX, float maxZ, float y) {
    return {{{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}}};
}

// Owns the Detour mesh and the query that searches it. The mesh in turn owns the packed bytes it
// was made from, so freeing the mesh frees them too.
struct NavMesh::Impl {
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtQueryFilter Filter;
    float BoundsMin[3] = {};
    float BoundsMax[3] = {};
    int QueryNodes = 0;
    // Scratch for queries; the class is single-threaded.
    mutable std::vector<dtPolyRef> Polys = std::vector<dtPolyRef>(MaxPathPolys);
    // Three floats per corner: x, y, z.
    mutable std::vector<float> Straight = std::vector<float>(MaxCorners * 3);

    ~Impl() { Reset(); }
    void Reset() {
        // The query points into the mesh, so it goes first. Both free functions accept null, which
        // lets this run on an empty or half-made state.
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
        Query = nullptr;
        Mesh = nullptr;
    }

    bool Nearest(Vector3 p, float extentXZ, dtPolyRef& ref, float* out) const {
        const float centre[3] = {p.x, p.y, p.z};
        const float extents[3] = {extentXZ, ExtentY, extentXZ};
        ref = 0;
        // Detour reports success even when no polygon touches the box, leaving ref at 0, so both
        // have to be checked.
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
        // With bounds of 0 to 50 in x and 0 to 30 in z, a point at x = -100, z = 0 gives a span of
        // 150 and a half-width of 151, which reaches the far edge.
        return Nearest(p, span + 1.0f, ref, out);
    }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() {
    // Another mesh may have become active since; that one must stay.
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
        // Detour keeps a fixed array of tile slots, and an empty slot has no header.
        if (tile != nullptr && tile->header != nullptr) {
            count += static_cast<std::size_t>(tile->header->polyCount);
        }
    }
    return count;
}

// [SECTION] Build
bool NavMesh::Build(const std::vector<NavFloorPolygon>& floor, const NavBuildSettings& settings) {
    _impl->Reset();

    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavFloorPolygon& polygon : floor) {
        if (polygon.Points.size() < 3) {
            Log::Warning("[Navigation] A floor polygon with {} points was skipped", polygon.Points.size());
            continue;
        }
        // Indices count from the first vertex of this polygon: after one four-point polygon the
        // next starts at 4.
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& p : polygon.Points) {
            verts.insert(verts.end(), {p.x, p.y, p.z});
        }
        // A fan from the first point, which covers the polygon exactly only when it is convex.
        // Five points give three triangles.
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
    // Height and radius round up so the agent gets at least the room it needs; climb rounds down
    // so it never steps higher than allowed. With cells of 0.25, a radius of 0.6 becomes 3 cells
    // (0.75) and a climb of 0.6 becomes 2 cells (0.5).
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.MaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / cfg.cs));
    // Recast wants this in cells: 12 world units are 48 cells of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: an isolated patch under 4 cells is dropped, and regions
    // under 400 are joined to a neighbour where possible.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    // Detour's polygons hold at most six vertices, and packing refuses a larger number.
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
    // Must follow the padding above, as the grid is sized from the bounds. A floor 10 wide with
    // cells of 0.25 is padded to 11 and gives 44 cells.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Recast's own logging and timing are off; failures show up only through the return values
    // tested below.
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
    // Each step uses what the one before left in the compact heightfield, so the order is fixed,
    // and the first failure stops the chain. Eroding before regions are made keeps the mesh edge a
    // radius away from the floor's edge, so an agent's centre may walk right along it.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Log::Error("[Navigation] Building the walkable regions failed");
        return false;
    }
    Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    // Region outlines become polygons, and the detail mesh then adds heights sampled from the
    // heightfield.
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        Log::Error("[Navigation] Building the mesh polygons failed");
        return false;
    }
    // Erosion takes the radius from both sides, so a strip narrower than twice the radius
    // disappears and nothing may be left.
    if (pmesh->npolys == 0) {
        Log::Error("[Navigation] The floor is too narrow for anyone to walk on");
        return false;
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        // The default query filter skips polygons without any flag set; left at 0, no search would
        // find anything.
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
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.MaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets nearest-polygon lookups skip most of the tile instead of testing each polygon.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("[Navigation] Packing the navigation mesh failed ({} polygons)", pmesh->npolys);
        return false;
    }
    return Adopt(data, dataSize);
}

// Takes ownership of data, which must come from Detour's allocator, and has freed it whenever it
// returns false. The caller must have reset the old mesh, because the pointer is overwritten here
// without freeing it.
bool NavMesh::Adopt(unsigned char* data, int dataSize) {
    _impl->Mesh = dtAllocNavMesh();
    if (dtStatusFailed(_impl->Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // A failed init has not taken the bytes over, so they are freed here. After a successful
        // init the mesh owns them, and the later failure only needs Reset.
        dtFree(data);
        _impl->Reset();
        Log::Error("[Navigation] Initializing the navigation mesh failed");
        return false;
    }
    const dtMeshHeader* header = reinterpret_cast<const dtMeshHeader*>(data);
    // 500 polygons get the default 8192 nodes, 20000 get 20001, and 70000 are held to 65534.
    if (!SetQueryNodes(std::clamp(header->polyCount + 1, DefaultQueryNodes, MostQueryNodes))) {
        _impl->Reset();
        return false;
    }
    // NearestAnywhere sizes its wide search from these bounds.
    rcVcopy(_impl->BoundsMin, header->bmin);
    rcVcopy(_impl->BoundsMax, header->bmax);
    return true;
}

// [SECTION] Packed form and cache
namespace {

// Exactly eight characters with no terminating zero, so it is copied and compared as raw bytes.
constexpr char CacheMagic[8] = {'I', 'W', 'N', 'A', 'V', 'M', 'S', 'H'};
// Bump when the build above changes what it makes from the same floor.
constexpr std::uint32_t BuildRecipe = 1;

// Mixes in each byte with an xor and a wrapping multiply, so the order of the bytes counts. It
// makes both the cache key and the checksum; changing either constant makes existing cache files
// useless.
struct Fnv {
    std::uint64_t Hash = 1469598103934665603ull;
    void Add(const void* bytes, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i) {
            Hash ^= p[i];
            Hash *= 1099511628211ull;
        }
    }
    // Hashes the value's memory as it is, so it suits plain numbers but not structs with padding,
    // whose filler bytes may differ between equal values.
    template <class T> void Add(const T& value) { Add(&value, sizeof value); }
};

// Written and read as raw memory. The 8 characters and three 64-bit numbers fill 32 bytes without
// padding.
struct CacheHeader {
    char Magic[8];
    std::uint64_t Key;
    std::uint64_t Size;     // bytes of the packed mesh that follow
    std::uint64_t Checksum; // of those bytes
};

// The packed mesh's own layout, as Detour lays it out: the sizes the header gives must add up to the
// bytes there are, or Detour would read past them.
bool LayoutMatches(const unsigned char* data, std::size_t size) {
    if (size < sizeof(dtMeshHeader)) {
        return false;
    }
    dtMeshHeader header;
    std::memcpy(&header, data, sizeof header);
    // Checked first, since the counts below have this meaning only in this format version.
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        return false;
    }
    const int counts[] = {header.vertCount,       header.polyCount,       header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,     header.offMeshConCount};
    for (int c : counts) {
        // Negative counts would spoil the sum, and the upper limit keeps the size products below
        // from overflowing.
        if (c < 0 || c > (1 << 24)) {
            return false;
        }
    }
    const std::size_t expected = std::size_t(dtAlign4(sizeof(dtMeshHeader))) +
                                 std::size_t(dtAlign4(sizeof(float) * 3 * header.vertCount)) +
                                 std::size_t(dtAlign4(sizeof(dtPoly) * header.polyCount)) +
                                 std::size_t(dtAlign4(sizeof(dtLink) * header.maxLinkCount)) +
                                 std::size_t(dtAlign4(sizeof(dtPolyDetail) * header.detailMeshCount)) +
                                 std::size_t(dtAlign4(sizeof(float) * 3 * header.detailVertCount)) +
                                 std::size_t(dtAlign4(sizeof(unsigned char) * 4 * header.detailTriCount)) +
                                 std::size_t(dtAlign4(sizeof(dtBVNode) * header.bvNodeCount)) +
                                 std::size_t(dtAlign4(sizeof(dtOffMeshConnection) * header.offMeshConCount));
    return expected == size;
}

// The name takes 28 characters: the prefix, 16 hex digits and the extension. BuildCached finds old
// files by the same prefix, so the two must change together.
std::string CacheFileName(std::uint64_t key) {
    char name[40];
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return name;
}

} // namespace

// Hashes everything Build reads from its arguments. A new setting that affects the mesh has to be
// added here, or a stale cached mesh would be loaded. The same polygons in another order give
// another key.
std::uint64_t NavMesh::FloorKey(const std::vector<NavFloorPolygon>& floor, const NavBuildSettings& settings) {
    Fnv fnv;
    fnv.Add(BuildRecipe);
    fnv.Add(static_cast<std::int32_t>(DT_NAVMESH_VERSION));
    fnv.Add(settings.CellSize);
    fnv.Add(settings.CellHeight);
    fnv.Add(settings.AgentRadius);
    fnv.Add(settings.AgentHeight);
    fnv.Add(settings.MaxClimb);
    for (const NavFloorPolygon& polygon : floor) {
        // The point count marks where each polygon ends; without it two triangles and one hexagon
        // with the same points would share a key.
        fnv.Add(static_cast<std::uint64_t>(polygon.Points.size()));
        for (const Vector3& p : polygon.Points) {
            fnv.Add(p.x);
            fnv.Add(p.y);
            fnv.Add(p.z);
        }
    }
    return fnv.Hash;
}

// Returns whether a usable mesh exists, not whether caching worked: file trouble leads to a fresh
// build or is only logged. An empty folder name turns the cache off.
bool NavMesh::BuildCached(const std::vector<NavFloorPolygon>& floor, const NavBuildSettings& settings,
                          const std::string& cacheFolder) {
    if (cacheFolder.empty()) {
        return Build(floor, settings);
    }
    namespace fs = std::filesystem;
    const std::uint64_t key = FloorKey(floor, settings);
    const fs::path path = fs::path(cacheFolder) / CacheFileName(key);
    // Passing an error code selects the filesystem calls that report failure through it instead of
    // throwing.
    std::error_code error;
    if (fs::exists(path, error)) {
        std::ifstream file(path, std::ios::binary);
        CacheHeader header{};
        file.read(reinterpret_cast<char*>(&header), sizeof header);
        // The stream tests false if the file is shorter than the header. The size limit of 1 GiB
        // keeps the casts to int below in range.
        const bool headerOk = file && std::memcmp(header.Magic, CacheMagic, sizeof CacheMagic) == 0 &&
                              header.Key == key && header.Size > 0 && header.Size < (std::uint64_t(1) << 30);
        if (headerOk) {
            // Detour's allocator is needed because the mesh will later free this block itself.
            auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(header.Size), DT_ALLOC_PERM));
            file.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(header.Size));
            Fnv sum;
            sum.Add(data, header.Size);
            // The bytes must all be there with nothing after them, match the checksum and add up
            // to a valid layout before Detour gets them.
            if (file && file.peek() == std::char_traits<char>::eof() && sum.Hash == header.Checksum &&
                LayoutMatches(data, header.Size)) {
                _impl->Reset();
                // On failure Adopt has already freed the data, so freeing it here as well would be
                // a double free; control goes on to the rebuild.
                if (Adopt(data, static_cast<int>(header.Size))) {
                    return true;
                }
            } else {
                dtFree(data);
            }
        }
        Log::Warning("[Navigation] The cached navigation mesh '{}' is damaged; building it again",
                     path.string());
    }
    if (!Build(floor, settings)) {
        return false;
    }
    // Keep the packed mesh for the next start; a cache that cannot be written only costs time.
    const dtNavMesh* mesh = _impl->Mesh;
    // Build makes a single tile, so slot 0 holds the whole packed mesh.
    const dtMeshTile* tile = mesh->getMaxTiles() > 0 ? mesh->getTile(0) : nullptr;
    if (tile == nullptr || tile->data == nullptr || tile->dataSize <= 0) {
        return true;
    }
    fs::create_directories(cacheFolder, error);
    // Meshes of other floors (an edited level) are of no more use.
    for (const auto& entry : fs::directory_iterator(cacheFolder, error)) {
        const std::string name = entry.path().filename().string();
        // Leftover temporary files start with the same prefix and go too. The folder thus keeps
        // one mesh, and two floors sharing it would push each other out.
        if (name.rfind("navmesh-", 0) == 0 && entry.path() != path) {
            fs::remove(entry.path(), error);
        }
    }
    CacheHeader header{};
    std::memcpy(header.Magic, CacheMagic, sizeof CacheMagic);
    header.Key = key;
    header.Size = static_cast<std::uint64_t>(tile->dataSize);
    Fnv sum;
    sum.Add(tile->data, header.Size);
    header.Checksum = sum.Hash;
    // Writing beside the final name and renaming afterwards means an interrupted write does not
    // leave a half-written file where the next start looks.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(tile->data), tile->dataSize);
        if (!file) {
            Log::Info("[Navigation] The navigation mesh cannot be cached in '{}'", cacheFolder);
            // Closed first, because some platforms refuse to delete an open file.
            file.close();
            fs::remove(temporary, error);
            return true;
        }
    }
    // The stream's scope has ended, so the file is flushed and closed before it is moved.
    fs::rename(temporary, path, error);
    if (error) {
        Log::Info("[Navigation] The navigation mesh cannot be cached in '{}': {}", cacheFolder,
                  error.message());
        fs::remove(temporary, error);
    }
    return true;
}

// [SECTION] Queries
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
    // The search area is a box, but the limit is a circle: with maxDistance 1, a place 0.9 away in
    // both x and z gives 1.62 and is refused.
    if (dx * dx + dz * dz > maxDistance * maxDistance) {
        return false;
    }
    hit = found;
    return true;
}

// Unlike SamplePosition it has no distance limit on the ground plane, as it falls back to a search
// across the whole mesh.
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
// Counts calls to CalculatePath over all meshes, failed ones included.
std::uint64_t PathCount = 0; // main thread only
} // namespace

std::uint64_t NavMesh::PathsCalculated() {
    return PathCount;
}

// Swaps in a query with room for this many nodes. A number outside 1 to MostQueryNodes is refused
// before the current query is touched.
bool NavMesh::SetQueryNodes(int nodes) {
    if (_impl->Mesh == nullptr || nodes < 1 || nodes > MostQueryNodes) {
        Log::Error("[Navigation] A path search of {} nodes cannot be set up", nodes);
        return false;
    }
    dtFreeNavMeshQuery(_impl->Query);
    _impl->Query = dtAllocNavMeshQuery();
    if (dtStatusFailed(_impl->Query->init(_impl->Mesh, nodes))) {
        dtFreeNavMeshQuery(_impl->Query);
        _impl->Query = nullptr;
        Log::Error("[Navigation] Initializing the path query failed");
        return false;
    }
    _impl->QueryNodes = nodes;
    return true;
}

int NavMesh::QueryNodes() const {
    // Reset does not clear the stored number, so it counts only while a mesh exists.
    return IsBuilt() ? _impl->QueryNodes : 0;
}

// Moves both ends onto the mesh, then joins the corners of one or more searches. False means no
// way at all and adds no corners; a way that stops short of the target returns true with the
// status Partial.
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
    // A search stops short when it runs out of nodes or of room for the polygons on its way; the
    // next leg starts where it stopped, so a long way through a big prison is found whole. Only a
    // target that no leg can get nearer to gives a partial path.
    bool partial = false;
    for (int leg = 0;; ++leg) {
        int polyCount = 0;
        const dtStatus status = impl.Query->findPath(startRef, endRef, start, end, &impl.Filter,
                                                     impl.Polys.data(), &polyCount, MaxPathPolys);
        // Once an earlier leg has added corners, a failure keeps them as a partial path instead of
        // losing them.
        if (dtStatusFailed(status) || polyCount == 0) {
            if (leg == 0) {
                return false;
            }
            partial = true;
            break;
        }
        const dtPolyRef last = impl.Polys[polyCount - 1];
        const bool reached = last == endRef;
        float legEnd[3];
        // The target itself is the fallback if the closest point on the last polygon cannot be
        // found.
        dtVcopy(legEnd, end);
        if (!reached) {
            // The reachable place nearest the target lies on the last polygon the search got to.
            float clamped[3];
            if (dtStatusSucceed(impl.Query->closestPointOnPoly(last, end, clamped, nullptr))) {
                dtVcopy(legEnd, clamped);
            }
        }
        int cornerCount = 0;
        // Pulls the chain of polygons tight into the corners where the way has to turn.
        if (dtStatusFailed(impl.Query->findStraightPath(start, legEnd, impl.Polys.data(), polyCount,
                                                        impl.Straight.data(), nullptr, nullptr, &cornerCount,
                                                        MaxCorners)) ||
            cornerCount == 0) {
            if (leg == 0) {
                return false;
            }
            partial = true;
            break;
        }
        // A later leg starts on the corner the one before ended on.
        for (int i = leg == 0 ? 0 : 1; i < cornerCount; ++i) {
            // Legs of 5 and 4 corners give 8, as the shared one is added once.
            path.Corners.push_back(
                {impl.Straight[i * 3], impl.Straight[i * 3 + 1], impl.Straight[i * 3 + 2]});
        }
        if (reached) {
            break;
        }
        const bool cutShort =
            dtStatusDetail(status, DT_OUT_OF_NODES) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        // Another leg helps only if this one ran out of room and still moved on; a search that
        // ended by itself has shown the target cannot be reached. Given enough nodes, a way of
        // 5000 polygons takes three legs: the first stops at polygon 2048, the second at 4095, and
        // the third arrives.
        if (!cutShort || last == startRef || leg + 1 == MaxSearchLegs) {
            partial = true;
            break;
        }
        startRef = last;
        dtVcopy(start, legEnd);
    }
    if (path.Corners.empty()) {
        return false;
    }
    path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

// Gives one outline per polygon in world positions, without repeating the first point at the end.
// Heights come from the coarse polygons, not from the detail mesh.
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
                // A polygon stores vertex numbers, and each vertex takes three floats: number 5
                // starts at float 15.
                const float* p = &tile->verts[poly.verts[v] * 3];
                outline.push_back({p[0], p[1], p[2]});
            }
            out.push_back(std::move(outline));
        }
    }
    return out;
}

} // namespace Engine
