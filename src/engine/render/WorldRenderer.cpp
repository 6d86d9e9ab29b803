// Draws the world's renderers into the field's draw list, straight or through the cached tiles.
//
// Index (grep "\[SECTION\]"):
//   Screen placement    placing points on screen, culling, outlines and rectangles
//   Drawing renderers   a shape's reach, shapes, labels, one renderer and the bounds it paints in
//   WorldRenderer       collecting, drawing straight, following static changes, textures, the frame

#include "engine/render/WorldRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr int ShadowLayers = 6;
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// [SECTION] Screen placement

// Places points given relative to an object onto the screen.
struct Placement {
    const CameraView& View;
    Vector3 Origin;
    float Cos;
    float Sin;
    float Ppu;
    Color Tint;

    ImU32 Lit(Color c) const { return Color{c.r * Tint.r, c.g * Tint.g, c.b * Tint.b, c.a}.Packed(); }
    // Turned by a whole number of right angles: rectangles stay rectangles on screen.
    bool AxisAligned() const { return std::abs(Sin) < 1e-4f || std::abs(Cos) < 1e-4f; }

    // Yaw turns clockwise seen from above: rotation 0 faces +z, 90 faces +x.
    ImVec2 Point(float localX, float localZ) const {
        const float x = Origin.x + localX * Cos + localZ * Sin;
        const float z = Origin.z - localX * Sin + localZ * Cos;
        const ScreenPoint p = View.WorldToScreen({x, 0, z});
        return {p.X, p.Y};
    }
};

bool OnScreen(ImVec2 center, float radiusPixels, const CameraView& view) {
    return center.x + radiusPixels >= 0 && center.y + radiusPixels >= 0 &&
           center.x - radiusPixels <= view.ScreenWidth && center.y - radiusPixels <= view.ScreenHeight;
}

// Below this size (pixels across) a shape is drawn without antialiasing and with few segments: its
// edge is a pixel or two, and the software renderer's cost is per triangle.
constexpr float SmallPixels = 14.0f;
constexpr float TinyPixels = 2.6f; // radius
// A world label drawn smaller than this is left out: the UI's face scaled to below half its size by
// nearest sampling (the software renderer's) drops strokes, and nobody reads text that small.
constexpr float ReadablePixels = 9.0f;

// Draws the outline of a shape grown by `grow` world units, shifted by (dx, dz).
void DrawShape(ImDrawList& list, const ShapeRenderer& shape, const Placement& at, float grow, float dx,
               float dz, ImU32 color, bool filled) {
    const Vector3 offset = shape.Offset();
    const float ox = offset.x;
    const float oz = offset.z;
    ImVec2 points[4];
    switch (shape.Kind()) {
    case ShapeKind::Rectangle: {
        const float hw = std::max(0.0f, shape.Width() * 0.5f + grow);
        const float hd = std::max(0.0f, shape.Depth() * 0.5f + grow);
        // World offsets of the shadow are not turned with the object; local corners are.
        const ImVec2 shift(dx * at.Ppu, -dz * at.Ppu);
        points[0] = at.Point(ox - hw, oz - hd);
        points[1] = at.Point(ox + hw, oz - hd);
        points[2] = at.Point(ox + hw, oz + hd);
        points[3] = at.Point(ox - hw, oz + hd);
        for (ImVec2& p : points) {
            p.x += shift.x;
            p.y += shift.y;
        }
        if (filled && at.AxisAligned()) {
            // A plain quad: the software renderer fills it as a rectangle, far quicker than the
            // antialiased polygon (its edges lie along pixel rows anyway).
            const ImVec2 min(std::min(points[0].x, points[2].x), std::min(points[0].y, points[2].y));
            const ImVec2 max(std::max(points[0].x, points[2].x), std::max(points[0].y, points[2].y));
            list.AddRectFilled(min, max, color);
        } else if (filled) {
            list.AddConvexPolyFilled(points, 4, color);
        } else {
            list.AddPolyline(points, 4, color, ImDrawFlags_Closed, shape.OutlineWidth());
        }
        break;
    }
    case ShapeKind::Circle: {
        ImVec2 center = at.Point(ox, oz);
        center.x += dx * at.Ppu;
        center.y -= dz * at.Ppu;
        const float radius = std::max(0.0f, shape.Radius() + grow) * at.Ppu;
        if (filled && radius < TinyPixels) {
            // A dot of a few pixels (hands, hair, posts far out): a square is the same to the eye,
            // and the software renderer fills it as a rectangle.
            list.AddRectFilled(ImVec2(center.x - radius, center.y - radius),
                               ImVec2(center.x + radius, center.y + radius), color);
        } else if (filled && radius < SmallPixels) {
            // Small discs (heads, shadows, posts) take a few segments: the software renderer pays per
            // triangle, and hundreds of people carry several each.
            const int segments = std::clamp(static_cast<int>(radius) + 4, 6, 12);
            list.AddNgonFilled(center, radius, color, segments);
        } else if (filled) {
            list.AddCircleFilled(center, radius, color);
        } else {
            list.AddCircle(center, radius, color, 0, shape.OutlineWidth());
        }
        break;
    }
    case ShapeKind::Polygon: {
        const auto& local = shape.Points();
        if (local.size() < 3) {
            return;
        }
        float cx = 0;
        float cz = 0;
        for (const Vector3& p : local) {
            cx += p.x;
            cz += p.z;
        }
        cx /= float(local.size());
        cz /= float(local.size());
        float mean = 0;
        for (const Vector3& p : local) {
            mean += std::hypot(p.x - cx, p.z - cz);
        }
        mean /= float(local.size());
        const float scale = mean > 0 ? std::max(0.0f, 1 + grow / mean) : 1;
        // Drawn straight into the list's path, which needs no allocation of ours.
        for (const Vector3& p : local) {
            ImVec2 s = at.Point(ox + cx + (p.x - cx) * scale, oz + cz + (p.z - cz) * scale);
            s.x += dx * at.Ppu;
            s.y -= dz * at.Ppu;
            list.PathLineTo(s);
        }
        if (filled) {
            list.PathFillConvex(color);
        } else {
            list.PathStroke(color, ImDrawFlags_Closed, shape.OutlineWidth());
        }
        break;
    }
    }
}

