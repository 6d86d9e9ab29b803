#pragma once
// The world's render components: shapes and text labels on the ground plane, drawn in z order.
//
// Supports:
//  - Renderer: the base, with a z order (lower draws first; equal orders draw in creation order), a
//    visible switch, and an offset from its object's position;
//  - ShapeRenderer: a rectangle (width along x, depth along z), a circle, or a convex polygon of
//    points on the x/z plane, filled or outlined, any colour and alpha, turning with its object's
//    rotation, with an optional soft shadow under it;
//  - LabelRenderer: a line of UTF-8 text centred on its object, its height in world units (it zooms
//    with the camera) or in pixels.
// Does not support: sprites or textures, concave polygons, scale, rich text in world labels.
//
// A renderer draws when its object is active in the hierarchy; WorldRenderer draws them all.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

#include <string>
#include <vector>

namespace Engine {

class Renderer : public Component, public Tracked<Renderer> {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    Vector3 Offset() const { return _offset; } // world units, turned with the object
    void SetOffset(Vector3 offset) { _offset = offset; }

private:
    int _sortingOrder = 0;
    bool _visible = true;
    Vector3 _offset;
};

enum class ShapeKind { Rectangle, Circle, Polygon };

struct SoftShadow {
    bool Enabled = false;
    Color Tint = Color::Rgba(0, 0, 0, 90);
    float OffsetX = 0.08f;  // world units
    float OffsetZ = -0.08f; // world units
    float Softness = 0.15f; // world units the shadow fades out over
};

class ShapeRenderer : public Renderer {
public:
    ShapeKind Kind() const { return _kind; }
    void SetRectangle(float width, float depth); // world units
    void SetCircle(float radius);               // world units
    // Points relative to the object on the x/z plane, in order around a convex outline (y ignored).
    void SetPolygon(std::vector<Vector3> points);

    float Width() const { return _width; }
    float Depth() const { return _depth; }
    float Radius() const { return _radius; }
    const std::vector<Vector3>& Points() const { return _points; }

    Color FillColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool Filled() const { return _filled; }
    // Outlined shapes draw only their edge, OutlineWidth pixels wide.
    void SetFilled(bool filled) { _filled = filled; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float pixels) { _outlineWidth = pixels > 0 ? pixels : 1.0f; }

    const SoftShadow& Shadow() const { return _shadow; }
    void SetShadow(SoftShadow shadow) { _shadow = shadow; }

private:
    ShapeKind _kind = ShapeKind::Rectangle;
    float _width = 1.0f;
    float _depth = 1.0f;
    float _radius = 0.5f;
    std::vector<Vector3> _points;
    Color _color;
    bool _filled = true;
    float _outlineWidth = 2.0f;
    SoftShadow _shadow;
};

class LabelRenderer : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color TextColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Text height; in world units unless SetSizeInPixels(true).
    float Size() const { return _size; }
    void SetSize(float size) { _size = size > 0 ? size : _size; }
    bool SizeInPixels() const { return _sizeInPixels; }
    void SetSizeInPixels(bool pixels) { _sizeInPixels = pixels; }

private:
    std::string _text;
    Color _color;
    float _size = 0.5f;
    bool _sizeInPixels = false;
};

} // namespace Engine
