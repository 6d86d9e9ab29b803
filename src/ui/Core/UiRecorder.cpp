/*
 * Keeps what the interface drew in one ImGui frame and answers questions about it. While drawing,
 * BeginCanvas hands out layer numbers and the Add methods store raw records; the first call in a
 * new frame drops the old ones. The readers first have the interface brought up to date, then
 * return nothing if the records are stale. What covers what is worked out on reading, since later
 * canvases are not yet known while a widget is recorded. All state is static and has no locking.
 */
#include "ui/Core/UiRecorder.h"

#include "engine/ui/Gui.h"
#include "engine/ui/ImGuiLayer.h"

#include <imgui.h>

namespace Game::UI {

namespace {
struct State {
    bool Enabled = false;
    int Frame = -1;               // ImGui frame the records are of
    std::uint64_t Generation = 0; // and the ImGui context it counted in (its generation)
    std::vector<WidgetRecord> Widgets;
    std::vector<CanvasRecord> Canvases;
    std::vector<std::pair<int, ScreenRect>> Blocks; // layer, rectangle
    std::vector<std::pair<int, ScreenRect>> Covers; // layer, rectangle
    std::vector<std::string> Links;
};
State& S() {
    static State state;
    return state;
}
// Gives 0 without an ImGui context, which still differs from the -1 that marks an empty recorder.
int CurrentFrame() {
    return ImGui::GetCurrentContext() != nullptr ? ImGui::GetFrameCount() : 0;
}
// Records of an older frame (one that drew no canvas came after it) or of another run's interface
// describe nothing on screen now.
bool Stale() {
    return S().Frame != CurrentFrame() || S().Generation != Engine::ImGuiLayer::ContextGeneration();
}
} // namespace

void UiRecorder::SetEnabled(bool enabled) {
    S().Enabled = enabled;
}
bool UiRecorder::Enabled() {
    return S().Enabled;
}

// Links are left alone: they belong to the run, not to a frame.
void UiRecorder::StartFrameIfNew() {
    State& s = S();
    const int frame = CurrentFrame();
    const std::uint64_t generation = Engine::ImGuiLayer::ContextGeneration();
    if (frame != s.Frame || s.Generation != generation) {
        s.Frame = frame;
        s.Generation = generation;
        s.Widgets.clear();
        s.Canvases.clear();
        s.Blocks.clear();
        s.Covers.clear();
    }
}

// The layer is the canvas's index in the frame, so the third one drawn gets 2. Canvases are
// therefore stored even with recording off, only without their id.
int UiRecorder::BeginCanvas(const std::string& id, bool modal, float alpha) {
    StartFrameIfNew();
    State& s = S();
    const int layer = static_cast<int>(s.Canvases.size());
    if (s.Enabled) {
        s.Canvases.push_back({id, layer, modal, alpha});
    } else {
        s.Canvases.push_back({{}, layer, modal, alpha});
    }
    return layer;
}

void UiRecorder::Add(WidgetRecord record) {
    if (!S().Enabled) {
        return;
    }
    StartFrameIfNew();
    S().Widgets.push_back(std::move(record));
}

void UiRecorder::AddBlock(int layer, const ScreenRect& rect) {
    if (!S().Enabled) {
        return;
    }
    StartFrameIfNew();
    S().Blocks.emplace_back(layer, rect);
}

void UiRecorder::AddCover(int layer, const ScreenRect& rect) {
    if (!S().Enabled) {
        return;
    }
    StartFrameIfNew();
    S().Covers.emplace_back(layer, rect);
}

// Returns false and leaves out untouched when nothing takes the press.
bool UiRecorder::CoverAt(float x, float y, PointerCover& out) {
    Engine::Gui::EnsureFresh();
    if (Stale()) {
        return false;
    }
    const State& s = S();
    // The topmost layer that takes the press: a panel or block under the point, or a modal overlay
    // still drawn (it spans the screen).
    int top = -1;
    // Tells at the end whether the winning layer was hit on a panel or on its bare overlay.
    bool panel = false;
    for (const auto* list : {&s.Covers, &s.Blocks}) {
        for (const auto& [layer, rect] : *list) {
            if (layer >= top && rect.Contains(x, y)) {
                top = layer;
                panel = true;
            }
        }
    }
    for (const CanvasRecord& c : s.Canvases) {
        // Strictly above, so a modal canvas's own panel wins over its overlay. With a modal canvas
        // at layer 2, a press on its panel has already set top to 2 and panel stays true; a press
        // beside it raises top to 2 here and counts as overlay.
        if (c.Modal && c.Alpha > FadedAlpha && c.Layer > top) {
            top = c.Layer;
            panel = false;
        }
    }
    if (top < 0) {
        return false;
    }
    out = {};
    for (const CanvasRecord& c : s.Canvases) {
        if (c.Layer == top) {
            out.Canvas = c.Id;
        }
    }
    out.Overlay = !panel;
    float area = 0;
    for (const WidgetRecord& w : s.Widgets) {
        // The smallest widget wins: a 100x40 button (4000) is chosen over the 400x300 panel
        // (120000) around it. On equal areas the first drawn stays.
        if (w.Layer == top && w.Rect.Contains(x, y) && (out.Widget.empty() || w.Rect.W * w.Rect.H < area)) {
            out.Widget = w.Id;
            area = w.Rect.W * w.Rect.H;
        }
    }
    return true;
}

std::vector<WidgetRecord> UiRecorder::Widgets() {
    Engine::Gui::EnsureFresh(); // headless, the last frame may have left the UI out
    if (Stale()) {
        return {};
    }
    // Works on a copy, so the stored records stay as drawn and repeated reads give the same
    // result.
    std::vector<WidgetRecord> out = S().Widgets;
    for (WidgetRecord& w : out) {
        for (const auto& [layer, rect] : S().Blocks) {
            // Only later layers count, so a block does not disable widgets of its own canvas. A
            // widget that is partly covered stays enabled while its centre is free.
            if (layer > w.Layer && rect.Contains(w.Rect.CenterX(), w.Rect.CenterY())) {
                w.Enabled = false;
            }
        }
        for (const CanvasRecord& c : S().Canvases) {
            if (c.Layer > w.Layer && c.Modal && c.Alpha > FadedAlpha) {
                w.Visible = false;
                w.Enabled = false;
            }
        }
    }
    return out;
}

std::vector<CanvasRecord> UiRecorder::Canvases() {
    Engine::Gui::EnsureFresh();
    if (Stale()) {
        return {};
    }
    return S().Canvases;
}

// Takes the first match in draw order and leaves out untouched on a miss. Each call copies and
// corrects all the records, so for many ids call Widgets() once.
bool UiRecorder::Find(const std::string& id, WidgetRecord& out) {
    for (const WidgetRecord& w : Widgets()) {
        if (w.Id == id) {
            out = w;
            return true;
        }
    }
    return false;
}

// Kept even with recording off, until Clear.
void UiRecorder::RecordLink(const std::string& url) {
    S().Links.push_back(url);
}
const std::vector<std::string>& UiRecorder::Links() {
    return S().Links;
}

// Leaves the enabled switch as it is. Frame -1 makes the readers return nothing until something is
// drawn again.
void UiRecorder::Clear() {
    State& s = S();
    s.Widgets.clear();
    s.Canvases.clear();
    s.Blocks.clear();
    s.Covers.clear();
    s.Links.clear();
    s.Frame = -1;
    s.Generation = 0;
}

} // namespace Game::UI