// An upright rectangle's corners on screen (min, max), grown by `grow` and shifted by (dx, dz) world units.
void ScreenRect(const ShapeRenderer& shape, const Placement& at, float grow, float dx, float dz,
                ImVec2 (&out)[2]) {
    const Vector3 offset = shape.Offset();
    const float hw = std::max(0.0f, shape.Width() * 0.5f + grow);
    const float hd = std::max(0.0f, shape.Depth() * 0.5f + grow);
    ImVec2 a = at.Point(offset.x - hw, offset.z - hd);
    ImVec2 b = at.Point(offset.x + hw, offset.z + hd);
    const ImVec2 shift(dx * at.Ppu, -dz * at.Ppu);
    out[0] = ImVec2(std::min(a.x, b.x) + shift.x, std::min(a.y, b.y) + shift.y);
    out[1] = ImVec2(std::max(a.x, b.x) + shift.x, std::max(a.y, b.y) + shift.y);
}

// Fills the part of `outer` that lies outside `inner` (up to four rectangles).
void FillAround(ImDrawList& list, const ImVec2 (&outer)[2], const ImVec2 (&inner)[2], ImU32 color) {
    const auto fill = [&list, color](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0) {
            list.AddRectFilled(ImVec2(x0, y0), ImVec2(x1, y1), color);
        }
    };
    const float top = std::clamp(inner[0].y, outer[0].y, outer[1].y);
    const float bottom = std::clamp(inner[1].y, outer[0].y, outer[1].y);
    fill(outer[0].x, outer[0].y, outer[1].x, top);
    fill(outer[0].x, bottom, outer[1].x, outer[1].y);
    fill(outer[0].x, top, std::min(inner[0].x, outer[1].x), bottom);
    fill(std::max(inner[1].x, outer[0].x), top, outer[1].x, bottom);
}

// [SECTION] Drawing renderers

// Where a shape can paint: a circle about its own centre in the object's frame (its offset, and a
// polygon's middle), the radius in pixels. Level pieces hang far off their object, so culling about
// the object's place would keep nearly everything.
struct Reach {
    float LocalX;
    float LocalZ;
    float Pixels;
};

