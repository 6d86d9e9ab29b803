#pragma once
// Where the UI layer's windows draw each frame.
//
// Supports: drawers that register themselves and are called once per frame, between the start
// and the end of the ImGui frame, lowest order first (ties in the order they were added); removing
// a drawer at any time, also from inside a drawer (it is not called again).
// Does not support: ownership (a drawer removes itself before it goes away), nesting frames.

#include <cstdint>
#include <vector>

namespace Engine {

class IGuiDrawer {
public:
    virtual ~IGuiDrawer() = default;
    virtual void OnGui() = 0;
};

class Gui {
public:
    static void Add(IGuiDrawer* drawer, int order = 0);
    static void Remove(IGuiDrawer* drawer);
    static bool Contains(const IGuiDrawer* drawer);
    // Called by the app loop inside the ImGui frame. An exception out of one drawer is logged and
    // the others still draw.
    static void DrawAll();
    static void Clear();

private:
    struct Entry {
        IGuiDrawer* Drawer;
        int Order;
        std::uint64_t Sequence;
    };
    static std::vector<Entry>& Entries();
};

} // namespace Engine
