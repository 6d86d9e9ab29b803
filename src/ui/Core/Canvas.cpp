#include "ui/Core/Canvas.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <cstdio>
#include <imgui.h>
#include <imgui_internal.h>

namespace Game::UI {

namespace {
constexpr ImGuiWindowFlags HostFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                       ImGuiWindowFlags_NoFocusOnAppearing;

// Opens an ImGui window over a screen rectangle, on top of everything drawn before it this frame.
bool BeginHost(const char* name, const ScreenRect& rect, bool blocksPointer) {
    ImGui::SetNextWindowPos(ImVec2(rect.X, rect.Y));
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, rect.W), std::max(1.0f, rect.H)));
    ImGuiWindowFlags flags = HostFlags;
    if (!blocksPointer) {
        flags |= ImGuiWindowFlags_NoInputs;
    }
    const bool open = ImGui::Begin(name, nullptr, flags);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    return open;
}

// The modal overlay (black at its alpha) over everything drawn so far: the world is lit darker by
// the app, the UI windows drawn before this one darken their own colours. The picture is what a
// full-screen translucent black rectangle gives (black over a colour scales it), without blending
// every pixel of the screen each frame.
void DarkenBelow(float light) {
    static_assert(Style::Palette::Overlay == 0x000000, "the overlay darkens: it must be black");
    Engine::Gui::DimWorld(light);
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* self = g.CurrentWindow;
    const auto scale = static_cast<unsigned>(std::clamp(light, 0.0f, 1.0f) * 256.0f + 0.5f);
    for (const ImGuiWindow* window : g.Windows) {
        if (window == self || !window->Active || window->DrawList == nullptr) {
            continue;
        }
        for (ImDrawVert& v : window->DrawList->VtxBuffer) {
            const unsigned c = v.col;
            const unsigned r = ((c & 0xFF) * scale) >> 8;
            const unsigned gr = (((c >> 8) & 0xFF) * scale) >> 8;
            const unsigned b = (((c >> 16) & 0xFF) * scale) >> 8;
            v.col = (c & 0xFF000000u) | (b << 16) | (gr << 8) | r;
        }
    }
}
} // namespace

void Canvas::OnEnable() {
    Engine::Gui::Add(this, _order);
}
void Canvas::OnDisable() {
    Engine::Gui::Remove(this);
}
void Canvas::OnDestroy() {
    Engine::Gui::Remove(this);
}

float Canvas::FittingScale(float screenW, float screenH) const {
    // A large interface size or a narrow window must not push a window's panel off the screen.
    constexpr float MaxShare = 0.96f;
    float scale = Style::UiScale::Current();
    for (Engine::GameObject* child : GetGameObject().Children()) {
        auto* element = child->GetComponent<UiElement>();
        if (element == nullptr || child->GetComponent<BlockPanel>() != nullptr) {
            continue;
        }
        const UiRect& r = element->Rect();
        if (r.W > 0 && r.W * scale > screenW * MaxShare) {
            scale = screenW * MaxShare / r.W;
        }
        if (r.H > 0 && r.H * scale > screenH * MaxShare) {
            scale = screenH * MaxShare / r.H;
        }
    }
    return scale;
}

void Canvas::OnGui() {
    if (!GetGameObject().ActiveInHierarchy() || ImGui::GetCurrentContext() == nullptr) {
        return;
    }
    const float screenW = float(Engine::AppInfo::ScreenWidth());
    const float screenH = float(Engine::AppInfo::ScreenHeight());
    const float scale = _modal ? FittingScale(screenW, screenH) : Style::UiScale::Current();
    _recordLayer = UiRecorder::BeginCanvas(_canvasId, _modal, Alpha());
    if (Alpha() <= FadedAlpha) {
        return; // faded to nothing: nothing to see, nothing to click
    }
    DrawContext screen;
    screen.Parent = {0, 0, screenW, screenH};
    screen.Scale = scale;
    screen.Root = this;
    // The canvas itself always spans the screen; its children are placed in it.
    SetRect(0, 0, screenW / scale, screenH / scale);
    SetAnchor(0, 0);

    char name[48];
    if (_modal) {
        std::snprintf(name, sizeof name, "##canvas%p", static_cast<void*>(this));
        if (BeginHost(name, {0, 0, screenW, screenH}, true)) {
            screen.List = ImGui::GetWindowDrawList();
            screen.List->PushClipRectFullScreen();
            DarkenBelow(1.0f - Style::Palette::OverlayAlpha * Alpha());
            DrawTree(screen);
            screen.List->PopClipRect();
            // The panels over the overlay, so a script can tell a window from the dimmed field (only
            // while something records the interface: a plain frame pays nothing for it).
            if (UiRecorder::Enabled()) {
                for (Engine::GameObject* child : GetGameObject().Children()) {
                    auto* element = child->GetComponent<UiElement>();
                    if (element != nullptr && child->ActiveInHierarchy() && element->BlocksPointer()) {
                        UiRecorder::AddCover(_recordLayer, element->LastScreenRect());
                    }
                }
            }
        }
        ImGui::End();
        return;
    }
    // One host window per direct child, so the space between them stays the field's.
    DrawContext own = screen;
    own.Parent = {0, 0, screenW, screenH};
    own.Alpha = Alpha();
    own.Interactive = Interactable();
    int index = 0;
    for (Engine::GameObject* child : GetGameObject().Children()) {
        auto* element = child->GetComponent<UiElement>();
        if (element == nullptr || !child->ActiveInHierarchy()) {
            continue;
        }
        const ScreenRect rect = element->Place(own);
        std::snprintf(name, sizeof name, "##canvas%p.%d", static_cast<void*>(this), index++);
        if (element->BlocksPointer()) {
            UiRecorder::AddCover(_recordLayer, rect);
        }
        if (BeginHost(name, rect, element->BlocksPointer())) {
            own.List = ImGui::GetWindowDrawList();
            own.List->PushClipRectFullScreen(); // shadows reach past the host window
            element->DrawTree(own);
            own.List->PopClipRect();
        }
        ImGui::End();
    }
}

} // namespace Game::UI