Reach ReachOf(const ShapeRenderer& shape, float ppu) {
    float cx = shape.Offset().x;
    float cz = shape.Offset().z;
    float reach = 0;
    switch (shape.Kind()) {
    case ShapeKind::Rectangle:
        reach = 0.5f * std::hypot(shape.Width(), shape.Depth());
        break;
    case ShapeKind::Circle:
        reach = shape.Radius();
        break;
    case ShapeKind::Polygon: {
        const auto& points = shape.Points();
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            minX = i == 0 ? points[i].x : std::min(minX, points[i].x);
            maxX = i == 0 ? points[i].x : std::max(maxX, points[i].x);
            minZ = i == 0 ? points[i].z : std::min(minZ, points[i].z);
            maxZ = i == 0 ? points[i].z : std::max(maxZ, points[i].z);
        }
        cx += (minX + maxX) * 0.5f;
        cz += (minZ + maxZ) * 0.5f;
        reach = 0.5f * std::hypot(maxX - minX, maxZ - minZ);
        break;
    }
    }
    if (shape.Shadow().Enabled) {
        reach += shape.Shadow().Softness + std::hypot(shape.Shadow().OffsetX, shape.Shadow().OffsetZ);
    }
    return {cx, cz, reach * ppu + shape.OutlineWidth()};
}

void DrawShapeRenderer(ImDrawList& list, const ShapeRenderer& shape, const Placement& at) {
    const Reach reach = ReachOf(shape, at.Ppu);
    if (!OnScreen(at.Point(reach.LocalX, reach.LocalZ), reach.Pixels, at.View)) {
        return;
    }
    const ImDrawListFlags flags = list.Flags;
    if (reach.Pixels < SmallPixels) {
        list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    }
    struct RestoreFlags {
        ImDrawList& List;
        ImDrawListFlags Flags;
        ~RestoreFlags() { List.Flags = Flags; }
    } restore{list, flags};
    const SoftShadow& shadow = shape.Shadow();
    if (shadow.Enabled && shadow.Tint.a > 0) {
        // Stacked layers, each larger and as faint as the others: dense in the middle, soft at the edge.
        const ImU32 layer = at.Lit(shadow.Tint.WithAlpha(shadow.Tint.a / ShadowLayers));
        // Under an opaque upright rectangle only the rim beside it shows, so only the rim is filled.
        const bool rimOnly = shape.Kind() == ShapeKind::Rectangle && at.AxisAligned() && shape.Filled() &&
                             shape.FillColor().a >= 1.0f;
        ImVec2 inner[2];
        if (rimOnly) {
            ScreenRect(shape, at, 0, 0, 0, inner);
        }
        for (int i = ShadowLayers; i >= 1; --i) {
            // Grown and shrunk about the outline, so the soft edge straddles it.
            const float grow = shadow.Softness * (float(i - 1) / (ShadowLayers - 1) - 0.5f);
            if (rimOnly) {
                ImVec2 outer[2];
                ScreenRect(shape, at, grow, shadow.OffsetX, shadow.OffsetZ, outer);
                FillAround(list, outer, inner, layer);
            } else {
                DrawShape(list, shape, at, grow, shadow.OffsetX, shadow.OffsetZ, layer, true);
            }
        }
    }
    if (shape.FillColor().a > 0) {
        DrawShape(list, shape, at, 0, 0, 0, at.Lit(shape.FillColor()), shape.Filled());
    }
}

