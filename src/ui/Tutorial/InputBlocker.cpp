/*
 * Covers the screen with invisible ImGui windows that leave one rectangle free, and reports a tap
 * on any of them as a single event. OnGui rebuilds the strips from the hole each time it runs, so
 * a changed hole takes effect on the next pass. Blocks answers for a single point from the same
 * hole without drawing anything.
 */
#include "ui/Tutorial/InputBlocker.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <cstdio>
#include <imgui.h>
#include <imgui_internal.h>

namespace Game::UI::Tutorial {

namespace {
constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                   ImGuiWindowFlags_NoFocusOnAppearing;
} // namespace

bool InputBlocker::Blocks(float x, float y) const {
    // An inactive or dying blocker blocks nothing; without a hole an active one blocks every
    // point.
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        return false;
    }
    return !(_hole && _hole->Contains(x, y));
}

void InputBlocker::OnGui() {
    if (!GetGameObject().ActiveInHierarchy() || ImGui::GetCurrentContext() == nullptr) {
        return;
    }
    const float w = float(Engine::AppInfo::ScreenWidth());
    const float h = float(Engine::AppInfo::ScreenHeight());
    ScreenRect pieces[4];
    int count = 0;
    if (!_hole) {
        pieces[count++] = {0, 0, w, h};
    } else {
        // Four strips around the hole: above, below, left and right of it.
        const float x0 = std::clamp(_hole->X, 0.0f, w), x1 = std::clamp(_hole->X + _hole->W, 0.0f, w);
        // Clamping keeps a hole that reaches off screen from producing negative strips: Y -10 and
        // H 50 give y0 = 0 and y1 = 40, so the strip above is empty and skipped.
        const float y0 = std::clamp(_hole->Y, 0.0f, h), y1 = std::clamp(_hole->Y + _hole->H, 0.0f, h);
        pieces[count++] = {0, 0, w, y0};
        pieces[count++] = {0, y1, w, h - y1};
        // The side strips span only the hole's height, so no two strips overlap and the dim is
        // never laid on twice.
        pieces[count++] = {0, y0, x0, y1 - y0};
        pieces[count++] = {x1, y0, w - x1, y1 - y0};
    }
    const int layer = UiRecorder::BeginCanvas(CanvasId(), false, Alpha());
    char name[48];
    bool tapped = false;
    for (int i = 0; i < count; ++i) {
        const ScreenRect& r = pieces[i];
        // ImGui's InvisibleButton must not be given a zero size.
        if (r.W < 1 || r.H < 1) {
            continue;
        }
        UiRecorder::AddBlock(layer, r);
        // The object's address and the strip's index keep window names unique across blockers and
        // strips.
        std::snprintf(name, sizeof name, "##blocker%p.%d", static_cast<void*>(this), i);
        ImGui::SetNextWindowPos(ImVec2(r.X, r.Y));
        ImGui::SetNextWindowSize(ImVec2(r.W, r.H));
        if (ImGui::Begin(name, nullptr, Flags)) {
            // Raised on every pass, as the flags stop focus from bringing the window forward.
            ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
            ImDrawList* list = ImGui::GetWindowDrawList();
            list->PushClipRectFullScreen();
            if (_dim > 0.001f) {
                list->AddRectFilled(ImVec2(r.X, r.Y), ImVec2(r.X + r.W, r.Y + r.H),
                                    Style::Packed(Style::Palette::Overlay, _dim * Alpha()));
            }
            list->PopClipRect();
            ImGui::SetCursorScreenPos(ImVec2(r.X, r.Y));
            // The button stands left of the || so that it is submitted even when an earlier strip
            // was already tapped.
            tapped = ImGui::InvisibleButton("##block", ImVec2(r.W, r.H)) || tapped;
        }
        // ImGui needs End after Begin even when Begin returned false.
        ImGui::End();
    }
    if (tapped) {
        // Fired after the last window is closed, so a handler may change the hole without
        // disturbing this pass.
        _tapped.Invoke();
    }
}

} // namespace Game::UI::Tutorial
