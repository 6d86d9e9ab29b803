#include "engine/ui/ImGuiLayer.h"

#include "engine/log/Log.h"
#include "engine/platform/PlatformEvent.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <imgui.h>
#include <imgui_internal.h>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// Latin with Latin-1 and Latin Extended-A, the Cyrillic alphabets of today (without the historic
// letters and those of the Caucasus and Central Asia), the dashes, quotes, bullet, ellipsis and
// guillemets of general punctuation, and the currency signs: every letter the ten languages use (the
// key coverage test checks each language file against it). Every glyph is baked four times (the
// four faces), so the ranges are kept to what is written: the atlas is built and uploaded at start.
const ImWchar GlyphRanges[] = {
    0x0020, 0x017F, // Basic Latin, Latin-1 Supplement, Latin Extended-A
    0x0400, 0x045F, // Cyrillic: Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian
    0x2010, 0x2027, // dashes, quotes, bullet, ellipsis
    0x2030, 0x203A, // per mille, primes, single guillemets
    0x20A0, 0x20BF, // Currency Symbols
    0,
};

// A font file starts with one of the sfnt tags; checking it first keeps a damaged file from
// reaching ImGui's loader, which stops the program on bad data instead of failing.
bool LooksLikeFont(const std::string& path, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot be read";
        return false;
    }
    unsigned char tag[4] = {};
    file.read(reinterpret_cast<char*>(tag), 4);
    if (file.gcount() != 4) {
        why = "is too short";
        return false;
    }
    const bool trueType = tag[0] == 0 && tag[1] == 1 && tag[2] == 0 && tag[3] == 0;
    const bool openType = tag[0] == 'O' && tag[1] == 'T' && tag[2] == 'T' && tag[3] == 'O';
    const bool apple = tag[0] == 't' && tag[1] == 'r' && tag[2] == 'u' && tag[3] == 'e';
    if (!trueType && !openType && !apple) {
        why = "is not a TrueType or OpenType font";
        return false;
    }
    return true;
}

int ImGuiKeyIndex(Key key) {
    return static_cast<int>(key);
}

ImFont* g_labelFont = nullptr;
ImFont* g_regularFont = nullptr;
ImFont* g_smallFont = nullptr;
std::uint64_t g_contextGeneration = 0;
ImFont* g_boldFont = nullptr;
ImFont* g_displayFonts[std::size(ImGuiLayer::DisplayFontPixels)] = {};
std::unique_ptr<ImVector<ImWchar>> g_displayRanges; // the display faces' letters, kept while they live

// DejaVuSans.ttf -> DejaVuSans-Bold.ttf in the same folder.
std::string BoldPathFor(const std::string& path) {
    const std::size_t dot = path.rfind(".ttf");
    return dot == std::string::npos ? std::string() : path.substr(0, dot) + "-Bold.ttf";
}

// What building the fonts made: the atlas (built, so the UI can measure text at once), whether the
// given font is in it, the label and bold faces, and what to tell the developer (logged on the main
// thread).
struct FontBuild {
    ImFontAtlas* Atlas = nullptr;
    bool Custom = false;
    ImFont* Regular = nullptr;
    ImFont* Small = nullptr;
    ImFont* Label = nullptr;
    ImFont* Bold = nullptr;
    ImFont* Display[std::size(ImGuiLayer::DisplayFontPixels)] = {};
    std::unique_ptr<ImVector<ImWchar>> DisplayRanges;
    std::vector<std::string> Warnings;
};

