#include "engine/ui/Gui.h"

#include "engine/log/Log.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <exception>

namespace Engine {

namespace {
std::uint64_t g_sequence = 0;
}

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
    std::erase_if(Entries(), [drawer](const Entry& e) { return e.Drawer == drawer; });
}

bool Gui::Contains(const IGuiDrawer* drawer) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [drawer](const Entry& e) { return e.Drawer == drawer; });
}

void Gui::DrawAll() {
    // Walk a snapshot, and ask before each call whether the drawer is still registered: a drawer
    // may remove (and destroy) another one while drawing.
    const std::vector<Entry> snapshot = Entries();
    for (const Entry& entry : snapshot) {
        if (!Contains(entry.Drawer)) {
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
}

void Gui::Clear() { Entries().clear(); }

} // namespace Engine
