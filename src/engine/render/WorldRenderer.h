#pragma once
// Draws the world's render components through the camera into a Dear ImGui draw list.
//
// Supports: every visible renderer on an active object, lowest z order first (equal orders in
// creation order; the order is sorted again only when renderers come, go or change z order), shapes with
// their soft shadows and outlines, labels in the UI's font, skipping what lies wholly off screen, a tint that
// multiplies every colour (the day and night light). The same draw list goes through SDL's renderer in both
// backends, so the window and the headless picture are drawn by the same code. Labels shown at another size
// than their face was baked at are sampled from a smoothly filtered copy of the font atlas (with render
// textures). With render textures (the window), static renderers are drawn once into cached tiles
// (StaticTileCache) and only the rest is drawn each frame. Each run of static renderers between
// dynamic ones in the draw order is one band of tiles; the first band, when nothing dynamic lies
// under it, is opaque over the background colour. A static renderer that appears, goes, moves or
// changes (its revision) redraws the tiles under where it was and where it is.
// An opaque upright rectangle over the whole screen (among the topmost renderers) hides what lies
// under it: that is not drawn at all.
// Does not support: sprites, clipping to a viewport, depth (height y is ignored).

#include "engine/camera/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/StaticTileCache.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct ImDrawList;

namespace Engine {

class Renderer;
class IRenderTextures;

// How the world is lit and what lies under it.
struct WorldLook {
    Color Tint = Color::Rgba(255, 255, 255);    // multiplies every colour; alpha ignored
    Color Background = Color::Rgba(24, 26, 30); // the clear colour under the world
};

class WorldRenderer {
public:
    // Where static renderers are cached; nullptr (the default) draws everything every frame.
    void UseTextures(IRenderTextures* textures);
    // Drops the cache's textures; call before the renderer that made them goes.
    void ReleaseTextures();

    // Draws into the list (the frame's background list, under every UI window).
    void Draw(ImDrawList& list, const CameraView& view, const WorldLook& look = {});
    // Renderers drawn by the last Draw (after culling; a static renderer counts when its band is).
    std::size_t LastDrawnCount() const { return _drawn; }
    const StaticTileCache& Cache() const { return _cache; }
    StaticTileCache& Cache() { return _cache; }

private:
    struct StaticEntry {
        const Engine::Renderer* Drawn;
        std::uint64_t Revision;
        float X, Z, Rotation; // the object's place, world units and degrees
        int Band;
        WorldBounds Bounds; // filled in only when a change is looked into
        bool operator==(const StaticEntry& o) const {
            return Drawn == o.Drawn && Revision == o.Revision && X == o.X && Z == o.Z &&
                   Rotation == o.Rotation && Band == o.Band;
        }
    };
    void Collect();
    // The topmost renderer that hides the whole screen (its index in the order), or 0.
    std::size_t CoverIndex(const CameraView& view) const;
    void DrawDirect(ImDrawList& list, const CameraView& view, Color tint);
    void FollowStaticChanges(const WorldLook& look, bool firstBandOpaque);
    void FollowFontAtlas();
    void DropSmoothFont();

    std::vector<Renderer*> _sorted; // every renderer in draw order, kept across frames
    std::uint64_t _sortedAt = 0;    // Renderer::OrderChanges() when _sorted was made
    bool _sortedValid = false;
    std::vector<Renderer*> _order;        // this frame's drawable ones, reused every frame
    std::vector<StaticEntry> _static;     // this frame's static renderers, in draw order
    std::vector<StaticEntry> _shown;      // what the cached tiles show
    std::vector<std::size_t> _bandStarts; // index into _order where each band begins
    bool _shownFirstOpaque = false;
    Color _shownBackground;
    std::size_t _drawn = 0;
    StaticTileCache _cache;
    ImTextureID _smoothFont = nullptr;   // the font atlas copied with smooth sampling (labels)
    ImTextureID _smoothFontOf = nullptr; // the atlas texture it copies
};

} // namespace Engine
