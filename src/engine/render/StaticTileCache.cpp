/*
 * Keeps static drawing in square textures, one per band, zoom step and grid place, and shows those
 * instead of drawing the content again. BeginFrame resets the frame's counters and must come
 * before that frame's DrawBand calls. DrawBand makes the tiles the view lacks within a time
 * budget, gathers what to show and draws it; an opaque band 0 may be merged into one screen-sized
 * backdrop while the view rests. Invalidate marks tiles stale for DrawBand to make again. Textures
 * belong to the backend given to SetTextures and are reused through two spare lists.
 */
#include "engine/render/StaticTileCache.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// The limit holds for each of the two spare lists separately.
constexpr std::size_t MaxSpareTextures = 16;

// Compared exactly on purpose: the smallest movement makes it another view.
bool SameView(const CameraView& a, const CameraView& b) {
    return a.CenterX == b.CenterX && a.CenterZ == b.CenterZ && a.OrthographicSize == b.OrthographicSize &&
           a.ScreenWidth == b.ScreenWidth && a.ScreenHeight == b.ScreenHeight;
}
} // namespace

StaticTileCache::~StaticTileCache() {
    // Destroys the textures through the current backend, which must therefore still exist.
    SetTextures(nullptr);
}

void StaticTileCache::SetTextures(IRenderTextures* textures) {
    if (textures == _textures) {
        return;
    }
    // Clear moves tile textures into the spare lists, so it has to run before the loops that empty
    // them. The backend pointer changes last because all of this goes through the old one.
    Clear();
    DropBackdrop();
    for (ImTextureID texture : _spareOpaque) {
        _textures->DestroyTexture(texture);
    }
    for (ImTextureID texture : _spareBlended) {
        _textures->DestroyTexture(texture);
    }
    _spareOpaque.clear();
    _spareBlended.clear();
    _textures = textures;
}

// Gives up only the texture; the caller removes the map entry. Empty tiles have no texture and
// nothing to give back.
void StaticTileCache::Release(Tile& tile) {
    if (tile.Texture == nullptr || _textures == nullptr) {
        return;
    }
    auto& spare = tile.Opaque ? _spareOpaque : _spareBlended;
    if (spare.size() < MaxSpareTextures) {
        spare.push_back(tile.Texture);
    } else {
        _textures->DestroyTexture(tile.Texture);
    }
    tile.Texture = nullptr;
}

void StaticTileCache::Clear() {
    for (auto& [key, tile] : _tiles) {
        Release(tile);
    }
    _tiles.clear();
    _completeStep.clear();
    // The backdrop's texture is kept for reuse; only its content no longer counts.
    _backdrop.Valid = false;
}

void StaticTileCache::DropBackdrop() {
    if (_backdrop.Texture != nullptr && _textures != nullptr) {
        _textures->DestroyTexture(_backdrop.Texture);
    }
    _backdrop = Backdrop{};
}

void StaticTileCache::Invalidate(const WorldBounds& area) {
    if (_backdrop.Valid && area.Overlaps(_backdrop.Area)) {
        _backdrop.Valid = false;
    }
    for (auto it = _tiles.begin(); it != _tiles.end();) {
        const float size = TilePixels / StepPixelsPerUnit(it->first.Step);
        // With a tile size of 8, X = -1 covers -8 to 0. Tiles without a texture are marked too, so
        // something new in an empty place gets drawn.
        const WorldBounds tile{it->first.X * size, it->first.Z * size, (it->first.X + 1) * size,
                               (it->first.Z + 1) * size};
        if (tile.Overlaps(area)) {
            it->second.Stale = true; // shown until it is drawn again
        }
        ++it;
    }
}

void StaticTileCache::BeginFrame() {
    _frameStart = Clock::now();
    ++_frame;
    _madeThisFrame = 0;
    _ringMadeThisFrame = 0;
    _inViewLastFrame = _inViewThisFrame;
    _inViewThisFrame = 0;
    _backdropShown = false;
}

int StaticTileCache::StepFor(float pixelsPerUnit) {
    // The lower limit keeps zero and negative scales away from the logarithm. Rounding up picks
    // tiles at least about as fine as the screen: 1 pixel per unit gives step 0, anything clearly
    // above it a higher step.
    const float ppu = std::max(pixelsPerUnit, 1e-3f);
    // A hair under a step counts as that step, so a zoom that lands on one is drawn at it.
    return static_cast<int>(std::ceil(std::log2(ppu) * StepsPerDoubling - 1e-3f));
}

