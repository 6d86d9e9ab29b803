// The software renderer's shortcuts draw the picture ImGui's own SDL backend draws.
#include "engine/platform/DrawDataSubmitter.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Draws the same shapes twice into a small in-memory picture, once with ImGui's SDL backend and
// once with DrawDataSubmitter, and compares the two pixel by pixel. The fixture owns the surface,
// renderer and ImGui context; Render produces one frame as a packed pixel list, and Compare
// reduces two such lists to a count and a maximum. The test also reads the submitter's counters,
// so a picture that matches without using the shortcuts still fails.
constexpr int Width = 256;
constexpr int Height = 192;

// An ImGui context with its font texture on a software renderer that draws into a plain surface.
class SoftwarePicture : public ::testing::Test {
protected:
    // Each step needs the one before it: the renderer draws into the surface, and the ImGui
    // backend creates its texture on the renderer.
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(Width, Height);
        // Keeps ImGui from loading or saving window settings on disk, which could carry state
        // between runs.
        io.IniFilename = nullptr;
        ImGui_ImplSDLRenderer_Init(renderer);
        // Render calls ImGui::NewFrame without the backend's own NewFrame, so the font texture has
        // to exist by now.
        ImGui_ImplSDLRenderer_CreateDeviceObjects();
    }
    // GoogleTest calls this even when an ASSERT in SetUp failed, hence the null checks. Release
    // runs in reverse order, because the backend's texture belongs to the renderer and the
    // renderer still points at the surface.
    void TearDown() override {
        if (context != nullptr) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui::DestroyContext(context);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }

    // The shapes drawn into one frame's background list, then rendered by ImGui's backend or ours.
    std::vector<Uint32> Render(const std::function<void(ImDrawList&)>& shapes, bool ours) {
        ImGui::NewFrame();
        shapes(*ImGui::GetBackgroundDrawList());
        ImGui::Render();
        // Both paths start from the same opaque background, so translucent fills blend over equal
        // pixels.
        SDL_SetRenderDrawColor(renderer, 180, 170, 150, 255);
        SDL_RenderClear(renderer);
        if (ours) {
            submitter.Submit(renderer, *ImGui::GetDrawData(), true);
        } else {
            ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        }
        // SDL may batch draw commands; without the flush the surface could still lack part of the
        // frame.
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        std::vector<Uint32> out;
        for (int y = 0; y < Height; ++y) {
            // The pitch is in bytes and may include padding, so dividing by 4 gives the row step
            // in pixels. Copying Width pixels per row leaves the padding out.
            out.insert(out.end(), pixels + y * (surface->pitch / 4),
                       pixels + y * (surface->pitch / 4) + Width);
        }
        return out;
    }

    struct Difference {
        int Changed = 0; // pixels that differ by more than a shade
        int Largest = 0; // the largest difference of one channel
    };
    // Both lists must have the same length, as b is indexed up to a's size.
    static Difference Compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        Difference d;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int most = 0;
            // These shifts pick blue, green and red from ARGB8888; alpha is left out of the
            // comparison.
            for (int shift : {0, 8, 16}) {
                most = std::max(most, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
            }
            // A pixel whose worst channel is off by 8 does not count, one off by 9 does.
            d.Changed += most > 8 ? 1 : 0;
            d.Largest = std::max(d.Largest, most);
        }
        return d;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ImGuiContext* context = nullptr;
    Engine::DrawDataSubmitter submitter;
};

