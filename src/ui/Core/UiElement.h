#pragma once
// UiElement: one rectangle of the interface, a scene behaviour whose object's children are its
// children on screen. Elements keep their state here and draw through Dear ImGui every frame.
//
// Supports:
//  - a rectangle in layout units (1280x720 reference pixels, times the UI scale on screen), placed
//    by an anchor in its parent (0 left/top, 0.5 centre, 1 right/bottom; the element's own pivot is
//    the same point), an offset (the moving animations' anchored position) and a scale about its
//    centre (the scaling animations);
//  - an opacity that multiplies down the tree (a canvas group), a visible flag (an inactive object
//    is not drawn at all), an interactable flag (input off for it and its children);
//  - a block panel child: while it is active, nothing in its parent takes input;
//  - a stable widget id ("upgrade") that makes the element appear in the UI dump as
//    "<window>/<id>" with its kind, text, visibility, whether it takes input and its screen rectangle.
// Does not support: rotation, layout groups (positions are given), masks other than scroll views.

#include "engine/core/Behaviour.h"

#include <string>

struct ImDrawList;

namespace Game::UI {

struct UiRect {
    float X = 0, Y = 0, W = 0, H = 0; // layout units
};

struct ScreenRect {
    float X = 0, Y = 0, W = 0, H = 0; // screen pixels
    bool Contains(float px, float py) const { return px >= X && py >= Y && px < X + W && py < Y + H; }
    float CenterX() const { return X + W / 2; }
    float CenterY() const { return Y + H / 2; }
};

class Canvas;

// What drawing an element needs from its parents.
struct DrawContext {
    ImDrawList* List = nullptr;
    ScreenRect Parent;       // the parent's rectangle on screen
    float Scale = 1;         // screen pixels per layout unit, with every scale above
    float Alpha = 1;         // opacity, with every group above
    bool Interactive = true; // input is taken now
    Canvas* Root = nullptr;
};

class UiElement : public Engine::Behaviour {
public:
    void SetRect(UiRect rect) { _rect = rect; }
    void SetRect(float x, float y, float w, float h) { _rect = {x, y, w, h}; }
    const UiRect& Rect() const { return _rect; }
    void SetAnchor(float x, float y) {
        _anchorX = x;
        _anchorY = y;
    }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    float OffsetX() const { return _offsetX; }
    float OffsetY() const { return _offsetY; }
    void SetOffset(float x, float y) {
        _offsetX = x;
        _offsetY = y;
    }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }

    const std::string& WidgetId() const { return _widgetId; }
    void SetWidgetId(std::string id) { _widgetId = std::move(id); }
    // The dump's kind ("panel", "button", "text", ...), its text as shown, and whether the element
    // itself takes input (its parents decide too).
    virtual const char* Kind() const { return "panel"; }
    virtual std::string ShownText() const { return {}; }
    virtual bool AcceptsInput() const { return _interactable; }
    // A direct child of a canvas that does not block the pointer lets taps through to the field.
    virtual bool BlocksPointer() const { return true; }

    // Where the element lies on screen inside a parent rectangle.
    ScreenRect Place(const DrawContext& parent) const;
    // The element's rectangle as last drawn (screen pixels); empty before it was drawn.
    const ScreenRect& LastScreenRect() const { return _lastRect; }

    // Draws the element and its active children.
    void DrawTree(const DrawContext& parent);

protected:
    // Draws the element itself; `context` is the element's own (its rectangle, scale, opacity).
    virtual void OnDraw(DrawContext& context, const ScreenRect& rect) {
        (void)context;
        (void)rect;
    }
    // After the children (scroll views close their region here).
    virtual void OnDrawAfter(DrawContext& context, const ScreenRect& rect) {
        (void)context;
        (void)rect;
    }

private:
    UiRect _rect;
    float _anchorX = 0, _anchorY = 0;
    float _alpha = 1;
    float _scale = 1;
    float _offsetX = 0, _offsetY = 0;
    bool _interactable = true;
    std::string _widgetId;
    ScreenRect _lastRect;
};

// While active, its parent and everything in it take no input (the window animations' and the hiding
// controller's block panel).
class BlockPanel final : public UiElement {
public:
    const char* Kind() const override { return "block"; }
};

// Fills its rectangle with a colour and rounding (panels, cards, strips).
class PanelBackground : public UiElement {
public:
    void SetLook(std::uint32_t rgb, float rounding, bool shadow = false) {
        _rgb = rgb;
        _rounding = rounding;
        _shadow = shadow;
    }
    // Rounds only the top corners (a header strip on a panel).
    void SetTopOnly(bool topOnly) { _topOnly = topOnly; }
    void SetColor(std::uint32_t rgb) { _rgb = rgb; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    std::uint32_t _rgb = 0xF3EEE4;
    float _rounding = 0;
    bool _shadow = false;
    bool _topOnly = false;
};

} // namespace Game::UI
