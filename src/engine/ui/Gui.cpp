#include "engine/ui/Gui.h"

#include "engine/log/Log.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <exception>

namespace Engine {

namespace {
std::uint64_t g_sequence = 0;
Gui::Freshener g_freshener = nullptr;
void* g_freshenerContext = nullptr;
bool g_drawing = false;
float g_light = 1.0f;         // the world's light the frame being built asks for
float g_lastLight = 1.0f;     // and the last built frame's
std::uint64_t g_removals = 0; // drawers removed so far, so a frame without removals skips the lookups
} // namespace

std::vector<Gui::Entry>& Gui::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void Gui::Add(IGuiDrawer* drawer, int order) {
    if (drawer == nullptr || Contains(drawer)) {
        return;
    }
    auto& entries = Entries();
    Entry entry{drawer, order, g_sequence++};
    auto at = std::upper_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
        return a.Order != b.Order ? a.Order < b.Order : a.Sequence < b.Sequence;
    });
    entries.insert(at, entry);
}

void Gui::Remove(IGuiDrawer* drawer) {
    ++g_removals;
    std::erase_if(Entries(), [drawer](const Entry& e) { return e.Drawer == drawer; });
}

bool Gui::Contains(const IGuiDrawer* drawer) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [drawer](const Entry& e) { return e.Drawer == drawer; });
}

void Gui::DrawAll() {
    // Walk a snapshot, and ask before each call whether the drawer is still registered: a drawer
    // may remove (and destroy) another one while drawing. The snapshot's room is kept between frames.
    static std::vector<Entry> snapshot;
    if (g_drawing) {
        return; // no nested UI frames
    }
    g_drawing = true;
    g_light = 1.0f;
    snapshot.assign(Entries().begin(), Entries().end());
    const std::uint64_t removals = g_removals;
    for (const Entry& entry : snapshot) {
        if (removals != g_removals && !Contains(entry.Drawer)) {
            continue;
        }
        try {
            entry.Drawer->OnGui();
        } catch (const std::exception& e) {
            Log::Error("Exception in a UI drawer: {}", e.what());
            // Close what the failed drawer left open, so the frame still ends cleanly.
            if (ImGui::GetCurrentContext() != nullptr) {
                ImGui::ErrorCheckEndFrameRecover(nullptr);
            }
        }
    }
    g_drawing = false;
    g_lastLight = g_light;
}

void Gui::DimWorld(float light) {
    g_light *= std::clamp(light, 0.0f, 1.0f);
}

float Gui::WorldLight() {
    return g_lastLight;
}

void Gui::Clear() {
    ++g_removals;
    g_light = g_lastLight = 1.0f;
    Entries().clear();
}

void Gui::EnsureFresh() {
    if (g_freshener != nullptr && !g_drawing) {
        g_freshener(g_freshenerContext);
    }
}

void Gui::SetFreshener(Freshener freshener, void* context) {
    g_freshener = freshener;
    g_freshenerContext = context;
}

void Gui::ClearFreshener(void* context) {
    if (g_freshenerContext == context) {
        g_freshener = nullptr;
        g_freshenerContext = nullptr;
    }
}

} // namespace Engine
