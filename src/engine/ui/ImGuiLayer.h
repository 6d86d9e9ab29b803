#pragma once
// The Dear ImGui glue both backends share: the context, the font, input and the frame.
//
// Supports: one ImGui context per layer (made current while it lives), its fonts built (and turned
// into RGBA for the renderers) on a worker thread while the backend opens (nothing else of ImGui runs
// off the main thread), DejaVu Sans covering Latin (with Latin-1 and Extended-A) and Cyrillic (a missing or
// unreadable font logs one line and falls back to ImGui's built-in font), feeding platform events (a press
// and release inside one frame still counts as a click), starting and finishing a frame, the pointer-over-UI
// and keyboard-wanted tests. Does not support: several live contexts at once, the clipboard, gamepad
// navigation, saving window layouts (no imgui.ini is written). Big world labels of the display text (the
// title) come from faces baked at their size, so they stay sharp.

#include <cstdint>
#include <string>
#include <string_view>

struct ImDrawData;
struct ImGuiContext;
struct ImFont;
struct ImFontAtlas;

namespace Engine {

struct PlatformEvent;

class ImGuiLayer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The display text's letters (the game's title) are also baked at the display sizes.
    ImGuiLayer(const std::string& fontPath, float fontSizePixels, const std::string& displayText = {});
    // Starts building the fonts on a worker thread, so they are ready, or nearly, when a layer with
    // the same font is made (the app loop starts it before it opens the backend). CancelFonts drops
    // a build no layer took.
    static void BeginFonts(const std::string& fontPath, float fontSizePixels,
                           const std::string& displayText = {});
    static void CancelFonts();
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // True when the given font was loaded, false when the built-in one is in use.
    bool HasCustomFont() const { return _customFont; }
    // The same face baked larger for world labels, which are often drawn big (scaling the UI size up
    // would blur them); nullptr without a live layer or with the built-in font.
    static ImFont* LabelFont();
    // The face at the size given to the layer (the UI's body text at the reference size), its
    // advances on whole pixels so that it is drawn one to one; nullptr as LabelFont.
    static ImFont* RegularFont();
    // The same face baked for the UI's small text, drawn one to one at the reference size.
    static ImFont* SmallFont();
    static constexpr float SmallFontPixels = 15.0f;
    // Whether the font atlas is built with this character (the language files' letters must be).
    static bool CoversCodepoint(unsigned codepoint);
    static constexpr float LabelFontPixels = 32.0f;
    // The bold face for titles, big numbers and buttons (DejaVu Sans Bold beside the given font);
    // nullptr when it is missing (the UI then draws bold text in the label font).
    static ImFont* BoldFont();
    static constexpr float BoldFontPixels = 40.0f;
    // The sizes the display text is baked at: the loading screen's title at 1280x720 and 1920x1080.
    static constexpr float DisplayFontPixels[] = {72.0f, 108.0f};
    // For big text (from one and a half times the label size): the display face baked nearest that
    // size, when it holds every letter of the text; else nullptr (the label font is scaled instead).
    static ImFont* DisplayFont(std::string_view text, float pixels);

    void Feed(const PlatformEvent& event);
    void NewFrame(double deltaSeconds, int width, int height);
    // Ends the frame; the result stays valid until the next NewFrame.
    ImDrawData* Render();
    bool InFrame() const { return _inFrame; }
    // A mouse button or a finger is down (a press, a hold or a drag is going on).
    bool PointerHeld() const { return _held[0] || _held[1] || _held[2]; }

    // Counts up each time a layer makes or destroys its ImGui context, so whoever keeps what a
    // frame drew can tell another run's interface from this one (a new context may reuse the old
    // one's address).
    static std::uint64_t ContextGeneration();

    // Pointer over any UI window (ImGui's own test), and text input wanted by a focused widget.
    static bool IsPointerOverUI();
    static bool WantsKeyboard();

private:
    void SyncModifiers();

    ImGuiContext* _context = nullptr;
    ImFontAtlas* _atlas = nullptr; // shared with the context, owned here
    bool _customFont = false;
    bool _inFrame = false;
    bool _pressed[3] = {}; // pressed since the last frame started
    bool _held[3] = {};
};

} // namespace Engine
