#pragma once
// The cache of the world's static drawing: square tiles of the ground plane, each a texture that
// was drawn once and is shown every frame after.
//
// Supports:
//  - tiles anchored to the world (panning only adds tiles at the edges), TilePixels square at the
//    scale of a zoom step (steps 2^(1/StepsPerDoubling) apart; between steps a tile is shown a little
//    smaller than it was drawn, so it is never blurred by enlarging);
//  - one set of tiles per band (a band is one run of static renderers between dynamic ones);
//  - the tiles the view needs made within a few milliseconds a frame (at least one), the last
//    complete zoom step's tiles standing in, scaled, for those still missing (a zoom never shows
//    holes, and a frame that needs a whole screen of tiles spreads them over a few frames), then a
//    few of the ring around the view per frame so a pan finds them ready;
//  - marking the tiles a changed area touches stale (every step and band; each is drawn again when
//    next in view, showing what it showed until then), or dropping all of them;
//  - at most MaxTiles kept (or twice what the last frame's views covered, when more), the least
//    recently shown dropped first; tiles with nothing on them hold no texture;
//  - the backdrop: while the view stays where it was last frame and the opaque first band is
//    complete, that band's tiles are put together once into one picture of the screen, shown
//    unscaled each frame after (a software renderer copies it far quicker than it scales tiles)
//    until the view moves, the light changes or a tile under it changes; it holds the light, as a
//    software renderer tints a picture as slowly as it blends one.
// Does not support: rotated views, tiles drawn over several frames.

#include "engine/camera/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/IRenderTextures.h"

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

// A rectangle on the ground plane, world units.
struct WorldBounds {
    float MinX = 0;
    float MinZ = 0;
    float MaxX = 0;
    float MaxZ = 0;

    bool Overlaps(const WorldBounds& other) const {
        return MinX <= other.MaxX && other.MinX <= MaxX && MinZ <= other.MaxZ && other.MinZ <= MaxZ;
    }
    static WorldBounds Everywhere() { return {-1e30f, -1e30f, 1e30f, 1e30f}; }
};

class StaticTileCache {
public:
    static constexpr int TilePixels = 256;
    static constexpr int StepsPerDoubling = 4;
    static constexpr std::size_t MaxTiles = 160;
    static constexpr int RingTilesPerFrame = 2;
    static constexpr std::chrono::microseconds DefaultMakeBudget{6000}; // of tile making per frame

    // Draws what a tile shows into the list, seen through the tile's own view.
    using TileDrawer = std::function<void(ImDrawList& list, const CameraView& tileView)>;

    StaticTileCache() = default;
    ~StaticTileCache();
    StaticTileCache(const StaticTileCache&) = delete;
    StaticTileCache& operator=(const StaticTileCache&) = delete;

    // Where tiles are made; a change drops every tile. nullptr: no cache.
    void SetTextures(IRenderTextures* textures);
    IRenderTextures* Textures() const { return _textures; }

    void Clear();
    void Invalidate(const WorldBounds& area);
    // Time a frame may spend making tiles in view beyond the first one.
    void SetMakeBudget(std::chrono::microseconds budget) { _makeBudget = budget; }

    // Call once per frame before the bands are drawn.
    void BeginFrame();
    // Adds the band's tiles that cover the view to the list, making the missing ones. Opaque tiles
    // are filled with `clear` and copied without blending; others start transparent. `tint`
    // multiplies every tile's colour. False when a tile could not be made (the caller then draws
    // the band directly).
    bool DrawBand(ImDrawList& out, int band, bool opaque, Color clear, const CameraView& view, Color tint,
                  const TileDrawer& draw);

    std::size_t TileCount() const { return _tiles.size(); }
    // True when the last frame showed the backdrop instead of the first band's tiles.
    bool ShowedBackdrop() const { return _backdropShown; }
    // How often the backdrop has been put together.
    std::size_t BackdropsMade() const { return _backdropsMade; }
    std::size_t TilesMadeThisFrame() const { return _madeThisFrame; }

    // The zoom step a scale is drawn at, and that step's pixels per world unit (at least `ppu`).
    static int StepFor(float pixelsPerUnit);
    static float StepPixelsPerUnit(int step);

private:
    struct Key {
        int Band;
        int Step;
        int X;
        int Z;
        auto operator<=>(const Key&) const = default;
    };
    struct Tile {
        ImTextureID Texture = nullptr; // nullptr: nothing on it
        bool Opaque = false;
        std::uint64_t LastShown = 0; // frame number
        bool Stale = false;          // what it shows has changed; drawn again when the budget allows
    };

    struct Shown {
        ImTextureID Texture;
        ImVec2 Min, Max; // screen pixels
    };
    struct Backdrop {
        ImTextureID Texture = nullptr;
        int Width = 0;
        int Height = 0;
        CameraView View;    // what it shows
        Color Tint;         // in the light it was put together in
        WorldBounds Area;   // the ground it covers
        bool Valid = false; // matches its tiles
    };

    bool Make(const Key& key, bool opaque, Color clear, const TileDrawer& draw, Tile& out);
    // Shows the band's tiles (in _shown) through the backdrop where it can; false: show them as they are.
    bool ShowBackdrop(ImDrawList& out, const CameraView& view, Color clear, Color tint, bool complete);
    void DropBackdrop();
    void Release(Tile& tile);
    void EvictBeyondBudget();
    ImDrawList& Scratch(int width, int height);

    IRenderTextures* _textures = nullptr;
    std::map<Key, Tile> _tiles;
    std::vector<ImTextureID> _spareOpaque; // textures of dropped tiles, kept for the next ones
    std::vector<ImTextureID> _spareBlended;
    std::unique_ptr<ImDrawList> _scratch;
    const void* _scratchData = nullptr; // the ImGui shared data the scratch list was made with
    using Clock = std::chrono::steady_clock;
    Clock::time_point _frameStart{};
    std::chrono::microseconds _makeBudget = DefaultMakeBudget;
    std::vector<Key> _missing;        // this band's tiles in view not made yet (reused)
    std::vector<Key> _stoodIn;        // the stand-ins shown for them (reused)
    std::map<int, int> _completeStep; // per band, the last zoom step whose view was complete
    std::vector<Shown> _shown;        // the tiles a band shows this frame (reused)
    Backdrop _backdrop;
    CameraView _lastView; // the view of the last frame's first band
    bool _hasLastView = false;
    bool _backdropShown = false;
    std::size_t _backdropsMade = 0;
    std::uint64_t _frame = 0;
    std::size_t _madeThisFrame = 0;
    std::size_t _ringMadeThisFrame = 0;
    // Tiles the bands' views covered this frame and the last: the cache keeps at least twice as
    // many, so a large screen with many bands never drops tiles it shows every frame.
    std::size_t _inViewThisFrame = 0;
    std::size_t _inViewLastFrame = 0;
};

} // namespace Engine
