#pragma once
// Where the UI layer's windows draw each frame.
//
// Supports: drawers that register themselves and are called once per UI frame, between the start
// and the end of the ImGui frame, lowest order first (ties in the order they were added); removing
// a drawer at any time, also from inside a drawer (it is not called again); a freshener the app
// loop installs, so whoever reads what the UI drew (the UI dump, scripts) can ask for the UI to be
// built for the current state first (headless, the app builds the UI only when it is read); the
// world's light as the UI asks for it (a modal window dims the field under it: the app lights the
// world by it, which a software renderer does for nothing once the still picture is cached, where a
// full-screen translucent overlay would be blended every frame).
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

    // Called by drawers inside DrawAll: the world under the UI is lit by this factor too (0..1).
    static void DimWorld(float light);
    // The product the last DrawAll asked for (1 when nothing dimmed the world).
    static float WorldLight();

    // Builds the UI for the current state when the last frame left it out; does nothing inside a
    // UI frame or without an app loop.
    static void EnsureFresh();
    using Freshener = void (*)(void* context);
    static void SetFreshener(Freshener freshener, void* context);
    static void ClearFreshener(void* context); // only when `context` installed the current one

private:
    struct Entry {
        IGuiDrawer* Drawer;
        int Order;
        std::uint64_t Sequence;
    };
    static std::vector<Entry>& Entries();
};

} // namespace Engine
