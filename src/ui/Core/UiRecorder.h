#pragma once
// What the interface drew in the last frame, for the UI dump and for scripts that click by id.
//
// Supports: the canvases in draw order (with their opacity and whether they are modal), every widget
// that has an id with its window, kind, text as shown, visibility (drawn with some opacity and not
// under a later modal overlay), whether it takes input now, and its screen rectangle; links the
// game asked to open. Recording is off unless switched on (a run that dumps nothing pays nothing).
// Does not support: widgets without an id, history beyond the last frame.

#include "ui/Core/UiElement.h"

#include <string>
#include <vector>

namespace Game::UI {

struct WidgetRecord {
    std::string Id; // "<window>/<part>"
    std::string Window;
    std::string Kind;
    std::string Text;
    bool Visible = false;
    bool Enabled = false;
    ScreenRect Rect;
    int Layer = 0; // draw order of its canvas in the frame
};

struct CanvasRecord {
    std::string Id;
    int Layer = 0;
    bool Modal = false;
    float Alpha = 1;
};

class UiRecorder {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // The drawing side: a canvas starts (returns its layer), a widget was drawn.
    static int BeginCanvas(const std::string& id, bool modal, float alpha);
    static void Add(WidgetRecord record);

    // The last frame's records, with what a modal overlay covers made invisible and disabled.
    static std::vector<WidgetRecord> Widgets();
    static std::vector<CanvasRecord> Canvases();
    static bool Find(const std::string& id, WidgetRecord& out);

    static void RecordLink(const std::string& url);
    static const std::vector<std::string>& Links();
    static void Clear();

private:
    static void StartFrameIfNew();
};

} // namespace Game::UI