void DrawLabel(ImDrawList& list, const LabelRenderer& label, const Placement& at, ImTextureID smoothFont) {
    if (label.Text().empty() || label.TextColor().a <= 0) {
        return;
    }
    const float scale = label.SizeInPixels() ? 1.0f : at.Ppu;
    float pixels = label.Size() * scale;
    if (pixels < 1.0f || (!label.SizeInPixels() && pixels < ReadablePixels)) {
        return; // too small to read (zoomed far out): glyphs that small lose their strokes
    }
    const char* begin = label.Text().data();
    const char* end = begin + label.Text().size();
    // The face baked nearest above the size shown (the UI's or the large label face), so the glyphs
    // are scaled down as little as they can be; the bold face's thick strokes keep down to a third.
    ImFont* font = ImGuiLayer::LabelFont();
    if (font == nullptr || pixels < ImGui::GetFont()->FontSize) {
        font = ImGui::GetFont();
    }
    if (ImFont* bold = ImGuiLayer::BoldFont(); label.Bold() && bold != nullptr && pixels >= 12.0f) {
        font = bold;
    } else if (ImFont* display = ImGuiLayer::DisplayFont(label.Text(), pixels)) {
        font = display; // big text of the title's letters, baked at its size so it stays sharp
    }
    ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, end);
    if (const float widest = label.MaxWidth() * scale; widest > 0 && size.x > widest) {
        // Too long for its place (a long name in another language): smaller, to fit.
        pixels *= widest / size.x;
        size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, end);
    }
    const Vector3 offset = label.Offset();
    const ImVec2 center = at.Point(offset.x, offset.z);
    if (!OnScreen(center, std::max(size.x, size.y), at.View)) {
        return;
    }
    if (label.PlateColor().a > 0) {
        const float pad = std::max(2.0f, pixels * 0.35f);
        list.AddRectFilled(ImVec2(center.x - size.x * 0.5f - pad, center.y - size.y * 0.5f - pad * 0.4f),
                           ImVec2(center.x + size.x * 0.5f + pad, center.y + size.y * 0.5f + pad * 0.4f),
                           at.Lit(label.PlateColor()), pad);
    }
    // Scaled glyphs sampled from the smooth copy of the atlas: nearest sampling drops a thin stroke
    // (a 'd' read as a 'c') wherever a pixel centre misses it.
    const bool smooth = smoothFont != nullptr && std::abs(pixels - font->FontSize) > 0.5f;
    if (smooth) {
        list.PushTextureID(smoothFont);
    }
    // The font's own call: the list's AddText insists on the atlas's texture.
    const ImVec2 pos(std::round(center.x - size.x * 0.5f), std::round(center.y - size.y * 0.5f));
    font->RenderText(&list, pixels, pos, at.Lit(label.TextColor()), list._CmdHeader.ClipRect, begin, end);
    if (smooth) {
        list.PopTextureID();
    }
}

// Draws one renderer; true when it put something into the list.
bool DrawOne(ImDrawList& list, const Renderer& renderer, const CameraView& view, Color tint,
             ImTextureID smoothFont) {
    const GameObject& object = renderer.GetGameObject();
    const float yaw = object.Rotation() * DegreesToRadians;
    const Placement at{view, object.Position(), std::cos(yaw), std::sin(yaw), view.PixelsPerUnit(), tint};
    const int before = list.VtxBuffer.Size;
    if (const auto* shape = dynamic_cast<const ShapeRenderer*>(&renderer)) {
        DrawShapeRenderer(list, *shape, at);
    } else if (const auto* label = dynamic_cast<const LabelRenderer*>(&renderer)) {
        DrawLabel(list, *label, at, smoothFont);
    }
    return list.VtxBuffer.Size != before;
}

// Where a renderer can put paint, world units; generous, for dropping cached tiles.
WorldBounds BoundsOf(const Renderer& renderer) {
    const GameObject& object = renderer.GetGameObject();
    const float yaw = object.Rotation() * DegreesToRadians;
    const Vector3 origin = object.Position();
    const auto place = [&](float localX, float localZ) {
        return Vector3{origin.x + localX * std::cos(yaw) + localZ * std::sin(yaw), 0,
                       origin.z - localX * std::sin(yaw) + localZ * std::cos(yaw)};
    };
    // Outlines and antialiasing are pixels wide: a world unit covers them at the farthest zoom.
    constexpr float Margin = 1.0f;
    if (const auto* shape = dynamic_cast<const ShapeRenderer*>(&renderer)) {
        const Reach reach = ReachOf(*shape, 1.0f);
        const Vector3 c = place(reach.LocalX, reach.LocalZ);
        const float r = reach.Pixels - shape->OutlineWidth() + Margin;
        return {c.x - r, c.z - r, c.x + r, c.z + r};
    }
    if (const auto* label = dynamic_cast<const LabelRenderer*>(&renderer)) {
        if (label->SizeInPixels()) {
            return WorldBounds::Everywhere();
        }
        const Vector3 c = place(label->Offset().x, label->Offset().z);
        const float halfX = float(label->Text().size()) * label->Size() * 0.4f + label->Size() + Margin;
        const float halfZ = label->Size() + Margin;
        return {c.x - halfX, c.z - halfZ, c.x + halfX, c.z + halfZ};
    }
    return WorldBounds::Everywhere();
}

// How many of the topmost renderers are looked at for one that hides the whole screen.
constexpr std::size_t CoverSearch = 16;