float StaticTileCache::StepPixelsPerUnit(int step) {
    // The reverse of StepFor: step 0 is 1 pixel per unit, and StepsPerDoubling steps more double
    // it.
    return std::exp2(static_cast<float>(step) / StepsPerDoubling);
}

// There is one shared list, and each call wipes it, so its content must be drawn into a texture
// before the next call.
ImDrawList& StaticTileCache::Scratch(int width, int height) {
    const ImDrawListSharedData* shared = ImGui::GetDrawListSharedData();
    // A draw list holds on to the shared data it was made with, so a new ImGui context needs a new
    // list.
    if (!_scratch || _scratchData != shared) {
        _scratch = std::make_unique<ImDrawList>(shared);
        _scratchData = shared;
    }
    ImDrawList& list = *_scratch;
    list._ResetForNewFrame();
    // The reset leaves no clip rectangle or texture on the list's stacks, so both are pushed
    // before anything is drawn. Text and plain shapes take their pixels from the font atlas.
    list.PushClipRect(ImVec2(0, 0), ImVec2(float(width), float(height)));
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    return list;
}

bool StaticTileCache::Make(const Key& key, bool opaque, Color clear, const TileDrawer& draw, Tile& out) {
    const float ppu = StepPixelsPerUnit(key.Step);
    const float size = TilePixels / ppu;
    // The view covers exactly the tile: with size 8, key (0, 0) is centred at (4, 4) and reaches 4
    // each way.
    const CameraView tileView{(key.X + 0.5f) * size, (key.Z + 0.5f) * size, size * 0.5f, TilePixels,
                              TilePixels};
    ImDrawList& list = Scratch(TilePixels, TilePixels);
    draw(list, tileView);
    out = Tile{};
    out.Opaque = opaque;
    out.LastShown = _frame;
    // An empty tile still counts as made, so the caller stores it and the place is not drawn again
    // until it goes stale.
    if (list.VtxBuffer.Size == 0) {
        return true; // nothing here: no texture
    }
    auto& spare = opaque ? _spareOpaque : _spareBlended;
    if (!spare.empty()) {
        out.Texture = spare.back();
        spare.pop_back();
    } else {
        out.Texture = _textures->CreateTexture(TilePixels, TilePixels, opaque);
    }
    if (out.Texture == nullptr) {
        return false;
    }
    // A blended tile starts fully transparent so that lower bands show through its gaps. The fill
    // also covers what a reused texture held before.
    if (!_textures->DrawInto(out.Texture, list, TilePixels, TilePixels,
                             clear.WithAlpha(opaque ? 1.0f : 0.0f))) {
        _textures->DestroyTexture(out.Texture);
        out.Texture = nullptr;
        return false;
    }
    return true;
}

