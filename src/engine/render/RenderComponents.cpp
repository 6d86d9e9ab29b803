#include "engine/render/RenderComponents.h"

#include "engine/log/Log.h"


namespace Engine {

namespace {
float NonNegative(float value, const char* what) {
    if (!(value >= 0)) {
        Log::Warning("ShapeRenderer: {} {} is not a size; using 0", what, value);
        return 0;
    }
    return value;
}
} // namespace

void ShapeRenderer::SetRectangle(float width, float depth) {
    _kind = ShapeKind::Rectangle;
    _width = NonNegative(width, "width");
    _depth = NonNegative(depth, "depth");
}

void ShapeRenderer::SetCircle(float radius) {
    _kind = ShapeKind::Circle;
    _radius = NonNegative(radius, "radius");
}

void ShapeRenderer::SetPolygon(std::vector<Vector3> points) {
    _kind = ShapeKind::Polygon;
    if (points.size() < 3) {
        Log::Warning("ShapeRenderer: a polygon needs at least 3 points, got {}", points.size());
    }
    _points = std::move(points);
}

} // namespace Engine