TEST_F(SoftwarePicture, FillsAndEdgesMatchImGuisBackend) {
    // The three numbers are lower bounds, so a submitter that finds more shortcuts still passes.
    struct Case {
        const char* Name;
        std::function<void(ImDrawList&)> Shapes;
        int Fans;   // at least this many fills go as rectangles
        int Strips; // and this many straight edges
        int Hidden; // and this many translucent fills cut under opaque ones
    };
    const ImU32 dark = IM_COL32(61, 65, 80, 255);
    const Case cases[] = {
        {"rounded panel with a soft shadow",
         [&](ImDrawList& l) {
             // Widest layer first: i = 3 spans (11, 14) to (209, 93) with radius 21. The opaque
             // panel drawn afterwards lies within all three layers, which is why three hidden
             // fills are expected.
             for (int i = 3; i >= 1; --i) {
                 l.AddRectFilled(ImVec2(20.f - 3 * i, 20.f - 3 * i + 3),
                                 ImVec2(200.f + 3 * i, 80.f + 3 * i + 4), IM_COL32(0, 0, 0, 18),
                                 12.0f + 3 * i);
             }
             l.AddRectFilled(ImVec2(20, 20), ImVec2(200, 80), dark, 12.0f);
         },
         4, 16, 3},
        {"rectangles on fractional pixels",
         [&](ImDrawList& l) {
             l.AddRectFilled(ImVec2(10.3f, 10.7f), ImVec2(100.6f, 50.2f), IM_COL32(94, 158, 74, 255));
             // The translucent rectangle lies over the opaque one, not under it, so no hidden fill
             // is demanded here.
             l.AddRectFilled(ImVec2(60.5f, 30.5f), ImVec2(160.5f, 120.5f), IM_COL32(242, 194, 48, 160));
         },
         2, 0, 0},
        {"discs and a turned polygon",
         [&](ImDrawList& l) {
             l.AddCircleFilled(ImVec2(60, 60), 30.0f, IM_COL32(240, 138, 36, 255));
             l.AddCircleFilled(ImVec2(150, 100), 6.5f, IM_COL32(231, 190, 148, 255), 8);
             const ImVec2 quad[] = {{120, 20}, {220, 50}, {200, 130}, {100, 100}};
             l.AddConvexPolyFilled(quad, 4, IM_COL32(46, 74, 125, 200));
         },
         3, 0, 0},
        {"pills and a ringed coin on fractional pixels",
         [&](ImDrawList& l) {
             // Five fills are expected from the three rounded rectangles and the two discs; the
             // ring from AddCircle is an outline, not a fill.
             l.AddRectFilled(ImVec2(15.4f, 12.6f), ImVec2(230.7f, 64.2f), dark, 26.0f);
             l.AddRectFilled(ImVec2(30.2f, 70.3f), ImVec2(200.9f, 98.8f), dark, 14.0f);
             l.AddCircleFilled(ImVec2(40.3f, 38.6f), 17.2f, IM_COL32(242, 194, 48, 255));
             l.AddCircle(ImVec2(40.3f, 38.6f), 17.2f, IM_COL32(43, 45, 54, 255), 0, 1.5f);
             l.AddCircleFilled(ImVec2(40.3f, 38.6f), 11.0f, IM_COL32(224, 160, 48, 255));
             l.AddRectFilled(ImVec2(20.5f, 120.5f), ImVec2(240.5f, 180.5f), IM_COL32(255, 255, 255, 255),
                             10.0f, ImDrawFlags_RoundCornersTop);
         },
         5, 8, 0},
        {"text and outlines",
         [&](ImDrawList& l) {
             // No shortcut is demanded for strokes and glyphs; this case checks the picture alone.
             l.AddRect(ImVec2(30, 30), ImVec2(180, 150), IM_COL32(242, 194, 48, 255), 8.0f, 0, 3.0f);
             l.AddText(ImVec2(40, 60), IM_COL32(43, 45, 54, 255), "Idle Warden 12:30");
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Uint32> theirs = Render(c.Shapes, false);
        const std::vector<Uint32> ours = Render(c.Shapes, true);
        const Difference d = Compare(theirs, ours);
        // Rasterising the same outline another way may move an edge pixel's shade a little, never
        // open a hole or shift a fill.
        EXPECT_LE(d.Changed, 8) << c.Name;
        EXPECT_LE(d.Largest, 64) << c.Name;
        // LastCounts is read after the second Render, the one that goes through the submitter.
        EXPECT_GE(submitter.LastCounts().Fans, c.Fans) << c.Name;
        EXPECT_GE(submitter.LastCounts().Strips, c.Strips) << c.Name;
        EXPECT_GE(submitter.LastCounts().Hidden, c.Hidden) << c.Name;
    }
}

} // namespace
