#pragma once
// Draws the world's render components through the camera into a Dear ImGui draw list.
//
// Supports: every visible renderer on an active object, lowest z order first (equal orders in
// creation order), shapes with their soft shadows and outlines, labels in the UI's font, skipping
// what lies wholly off screen. The same draw list goes through SDL's renderer in both backends,
// so the window and the headless picture are drawn by the same code.
// Does not support: sprites, clipping to a viewport, depth (height y is ignored).

#include "engine/camera/Camera.h"

#include <cstddef>
#include <vector>

struct ImDrawList;

namespace Engine {

class Renderer;

class WorldRenderer {
public:
    // Draws into the list (the frame's background list, under every UI window).
    void Draw(ImDrawList& list, const CameraView& view);
    // Renderers drawn by the last Draw (after culling).
    std::size_t LastDrawnCount() const { return _drawn; }

private:
    std::vector<Renderer*> _order; // reused every frame
    std::size_t _drawn = 0;
};

} // namespace Engine