// Returns false without a backend or when a tile in view cannot be made. Nothing has been added to
// `out` by then, so the caller can still draw the band another way.
bool StaticTileCache::DrawBand(ImDrawList& out, int band, bool opaque, Color clear, const CameraView& view,
                               Color tint, const TileDrawer& draw) {
    if (_textures == nullptr) {
        return false;
    }
    const int step = StepFor(view.PixelsPerUnit());
    const float size = TilePixels / StepPixelsPerUnit(step); // world units per tile
    const Vector3 topLeft = view.ScreenToWorld({0, 0});
    const Vector3 bottomRight = view.ScreenToWorld({float(view.ScreenWidth), float(view.ScreenHeight)});
    // floor, not a plain cast, because -0.5 belongs to tile -1 and not to 0. z grows up the
    // screen, so z0 comes from the bottom edge.
    const int x0 = static_cast<int>(std::floor(topLeft.x / size));
    const int x1 = static_cast<int>(std::floor(bottomRight.x / size));
    const int z0 = static_cast<int>(std::floor(bottomRight.z / size));
    const int z1 = static_cast<int>(std::floor(topLeft.z / size));
    const ImU32 color = Color{tint.r, tint.g, tint.b, 1.0f}.Packed();
    _shown.clear();
    // Only collects the rectangles; whether they go to the screen or into the backdrop is decided
    // further down.
    const auto show = [this, &view](const Tile& tile, int x, int z, float tileSize) {
        // Both corners rounded from world points, so neighbours share their edges exactly.
        const ScreenPoint a = view.WorldToScreen({x * tileSize, 0, (z + 1) * tileSize});
        const ScreenPoint b = view.WorldToScreen({(x + 1) * tileSize, 0, z * tileSize});
        _shown.push_back({tile.Texture, ImVec2(std::round(a.X), std::round(a.Y)),
                          ImVec2(std::round(b.X), std::round(b.Y))});
    };
    const std::size_t madeBefore = _madeThisFrame;
    // Summed over the frame's bands for EvictBeyondBudget.
    _inViewThisFrame += static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(z1 - z0 + 1);

    // Make what the view lacks, within the frame's budget; the first tile is always made.
    _missing.clear();
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const Key key{band, step, x, z};
            auto it = _tiles.find(key);
            const bool usable = it != _tiles.end() && it->second.Opaque == opaque;
            if (usable && !it->second.Stale) {
                it->second.LastShown = _frame;
                continue;
            }
            // The count and the clock are shared by all bands of the frame. Letting the first tile
            // through guarantees progress even when the time is already used up.
            if (_madeThisFrame > 0 && Clock::now() - _frameStart > _makeBudget) {
                if (usable) {
                    // Stale stays set, so the tile is tried again next frame.
                    it->second.LastShown = _frame; // what it showed before stands in one frame more
                } else {
                    _missing.push_back(key);
                }
                continue;
            }
            if (it != _tiles.end()) {
                // Released before Make so that its texture can be taken from the spare list again
                // at once.
                Release(it->second);
                _tiles.erase(it);
            }
            Tile tile;
            if (!Make(key, opaque, clear, draw, tile)) {
                return false;
            }
            ++_madeThisFrame;
            _tiles.emplace(key, tile);
        }
    }

    // Under the tiles still missing, the last complete step's tiles stand in, a little scaled.
    auto shown = _completeStep.find(band);
    if (!_missing.empty() && shown != _completeStep.end() && shown->second != step) {
        const int old = shown->second;
        const float oldSize = TilePixels / StepPixelsPerUnit(old);
        _stoodIn.clear();
        for (const Key& key : _missing) {
            const int ox0 = static_cast<int>(std::floor(key.X * size / oldSize));
            // The small subtraction keeps an edge that lies on a border from reaching into the
            // next tile. With size 4 and old size 8, key X = 1 ends at 8; 7.9999 / 8 gives 0,
            // where 8 / 8 would give 1.
            const int ox1 = static_cast<int>(std::floor(((key.X + 1) * size - 1e-4f) / oldSize));
            const int oz0 = static_cast<int>(std::floor(key.Z * size / oldSize));
            const int oz1 = static_cast<int>(std::floor(((key.Z + 1) * size - 1e-4f) / oldSize));
            for (int z = oz0; z <= oz1; ++z) {
                for (int x = ox0; x <= ox1; ++x) {
                    const Key stand{band, old, x, z};
                    // One old tile can lie under several missing ones; showing a blended tile
                    // twice would make it look denser.
                    if (std::find(_stoodIn.begin(), _stoodIn.end(), stand) != _stoodIn.end()) {
                        continue;
                    }
                    _stoodIn.push_back(stand);
                    auto it = _tiles.find(stand);
                    if (it != _tiles.end() && it->second.Texture != nullptr && it->second.Opaque == opaque) {
                        it->second.LastShown = _frame;
                        show(it->second, x, z, oldSize);
                    }
                }
            }
        }
    }
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            auto it = _tiles.find(Key{band, step, x, z});
            if (it != _tiles.end() && it->second.Texture != nullptr && it->second.LastShown == _frame) {
                show(it->second, x, z, size);
            }
        }
    }
    if (_missing.empty()) {
        _completeStep[band] = step;
    }
    const bool complete = _missing.empty() && _madeThisFrame == madeBefore;
    if (band == 0 && _madeThisFrame != madeBefore) {
        _backdrop.Valid = false; // a tile under it was made again (the other bands lie over it)
    }
    // When the backdrop is shown it already contains these tiles, so they are not added again.
    if (!(band == 0 && opaque && ShowBackdrop(out, view, clear, tint, complete))) {
        for (const Shown& s : _shown) {
            out.AddImage(s.Texture, s.Min, s.Max, ImVec2(0, 0), ImVec2(1, 1), color);
        }
    }

    // The ring around the view, a few tiles a frame and only while nothing else was made.
    if (_madeThisFrame == 0 && _missing.empty()) {
        // These tiles are ready before the view moves onto them. The limit per frame is shared by
        // the bands.
        for (int z = z0 - 1; z <= z1 + 1 && _ringMadeThisFrame < RingTilesPerFrame; ++z) {
            for (int x = x0 - 1; x <= x1 + 1 && _ringMadeThisFrame < RingTilesPerFrame; ++x) {
                if (x >= x0 && x <= x1 && z >= z0 && z <= z1) {
                    continue;
                }
                const Key key{band, step, x, z};
                if (_tiles.contains(key)) {
                    continue;
                }
                Tile tile;
                if (!Make(key, opaque, clear, draw, tile)) {
                    break;
                }
                _tiles.emplace(key, tile);
                ++_ringMadeThisFrame;
            }
        }
    }
    EvictBeyondBudget();
    return true;
}