// True when the renderer is an opaque filled upright rectangle over the whole screen: nothing drawn
// before it shows (a loading screen's background, say).
bool CoversScreen(const Renderer& renderer, const CameraView& view) {
    const auto* shape = dynamic_cast<const ShapeRenderer*>(&renderer);
    if (shape == nullptr || shape->Kind() != ShapeKind::Rectangle || !shape->Filled() ||
        shape->FillColor().a < 1.0f) {
        return false;
    }
    const GameObject& object = renderer.GetGameObject();
    const float yaw = object.Rotation() * DegreesToRadians;
    const Placement at{view, object.Position(), std::cos(yaw), std::sin(yaw), view.PixelsPerUnit(), {}};
    if (!at.AxisAligned()) {
        return false;
    }
    ImVec2 rect[2];
    ScreenRect(*shape, at, 0, 0, 0, rect);
    // A pixel beyond every edge, so no antialiased rim of the cover lies on screen.
    return rect[0].x <= -1 && rect[0].y <= -1 && rect[1].x >= float(view.ScreenWidth) + 1 &&
           rect[1].y >= float(view.ScreenHeight) + 1;
}

} // namespace

// [SECTION] WorldRenderer

void WorldRenderer::Collect() {
    // Sorting every frame cost more than drawing: the order only changes when a renderer comes, goes
    // or takes another z order.
    if (!_sortedValid || _sortedAt != Renderer::OrderChanges()) {
        _sorted.clear();
        _sorted.reserve(Tracked<Renderer>::All().size());
        for (Renderer* renderer : Tracked<Renderer>::All()) {
            _sorted.push_back(renderer);
        }
        std::stable_sort(_sorted.begin(), _sorted.end(), [](const Renderer* a, const Renderer* b) {
            return a->SortingOrder() < b->SortingOrder();
        });
        _sortedAt = Renderer::OrderChanges();
        _sortedValid = true;
    }
    _order.clear();
    for (Renderer* renderer : _sorted) {
        const GameObject& object = renderer->GetGameObject();
        if (renderer->Visible() && !renderer->IsDestroying() && !object.IsDestroying() &&
            object.ActiveInHierarchy()) {
            _order.push_back(renderer);
        }
    }
}

std::size_t WorldRenderer::CoverIndex(const CameraView& view) const {
    const std::size_t last = _order.size() > CoverSearch ? _order.size() - CoverSearch : 0;
    for (std::size_t k = _order.size(); k > last; --k) {
        if (!CoversScreen(*_order[k - 1], view)) {
            continue;
        }
        // A static cover is drawn with the whole band of tiles it belongs to.
        std::size_t first = k - 1;
        while (first > 0 && _order[first]->IsStatic() && _order[first - 1]->IsStatic()) {
            --first;
        }
        return first;
    }
    return 0;
}

void WorldRenderer::DrawDirect(ImDrawList& list, const CameraView& view, Color tint) {
    for (std::size_t k = CoverIndex(view); k < _order.size(); ++k) {
        if (DrawOne(list, *_order[k], view, tint, _smoothFont)) {
            ++_drawn;
        }
    }
}

void WorldRenderer::FollowStaticChanges(const WorldLook& look, bool firstBandOpaque) {
    if (firstBandOpaque != _shownFirstOpaque || !(look.Background == _shownBackground)) {
        _cache.Clear();
        _shown.clear();
        _shownFirstOpaque = firstBandOpaque;
        _shownBackground = look.Background;
    }
    if (_static == _shown) {
        return; // the usual frame: nothing static changed
    }
    for (StaticEntry& entry : _static) {
        entry.Bounds = BoundsOf(*entry.Drawn);
    }
    // Tiles under whatever differs, where it was and where it is. The old renderers may be gone,
    // so only their remembered bounds are used.
    auto byRenderer = [](const StaticEntry* a, const StaticEntry* b) { return a->Drawn < b->Drawn; };
    std::vector<const StaticEntry*> now;
    std::vector<const StaticEntry*> before;
    now.reserve(_static.size());
    before.reserve(_shown.size());
    for (const StaticEntry& e : _static) {
        now.push_back(&e);
    }
    for (const StaticEntry& e : _shown) {
        before.push_back(&e);
    }
    std::sort(now.begin(), now.end(), byRenderer);
    std::sort(before.begin(), before.end(), byRenderer);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.size() || j < before.size()) {
        if (j == before.size() || (i < now.size() && now[i]->Drawn < before[j]->Drawn)) {
            _cache.Invalidate(now[i++]->Bounds);
        } else if (i == now.size() || before[j]->Drawn < now[i]->Drawn) {
            _cache.Invalidate(before[j++]->Bounds);
        } else {
            if (!(*now[i] == *before[j])) {
                _cache.Invalidate(now[i]->Bounds);
                _cache.Invalidate(before[j]->Bounds);
            }
            ++i;
            ++j;
        }
    }
    _shown = _static;
}

