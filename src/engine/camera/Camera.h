#pragma once
// The top-down orthographic camera over the ground plane.
//
// Supports:
//  - CameraView: the pure mapping between the world's x/z plane and screen pixels for a centre,
//    an orthographic size (half the visible world height) and a screen size; x grows to the right,
//    z grows up the screen, screen y grows downwards from the top-left corner (as input reports);
//  - Camera: a component whose object's position is the view's centre, with its size, a
//    background colour and a tint the whole world is lit by (the day and night light); Main() is
//    the first camera on an active object;
//  - the screen size from AppInfo, which the app loop keeps current.
// Does not support: perspective, camera rotation, viewports, several cameras drawing at once.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

namespace Engine {

struct ScreenPoint {
    float X = 0; // pixels from the left
    float Y = 0; // pixels from the top
};

struct CameraView {
    float CenterX = 0;          // world units
    float CenterZ = 0;          // world units
    float OrthographicSize = 5; // half the visible world height, world units
    int ScreenWidth = 1280;     // pixels
    int ScreenHeight = 720;     // pixels

    float PixelsPerUnit() const;
    ScreenPoint WorldToScreen(Vector3 world) const;
    // The point on the ground (y = 0) under a screen pixel.
    Vector3 ScreenToWorld(ScreenPoint screen) const;
    float VisibleWidth() const { return ScreenWidth / PixelsPerUnit(); } // world units
    float VisibleHeight() const { return 2 * SafeSize(); }               // world units

private:
    float SafeSize() const;
};

class Camera : public Component, public Tracked<Camera> {
public:
    float OrthographicSize() const { return _orthographicSize; }
    // Sizes below a small minimum are raised to it (logged): a zero size would divide by zero.
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // Multiplies every colour of the world (the background too); white leaves it as drawn.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // The view from this camera's object position on the current screen.
    CameraView View() const;
    ScreenPoint WorldToScreen(Vector3 world) const { return View().WorldToScreen(world); }
    Vector3 ScreenToWorld(ScreenPoint screen) const { return View().ScreenToWorld(screen); }

    // The first camera on an active, live object; nullptr when there is none.
    static Camera* Main();

    static constexpr float MinimumSize = 0.01f;

private:
    float _orthographicSize = 5.0f;
    Color _background = Color::Rgba(24, 26, 30);
    Color _tint = Color::Rgba(255, 255, 255);
};

} // namespace Engine
