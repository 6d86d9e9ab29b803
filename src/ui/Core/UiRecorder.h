#pragma once
// What the interface drew in the last frame, for the UI dump and for scripts that click by id.
//
// Supports: the canvases in draw order (with their opacity and whether they are modal), every widget
// that has an id with its window, kind, text as shown, visibility (drawn with some opacity and not
// under a later modal overlay that is still drawn), whether it takes input now (not while its window
// opens or closes, not under such an overlay or a later block panel), and its screen rectangle; links
// the game asked to open. What it calls visible and enabled is exactly what a click at the widget's
// centre reaches. Recording is off unless switched on (a run that dumps nothing pays nothing).
// Reading the records first has the UI built for the current state when the last frame left it out
// (headless frames build it only when needed).
// Does not support: widgets without an id, history beyond the last frame.

#include "ui/Core/UiElement.h"

#include <string>
#include <vector>

namespace Game::UI {

// At or below this opacity nothing is drawn and nothing takes a click (a canvas or an element faded
// to nothing).
constexpr float FadedAlpha = 0.001f;

struct WidgetRecord {
    std::string Id; // "<window>/<part>"
    std::string Window;
    std::string Kind;
    std::string Text;
    bool Visible = false;
    bool Enabled = false;
    ScreenRect Rect;
    int Layer = 0; // draw order of its canvas in the frame
    // The element drawn, only to be compared (a click asks whether this element took it); never
    // followed, as it may be gone by then.
    const UiElement* Element = nullptr;
};

struct CanvasRecord {
    std::string Id;
    int Layer = 0;
    bool Modal = false;
    float Alpha = 1;
};

// What takes a press at a screen point: the canvas on top there, whether it is a modal canvas's
// overlay rather than its panel, and the smallest widget with an id under the point (may be empty).
struct PointerCover {
    std::string Canvas;
    bool Overlay = false;
    std::string Widget;
};

class UiRecorder {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // The drawing side: a canvas starts (returns its layer), a widget was drawn.
    static int BeginCanvas(const std::string& id, bool modal, float alpha);
    static void Add(WidgetRecord record);
    // A panel drawn at a layer takes every tap in its rectangle: widgets of earlier layers whose
    // centre lies in it take no input.
    static void AddBlock(int layer, const ScreenRect& rect);
    // A part of a canvas drawn at a layer that takes the pointer (a panel, a button column); on a
    // modal canvas, its panels over the overlay.
    static void AddCover(int layer, const ScreenRect& rect);

    // The last frame's records, with what a modal overlay covers made invisible and disabled.
    static std::vector<WidgetRecord> Widgets();
    static std::vector<CanvasRecord> Canvases();
    static bool Find(const std::string& id, WidgetRecord& out);
    // Whether the last frame's interface takes a press at the point (so the field never sees it).
    static bool CoverAt(float x, float y, PointerCover& out);

    static void RecordLink(const std::string& url);
    static const std::vector<std::string>& Links();
    static void Clear();

private:
    static void StartFrameIfNew();
};

} // namespace Game::UI