void WorldRenderer::UseTextures(IRenderTextures* textures) {
    DropSmoothFont();
    _cache.SetTextures(textures);
}

void WorldRenderer::ReleaseTextures() {
    DropSmoothFont();
    _cache.SetTextures(nullptr);
}

void WorldRenderer::DropSmoothFont() {
    if (_smoothFont != nullptr && _cache.Textures() != nullptr) {
        _cache.Textures()->DestroyTexture(_smoothFont);
    }
    _smoothFont = nullptr;
    _smoothFontOf = nullptr;
}

void WorldRenderer::FollowFontAtlas() {
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    if (_cache.Textures() == nullptr || fonts == nullptr || fonts->TexID == nullptr) {
        return;
    }
    if (fonts->TexID == _smoothFontOf) {
        return;
    }
    // The atlas was made (or made again): copy it once, with smooth sampling, for the labels.
    DropSmoothFont();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    _smoothFont = _cache.Textures()->CreateImage(width, height, pixels);
    _smoothFontOf = fonts->TexID;
}

void WorldRenderer::Draw(ImDrawList& list, const CameraView& view, const WorldLook& look) {
    Collect();
    FollowFontAtlas();
    _drawn = 0;
    if (_cache.Textures() == nullptr) {
        DrawDirect(list, view, look.Tint);
        return;
    }

    // Bands: runs of static renderers in the draw order.
    _static.clear();
    _bandStarts.clear();
    bool inBand = false;
    for (std::size_t k = 0; k < _order.size(); ++k) {
        const Renderer* renderer = _order[k];
        if (!renderer->IsStatic()) {
            inBand = false;
            continue;
        }
        if (!inBand) {
            _bandStarts.push_back(k);
            inBand = true;
        }
        const GameObject& object = renderer->GetGameObject();
        const Vector3 p = object.Position();
        _static.push_back({renderer,
                           renderer->Revision(),
                           p.x,
                           p.z,
                           object.Rotation(),
                           static_cast<int>(_bandStarts.size()) - 1,
                           {}});
    }
    const bool firstOpaque = !_bandStarts.empty() && _bandStarts.front() == 0;
    FollowStaticChanges(look, firstOpaque);

    // Under a cover over the whole screen nothing is drawn; the tiles keep what they show.
    const std::size_t first = CoverIndex(view);
    _cache.BeginFrame();
    std::size_t band = 0;
    for (std::size_t k = 0; k < _order.size();) {
        if (k < first) {
            if (_order[k]->IsStatic()) {
                while (k < _order.size() && _order[k]->IsStatic()) {
                    ++k;
                }
                ++band;
            } else {
                ++k;
            }
            continue;
        }
        if (!_order[k]->IsStatic()) {
            if (DrawOne(list, *_order[k], view, look.Tint, _smoothFont)) {
                ++_drawn;
            }
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < _order.size() && _order[end]->IsStatic()) {
            ++end;
        }
        const auto drawBand = [this, k, end](ImDrawList& tile, const CameraView& tileView) {
            for (std::size_t r = k; r < end; ++r) {
                DrawOne(tile, *_order[r], tileView, Color::Rgba(255, 255, 255), _smoothFont);
            }
        };
        const bool opaque = band == 0 && firstOpaque;
        if (_cache.DrawBand(list, static_cast<int>(band), opaque, look.Background, view, look.Tint,
                            drawBand)) {
            _drawn += end - k;
        } else {
            for (std::size_t r = k; r < end; ++r) {
                if (DrawOne(list, *_order[r], view, look.Tint, _smoothFont)) {
                    ++_drawn;
                }
            }
        }
        ++band;
        k = end;
    }
}

} // namespace Engine