// Touches no ImGui context: only the atlas it makes, so it may run on a worker thread.
FontBuild BuildFonts(const std::string& fontPath, float fontSizePixels, const std::string& displayText) {
    FontBuild out;
    out.Atlas = new ImFontAtlas();
    ImFontAtlas* fonts = out.Atlas;
    // Only as tall as the glyphs need: the atlas is converted and uploaded (twice) at start.
    fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    std::string why;
    if (LooksLikeFont(fontPath, why)) {
        // ImGui's default face, and the UI's body text at the reference size (the small face below is
        // its twin): drawn one to one, so no subpixel oversampling and whole-pixel advances.
        ImFontConfig regular;
        regular.OversampleH = 1;
        regular.OversampleV = 1;
        regular.PixelSnapH = true;
        out.Regular = fonts->AddFontFromFileTTF(fontPath.c_str(), fontSizePixels, &regular, GlyphRanges);
        out.Custom = out.Regular != nullptr;
        if (!out.Custom) {
            why = "could not be loaded";
        } else {
            ImFontConfig config;
            config.OversampleH = 1; // big glyphs need no subpixel oversampling; keeps the atlas small
            config.OversampleV = 1;
            out.Small = fonts->AddFontFromFileTTF(fontPath.c_str(), ImGuiLayer::SmallFontPixels, &regular,
                                                  GlyphRanges);
            out.Label = fonts->AddFontFromFileTTF(fontPath.c_str(), ImGuiLayer::LabelFontPixels, &config,
                                                  GlyphRanges);
            const std::string boldPath = BoldPathFor(fontPath);
            std::string boldWhy;
            if (!boldPath.empty() && LooksLikeFont(boldPath, boldWhy)) {
                out.Bold = fonts->AddFontFromFileTTF(boldPath.c_str(), ImGuiLayer::BoldFontPixels, &config,
                                                     GlyphRanges);
            } else {
                out.Warnings.push_back(
                    fmt::format("Bold font '{}' {}; bold texts use the regular face", boldPath, boldWhy));
            }
            if (!displayText.empty()) {
                // Only the display text's letters, so the big sizes cost next to nothing to bake.
                out.DisplayRanges = std::make_unique<ImVector<ImWchar>>();
                ImFontGlyphRangesBuilder letters;
                letters.AddText(displayText.c_str());
                letters.BuildRanges(out.DisplayRanges.get());
                for (std::size_t i = 0; i < std::size(ImGuiLayer::DisplayFontPixels); ++i) {
                    out.Display[i] = fonts->AddFontFromFileTTF(
                        fontPath.c_str(), ImGuiLayer::DisplayFontPixels[i], &config, out.DisplayRanges->Data);
                }
            }
        }
    }
    if (!out.Custom) {
        out.Warnings.push_back(
            fmt::format("Font '{}' {}; using the built-in font (Latin only)", fontPath, why));
        ImFontConfig config;
        config.SizePixels = std::max(13.0f, fontSizePixels);
        fonts->AddFontDefault(&config);
    }
    fonts->Build();
    // The renderers upload the atlas as RGBA; the atlas keeps the copy, so the main thread never
    // converts it (a 1024x1024 atlas takes several milliseconds).
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    return out;
}

// Fonts being built on a worker while the backend opens.
struct FontJob {
    std::string Path;
    float Size = 0;
    std::string DisplayText;
    FontBuild Result;
    std::thread Worker;
    ~FontJob() {
        if (Worker.joinable()) {
            Worker.join();
        }
        delete Result.Atlas; // never taken
    }
};
std::unique_ptr<FontJob> g_fontJob;

FontBuild TakeFonts(const std::string& fontPath, float fontSizePixels, const std::string& displayText) {
    if (g_fontJob) {
        std::unique_ptr<FontJob> job = std::move(g_fontJob);
        job->Worker.join();
        if (job->Path == fontPath && job->Size == fontSizePixels && job->DisplayText == displayText) {
            FontBuild out = std::move(job->Result);
            job->Result.Atlas = nullptr;
            return out;
        }
    }
    return BuildFonts(fontPath, fontSizePixels, displayText);
}

} // namespace