// Returns true once the backdrop is in `out`; on false the caller shows the tiles one by one.
bool StaticTileCache::ShowBackdrop(ImDrawList& out, const CameraView& view, Color clear, Color tint,
                                   bool complete) {
    const bool still = _hasLastView && SameView(view, _lastView);
    // Stored before any early return, so the next call can tell whether the view has stopped.
    _lastView = view;
    _hasLastView = true;
    // DrawBand ignores the tint's alpha as well, so a change of alpha alone must not cause a
    // rebuild.
    tint.a = 1.0f;
    // The light is put in with the tiles: a software renderer tints a picture as slowly as it blends
    // one, and the light changes at most once a game minute.
    if (!(_backdrop.Valid && SameView(view, _backdrop.View) && tint == _backdrop.Tint)) {
        _backdrop.Valid = false;
        // Only a view that has come to rest is worth putting together: a moving one changes next frame.
        if (!still || !complete) {
            return false;
        }
        if (_backdrop.Texture != nullptr &&
            (_backdrop.Width != view.ScreenWidth || _backdrop.Height != view.ScreenHeight)) {
            DropBackdrop();
        }
        if (_backdrop.Texture == nullptr) {
            _backdrop.Texture = _textures->CreateTexture(view.ScreenWidth, view.ScreenHeight, true);
            _backdrop.Width = view.ScreenWidth;
            _backdrop.Height = view.ScreenHeight;
            if (_backdrop.Texture == nullptr) {
                return false;
            }
        }
        ImDrawList& list = Scratch(view.ScreenWidth, view.ScreenHeight);
        const ImU32 lit = tint.Packed();
        for (const Shown& s : _shown) {
            list.AddImage(s.Texture, s.Min, s.Max, ImVec2(0, 0), ImVec2(1, 1), lit);
        }
        // The tint on the images does not reach the fill, so it is multiplied in here: 0.5 under a
        // tint of 0.8 becomes 0.4.
        const Color litClear{clear.r * tint.r, clear.g * tint.g, clear.b * tint.b, 1.0f};
        if (!_textures->DrawInto(_backdrop.Texture, list, view.ScreenWidth, view.ScreenHeight, litClear)) {
            DropBackdrop();
            return false;
        }
        const Vector3 topLeft = view.ScreenToWorld({0, 0});
        const Vector3 bottomRight = view.ScreenToWorld({float(view.ScreenWidth), float(view.ScreenHeight)});
        _backdrop.View = view;
        _backdrop.Tint = tint;
        // Lowest x and z first, then the highest; the bottom of the screen has the lower z.
        // Invalidate tests against this area.
        _backdrop.Area = {topLeft.x, bottomRight.z, bottomRight.x, topLeft.z};
        _backdrop.Valid = true;
        ++_backdropsMade;
    }
    // Drawn without a tint because the light is already in the picture.
    out.AddImage(_backdrop.Texture, ImVec2(0, 0), ImVec2(float(view.ScreenWidth), float(view.ScreenHeight)));
    _backdropShown = true;
    return true;
}

void StaticTileCache::EvictBeyondBudget() {
    // Many bands on a large screen need more than MaxTiles every frame; dropping those would make
    // them again each frame and never finish the later bands.
    const std::size_t limit = std::max(MaxTiles, 2 * std::max(_inViewLastFrame, _inViewThisFrame));
    while (_tiles.size() > limit) {
        auto oldest = _tiles.end();
        for (auto it = _tiles.begin(); it != _tiles.end(); ++it) {
            // Tiles used this frame are passed over; among the others the one unused for longest
            // goes first.
            if (it->second.LastShown < _frame &&
                (oldest == _tiles.end() || it->second.LastShown < oldest->second.LastShown)) {
                oldest = it;
            }
        }
        if (oldest == _tiles.end()) {
            return; // everything is on screen this frame
        }
        // The entry holds the texture's handle, so it is released before the entry is erased.
        Release(oldest->second);
        _tiles.erase(oldest);
    }
}

} // namespace Engine
