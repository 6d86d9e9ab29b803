#pragma once
// Canvas: a top-level piece of the interface (a window, the HUD) drawn each frame as Dear ImGui
// windows, so ImGui's own pointer-over-UI test sees exactly what takes taps.
//
// Supports: a draw order (higher draws later, on top; equal orders in the order they were shown);
// a modal canvas covers the screen with the overlay (black at 45 % times its opacity, drawn by
// darkening the world's light and the UI drawn before it, not by blending the screen) that takes
// every tap; any other canvas puts one ImGui window over each of its direct children, and children
// that do not block the pointer let taps through; a modal canvas whose panel would not fit the screen
// at the UI scale is drawn smaller, to fit; a canvas faded to nothing takes no clicks; the
// stable id its widgets are dumped under. Registered with the engine's UI drawers while active.
// Does not support: several screens, keyboard focus between canvases.

#include "engine/ui/Gui.h"
#include "ui/Core/UiElement.h"

namespace Game::UI {

class Canvas : public UiElement, public Engine::IGuiDrawer {
public:
    void SetCanvasId(std::string id) { _canvasId = std::move(id); }
    const std::string& CanvasId() const { return _canvasId; }
    void SetOrder(int order) { _order = order; }
    int Order() const { return _order; }
    void SetModal(bool modal) { _modal = modal; }
    bool IsModal() const { return _modal; }

    // Whether the canvas stands still and takes input as shown (a window is not while it opens or
    // closes).
    virtual bool IsSettled() const { return true; }

    void OnGui() override;
    // Where this canvas was drawn in the last frame's order (for the dump).
    int RecordLayer() const { return _recordLayer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The UI scale, made smaller for a modal canvas whose panel would not fit on the screen.
    float FittingScale(float screenW, float screenH) const;

    std::string _canvasId;
    int _order = 100;
    bool _modal = false;
    int _recordLayer = 0;
};

} // namespace Game::UI
