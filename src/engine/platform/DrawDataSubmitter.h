#pragma once
// Hands a Dear ImGui frame to an SDL renderer, as ImGui's SDL backend does, but shaped for SDL's
// software renderer, which fills a rectangle many times quicker than it rasterises a triangle:
//  - plain-colour triangles (those that sample only the font atlas's white pixel) go untextured;
//  - with the software renderer, a plain convex fill of one colour (a triangle fan: panels, rounded
//    buttons, discs, shapes of the world) goes as row spans merged into rectangles, and a straight
//    antialiased edge (the one-pixel fringe ImGui puts around a fill, along a row or a column) as a
//    strip of one colour per row or column, with the alpha the fringe has at the pixel centres.
// Everything else (glyphs, pictures, curved fringes, outlines) goes as ImGui draws it. The picture
// is the same as ImGui's backend draws, to within a fraction of a pixel at the ends of a fringe.
// Does not support: user callbacks other than ImGui's reset marker (they are called as they are),
// framebuffer scales other than the draw data's own.

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;
struct ImDrawData;
struct ImDrawList;
struct ImDrawCmd;
struct ImVec2;

namespace Engine {

// Where a fill crosses one row of pixels (the submitter's scratch).
struct FillRowSpan {
    float Left = 1e30f;
    float Right = -1e30f;
};

class DrawDataSubmitter {
public:
    // What the last Submit sent to SDL, for benchmarks.
    struct Counts {
        std::int64_t Triangles = 0; // sent as triangles
        std::int64_t Fans = 0;      // convex fills sent as rectangles
        std::int64_t Strips = 0;    // straight fringes sent as rectangles
        std::int64_t Rects = 0;     // rectangles sent for both
    };

    // Draws the frame's lists over what the renderer's target holds. `software`: the renderer is
    // SDL's software one (fills become rectangles); otherwise only the untextured plain triangles.
    void Submit(SDL_Renderer* renderer, const ImDrawData& data, bool software);
    const Counts& LastCounts() const { return _counts; }

private:
    void SubmitCommand(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& cmd, bool software);

    std::vector<SDL_Rect> _rects; // reused
    std::vector<ImVec2> _points;  // reused
    std::vector<FillRowSpan> _spans; // reused
    Counts _counts;
};

} // namespace Engine