ImGuiLayer::ImGuiLayer(const std::string& fontPath, float fontSizePixels, const std::string& displayText) {
    IMGUI_CHECKVERSION();
    // The atlas first: the context shares it (and a worker may still be building it until then).
    FontBuild pending = TakeFonts(fontPath, fontSizePixels, displayText);
    _context = ImGui::CreateContext(pending.Atlas);
    ++g_contextGeneration;
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "idle-warden";
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    ImGui::StyleColorsDark();

    io.KeyMap[ImGuiKey_Tab] = ImGuiKeyIndex(Key::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = ImGuiKeyIndex(Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = ImGuiKeyIndex(Key::Right);
    io.KeyMap[ImGuiKey_UpArrow] = ImGuiKeyIndex(Key::Up);
    io.KeyMap[ImGuiKey_DownArrow] = ImGuiKeyIndex(Key::Down);
    io.KeyMap[ImGuiKey_PageUp] = ImGuiKeyIndex(Key::PageUp);
    io.KeyMap[ImGuiKey_PageDown] = ImGuiKeyIndex(Key::PageDown);
    io.KeyMap[ImGuiKey_Home] = ImGuiKeyIndex(Key::Home);
    io.KeyMap[ImGuiKey_End] = ImGuiKeyIndex(Key::End);
    io.KeyMap[ImGuiKey_Insert] = ImGuiKeyIndex(Key::Insert);
    io.KeyMap[ImGuiKey_Delete] = ImGuiKeyIndex(Key::Delete);
    io.KeyMap[ImGuiKey_Backspace] = ImGuiKeyIndex(Key::Backspace);
    io.KeyMap[ImGuiKey_Space] = ImGuiKeyIndex(Key::Space);
    io.KeyMap[ImGuiKey_Enter] = ImGuiKeyIndex(Key::Enter);
    io.KeyMap[ImGuiKey_Escape] = ImGuiKeyIndex(Key::Escape);
    io.KeyMap[ImGuiKey_KeyPadEnter] = ImGuiKeyIndex(Key::KeypadEnter);
    io.KeyMap[ImGuiKey_A] = ImGuiKeyIndex(Key::A);
    io.KeyMap[ImGuiKey_C] = ImGuiKeyIndex(Key::C);
    io.KeyMap[ImGuiKey_V] = ImGuiKeyIndex(Key::V);
    io.KeyMap[ImGuiKey_X] = ImGuiKeyIndex(Key::X);
    io.KeyMap[ImGuiKey_Y] = ImGuiKeyIndex(Key::Y);
    io.KeyMap[ImGuiKey_Z] = ImGuiKeyIndex(Key::Z);

    FontBuild& fonts = pending;
    for (const std::string& warning : fonts.Warnings) {
        Log::Warning("{}", warning);
    }
    _atlas = fonts.Atlas;
    _customFont = fonts.Custom;
    g_labelFont = fonts.Label;
    g_regularFont = fonts.Label != nullptr ? fonts.Regular : nullptr;
    g_smallFont = fonts.Label != nullptr ? fonts.Small : nullptr;
    g_boldFont = fonts.Bold;
    std::copy(std::begin(fonts.Display), std::end(fonts.Display), std::begin(g_displayFonts));
    g_displayRanges = std::move(fonts.DisplayRanges);
}

void ImGuiLayer::BeginFonts(const std::string& fontPath, float fontSizePixels,
                            const std::string& displayText) {
    g_fontJob.reset(); // one at a time
    auto job = std::make_unique<FontJob>();
    job->Path = fontPath;
    job->Size = fontSizePixels;
    job->DisplayText = displayText;
    FontJob* raw = job.get();
    try {
        job->Worker =
            std::thread([raw] { raw->Result = BuildFonts(raw->Path, raw->Size, raw->DisplayText); });
    } catch (const std::system_error&) {
        return; // no thread to be had: the layer builds them itself
    }
    g_fontJob = std::move(job);
}

void ImGuiLayer::CancelFonts() {
    g_fontJob.reset();
}

ImFont* ImGuiLayer::LabelFont() {
    return g_labelFont;
}
ImFont* ImGuiLayer::RegularFont() {
    return g_regularFont;
}
ImFont* ImGuiLayer::SmallFont() {
    return g_smallFont;
}
ImFont* ImGuiLayer::BoldFont() {
    return g_boldFont;
}

ImFont* ImGuiLayer::DisplayFont(std::string_view text, float pixels) {
    if (pixels < LabelFontPixels * 1.5f) {
        return nullptr;
    }
    // Big text scaled up from the label font blurs: a display face baked near its size, where one
    // holds every letter of it.
    ImFont* nearest = nullptr;
    float nearestRatio = 0;
    for (std::size_t i = 0; i < std::size(DisplayFontPixels); ++i) {
        const float ratio = std::max(pixels, DisplayFontPixels[i]) / std::min(pixels, DisplayFontPixels[i]);
        if (g_displayFonts[i] != nullptr && (nearest == nullptr || ratio < nearestRatio)) {
            nearest = g_displayFonts[i];
            nearestRatio = ratio;
        }
    }
    if (nearest == nullptr) {
        return nullptr;
    }
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        unsigned int codepoint = 0;
        const int length = ImTextCharFromUtf8(&codepoint, at, end);
        if (length <= 0) {
            break;
        }
        at += length;
        if (codepoint > IM_UNICODE_CODEPOINT_MAX ||
            nearest->FindGlyphNoFallback(static_cast<ImWchar>(codepoint)) == nullptr) {
            return nullptr;
        }
    }
    return nearest;
}

bool ImGuiLayer::CoversCodepoint(unsigned codepoint) {
    for (const ImWchar* range = GlyphRanges; range[0] != 0; range += 2) {
        if (codepoint >= range[0] && codepoint <= range[1]) {
            return true;
        }
    }
    return false;
}

std::uint64_t ImGuiLayer::ContextGeneration() {
    return g_contextGeneration;
}

ImGuiLayer::~ImGuiLayer() {
    g_labelFont = nullptr;
    g_regularFont = nullptr;
    g_smallFont = nullptr;
    g_boldFont = nullptr;
    std::fill(std::begin(g_displayFonts), std::end(g_displayFonts), nullptr);
    if (_context != nullptr) {
        if (_inFrame) {
            ImGui::EndFrame();
        }
        ImGui::DestroyContext(_context);
        ++g_contextGeneration;
    }
    delete _atlas; // shared with the context, so it outlives it
    g_displayRanges.reset();
}

void ImGuiLayer::SyncModifiers() {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = io.KeysDown[ImGuiKeyIndex(Key::LeftShift)] || io.KeysDown[ImGuiKeyIndex(Key::RightShift)];
    io.KeyCtrl = io.KeysDown[ImGuiKeyIndex(Key::LeftCtrl)] || io.KeysDown[ImGuiKeyIndex(Key::RightCtrl)];
    io.KeyAlt = io.KeysDown[ImGuiKeyIndex(Key::LeftAlt)] || io.KeysDown[ImGuiKeyIndex(Key::RightAlt)];
    io.KeySuper = io.KeysDown[ImGuiKeyIndex(Key::LeftSuper)] || io.KeysDown[ImGuiKeyIndex(Key::RightSuper)];
}

void ImGuiLayer::Feed(const PlatformEvent& event) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    using T = PlatformEventType;
    switch (event.Type) {
    case T::MouseMove:
        io.MousePos = ImVec2(event.X, event.Y);
        break;
    case T::MouseDown:
    case T::MouseUp:
        io.MousePos = ImVec2(event.X, event.Y);
        if (event.Button >= 0 && event.Button < 3) {
            _held[event.Button] = event.Type == T::MouseDown;
            _pressed[event.Button] = _pressed[event.Button] || _held[event.Button];
        }
        break;
    case T::MouseWheel:
        io.MouseWheelH += event.X;
        io.MouseWheel += event.Y;
        break;
    // A touch drives the UI as the left button does.
    case T::TouchDown:
        io.MousePos = ImVec2(event.X, event.Y);
        _held[0] = true;
        _pressed[0] = true;
        break;
    case T::TouchMove:
        io.MousePos = ImVec2(event.X, event.Y);
        break;
    case T::TouchUp:
        io.MousePos = ImVec2(event.X, event.Y);
        _held[0] = false;
        break;
    case T::KeyDown:
    case T::KeyUp: {
        const int k = ImGuiKeyIndex(event.KeyCode);
        if (k > 0 && k < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) {
            io.KeysDown[k] = event.Type == T::KeyDown;
        }
        SyncModifiers();
        break;
    }
    case T::Text:
        io.AddInputCharactersUTF8(event.Text.c_str());
        break;
    case T::FocusLost:
        std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
        std::fill(std::begin(_held), std::end(_held), false);
        SyncModifiers();
        io.AddFocusEvent(false);
        break;
    case T::FocusGained:
        io.AddFocusEvent(true);
        break;
    default:
        break;
    }
}

void ImGuiLayer::NewFrame(double deltaSeconds, int width, int height) {
    ImGui::SetCurrentContext(_context);
    if (_inFrame) {
        ImGui::EndFrame();
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(std::max(1, width)), float(std::max(1, height)));
    // ImGui refuses a zero step; a paused or first frame still advances a little.
    io.DeltaTime = deltaSeconds > 0 ? float(deltaSeconds) : 1.0f / 60.0f;
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = _held[i] || _pressed[i];
        _pressed[i] = false;
    }
    if (!io.Fonts->IsBuilt()) {
        io.Fonts->Build();
    }
    ImGui::NewFrame();
    _inFrame = true;
}

ImDrawData* ImGuiLayer::Render() {
    ImGui::SetCurrentContext(_context);
    if (!_inFrame) {
        return ImGui::GetDrawData();
    }
    ImGui::Render();
    _inFrame = false;
    ImGuiIO& io = ImGui::GetIO();
    io.MouseWheel = 0;
    io.MouseWheelH = 0;
    return ImGui::GetDrawData();
}

bool ImGuiLayer::IsPointerOverUI() {
    return ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::WantsKeyboard() {
    return ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().WantCaptureKeyboard;
}

} // namespace Engine
