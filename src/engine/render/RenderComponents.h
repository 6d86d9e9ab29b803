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
//    with the camera) or in pixels;
//  - the static flag: a renderer that never moves or changes from frame to frame (ground, floors,
//    walls, furniture, room names) may be drawn once into cached pictures by the window backend;
//    every setter that changes something gives the renderer a new revision, so the cache notices.
// Does not support: sprites or textures, concave polygons, scale, rich text in world labels.
//
// A renderer draws when its object is active in the hierarchy; WorldRenderer draws them all.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Renderer : public Component, public Tracked<Renderer> {
public:
    Renderer() : _revision(NextRevision()) { ++_orderChanges; }
    ~Renderer() override { ++_orderChanges; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        if (order != _sortingOrder) {
            ++_orderChanges;
        }
        Change(_sortingOrder, order);
    }
    // Counts renderers made, gone and given a new z order: the draw order is kept while it stands.
    static std::uint64_t OrderChanges() { return _orderChanges; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { Change(_visible, visible); }
    Vector3 Offset() const { return _offset; } // world units, turned with the object
    void SetOffset(Vector3 offset) { Change(_offset, offset); }

    // Static renderers neither move nor change often; a change is allowed and redraws its cache.
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic) { Change(_static, isStatic); }
    // Unique across all renderers; new whenever a setter changes something.
    std::uint64_t Revision() const { return _revision; }

protected:
    void Touch() { _revision = NextRevision(); }
    template <class T> void Change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            Touch();
        }
    }

private:
    static std::uint64_t NextRevision();
    static inline std::uint64_t _orderChanges = 0;

    int _sortingOrder = 0;
    bool _visible = true;
    bool _static = false;
    Vector3 _offset;
    std::uint64_t _revision;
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
    void SetCircle(float radius);                // world units
    // Points relative to the object on the x/z plane, in order around a convex outline (y ignored).
    void SetPolygon(std::vector<Vector3> points);

    float Width() const { return _width; }
    float Depth() const { return _depth; }
    float Radius() const { return _radius; }
    const std::vector<Vector3>& Points() const { return _points; }

    Color FillColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    bool Filled() const { return _filled; }
    // Outlined shapes draw only their edge, OutlineWidth pixels wide.
    void SetFilled(bool filled) { Change(_filled, filled); }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float pixels) { Change(_outlineWidth, pixels > 0 ? pixels : 1.0f); }

    const SoftShadow& Shadow() const { return _shadow; }
    void SetShadow(SoftShadow shadow) {
        _shadow = shadow;
        Touch();
    }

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
    void SetText(std::string text) {
        if (text != _text) {
            _text = std::move(text);
            Touch();
        }
    }
    Color TextColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    // Text height; in world units unless SetSizeInPixels(true).
    float Size() const { return _size; }
    void SetSize(float size) { Change(_size, size > 0 ? size : _size); }
    bool SizeInPixels() const { return _sizeInPixels; }
    void SetSizeInPixels(bool pixels) { Change(_sizeInPixels, pixels); }
    // The widest the text may be, in the units of its size; a longer text is drawn smaller. 0: any.
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { Change(_maxWidth, width > 0 ? width : 0.0f); }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { Change(_bold, bold); }
    // A rounded plate under the text, a little larger than it (alpha 0: none).
    Color PlateColor() const { return _plate; }
    void SetPlateColor(Color color) { Change(_plate, color); }

private:
    std::string _text;
    Color _color;
    float _size = 0.5f;
    bool _sizeInPixels = false;
    float _maxWidth = 0;
    bool _bold = false;
    Color _plate = Color::Rgba(0, 0, 0, 0);
};

} // namespace Engine
