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

// Places points given relative to an object onto the screen.
struct Placement {
    const CameraView& View;
    Vector3 Origin;
    float Cos;
    float Sin;
    float Ppu;

    // Yaw turns clockwise seen from above: rotation 0 faces +z, 90 faces +x.
    ImVec2 Point(float localX, float localZ) const {
        const float x = Origin.x + localX * Cos + localZ * Sin;
        const float z = Origin.z - localX * Sin + localZ * Cos;
        const ScreenPoint p = View.WorldToScreen({x, 0, z});
        return {p.X, p.Y};
    }
};

bool OnScreen(ImVec2 center, float radiusPixels, const CameraView& view) {
    return center.x + radiusPixels >= 0 && center.y + radiusPixels >= 0 && center.x - radiusPixels <= view.ScreenWidth &&
           center.y - radiusPixels <= view.ScreenHeight;
}

// Draws the outline of a shape grown by `grow` world units, shifted by (dx, dz).
void DrawShape(ImDrawList& list, const ShapeRenderer& shape, const Placement& at, float grow, float dx, float dz,
               ImU32 color, bool filled) {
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
        if (filled) {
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
        if (filled) {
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

float ReachPixels(const ShapeRenderer& shape, float ppu) {
    float reach = 0;
    switch (shape.Kind()) {
    case ShapeKind::Rectangle: reach = 0.5f * std::hypot(shape.Width(), shape.Depth()); break;
    case ShapeKind::Circle: reach = shape.Radius(); break;
    case ShapeKind::Polygon:
        for (const Vector3& p : shape.Points()) {
            reach = std::max(reach, std::hypot(p.x, p.z));
        }
        break;
    }
    const Vector3 offset = shape.Offset();
    reach += std::hypot(offset.x, offset.z);
    if (shape.Shadow().Enabled) {
        reach += shape.Shadow().Softness + std::hypot(shape.Shadow().OffsetX, shape.Shadow().OffsetZ);
    }
    return reach * ppu + shape.OutlineWidth();
}

void DrawShapeRenderer(ImDrawList& list, const ShapeRenderer& shape, const Placement& at) {
    if (!OnScreen(at.Point(0, 0), ReachPixels(shape, at.Ppu), at.View)) {
        return;
    }
    const SoftShadow& shadow = shape.Shadow();
    if (shadow.Enabled && shadow.Tint.a > 0) {
        // Stacked layers, each larger and as faint as the others: dense in the middle, soft at the edge.
        const Color layer = shadow.Tint.WithAlpha(shadow.Tint.a / ShadowLayers);
        for (int i = ShadowLayers; i >= 1; --i) {
            // Grown and shrunk about the outline, so the soft edge straddles it.
            const float grow = shadow.Softness * (float(i - 1) / (ShadowLayers - 1) - 0.5f);
            DrawShape(list, shape, at, grow, shadow.OffsetX, shadow.OffsetZ, layer.Packed(), true);
        }
    }
    if (shape.FillColor().a > 0) {
        DrawShape(list, shape, at, 0, 0, 0, shape.FillColor().Packed(), shape.Filled());
    }
}

void DrawLabel(ImDrawList& list, const LabelRenderer& label, const Placement& at) {
    if (label.Text().empty() || label.TextColor().a <= 0) {
        return;
    }
    const float pixels = label.SizeInPixels() ? label.Size() : label.Size() * at.Ppu;
    if (pixels < 1.0f) {
        return; // too small to read: zoomed far out
    }
    // Small text comes from the UI font, baked near that size: scaling the big label font far down
    // drops thin strokes (a 't' became a dot) under the software renderer's nearest sampling.
    ImFont* font = ImGuiLayer::LabelFont();
    if (font == nullptr || pixels < ImGuiLayer::LabelFontPixels * 0.6f) {
        font = ImGui::GetFont();
    }
    const char* begin = label.Text().data();
    const char* end = begin + label.Text().size();
    const ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, end);
    const Vector3 offset = label.Offset();
    const ImVec2 center = at.Point(offset.x, offset.z);
    if (!OnScreen(center, std::max(size.x, size.y), at.View)) {
        return;
    }
    list.AddText(font, pixels, ImVec2(center.x - size.x * 0.5f, center.y - size.y * 0.5f), label.TextColor().Packed(),
                 begin, end);
}

} // namespace

void WorldRenderer::Draw(ImDrawList& list, const CameraView& view) {
    _order.clear();
    for (Renderer* renderer : Tracked<Renderer>::All()) {
        const GameObject& object = renderer->GetGameObject();
        if (renderer->Visible() && !renderer->IsDestroying() && !object.IsDestroying() && object.ActiveInHierarchy()) {
            _order.push_back(renderer);
        }
    }
    const auto byOrder = [](const Renderer* a, const Renderer* b) { return a->SortingOrder() < b->SortingOrder(); };
    if (!std::is_sorted(_order.begin(), _order.end(), byOrder)) {
        std::stable_sort(_order.begin(), _order.end(), byOrder);
    }
    _drawn = 0;
    const float ppu = view.PixelsPerUnit();
    for (const Renderer* renderer : _order) {
        const GameObject& object = renderer->GetGameObject();
        const float yaw = object.Rotation() * DegreesToRadians;
        const Placement at{view, object.Position(), std::cos(yaw), std::sin(yaw), ppu};
        const std::size_t before = list.VtxBuffer.Size;
        if (const auto* shape = dynamic_cast<const ShapeRenderer*>(renderer)) {
            DrawShapeRenderer(list, *shape, at);
        } else if (const auto* label = dynamic_cast<const LabelRenderer*>(renderer)) {
            DrawLabel(list, *label, at);
        }
        if (static_cast<std::size_t>(list.VtxBuffer.Size) != before) {
            ++_drawn;
        }
    }
}

} // namespace Engine
