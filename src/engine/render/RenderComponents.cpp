/*
 * Hands out revision numbers and sets the geometry of shapes. The shape setters take a new
 * revision on every call, even with unchanged values.
 */
#include "engine/render/RenderComponents.h"

#include "engine/log/Log.h"

namespace Engine {

namespace {
float NonNegative(float value, const char* what) {
    // Written as a negation so that NaN, which fails every ordering comparison, becomes 0 too.
    if (!(value >= 0)) {
        Log::Warning("ShapeRenderer: {} {} is not a size; using 0", what, value);
        return 0;
    }
    return value;
}
} // namespace

std::uint64_t Renderer::NextRevision() {
    // One counter serves every renderer; the first revision is 1.
    static std::uint64_t last = 0;
    return ++last;
}

void ShapeRenderer::SetRectangle(float width, float depth) {
    _kind = ShapeKind::Rectangle;
    _width = NonNegative(width, "width");
    _depth = NonNegative(depth, "depth");
    Touch();
}

void ShapeRenderer::SetCircle(float radius) {
    _kind = ShapeKind::Circle;
    _radius = NonNegative(radius, "radius");
    Touch();
}

void ShapeRenderer::SetPolygon(std::vector<Vector3> points) {
    _kind = ShapeKind::Polygon;
    if (points.size() < 3) {
        Log::Warning("ShapeRenderer: a polygon needs at least 3 points, got {}", points.size());
    }
    // Too few points are stored all the same, after the warning.
    _points = std::move(points);
    Touch();
}

} // namespace Engine
