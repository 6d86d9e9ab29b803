#pragma once
// Hands a Dear ImGui frame to an SDL renderer, as ImGui's SDL backend does, but shaped for SDL's
// software renderer, which fills a rectangle many times quicker than it rasterises a triangle, and
// an opaque one many times quicker than a translucent one:
//  - plain-colour triangles (those that sample only the font atlas's white pixel) go untextured;
//  - with the software renderer, a plain convex fill of one colour (a triangle fan: panels, rounded
//    buttons, discs, shapes of the world) goes as row spans merged into rectangles, and a straight
//    antialiased edge (the one-pixel fringe ImGui puts around a fill, along a row or a column) as a
//    strip of one colour per row or column, with the alpha the fringe has at the pixel centres;
//  - and the part of a translucent fill that an opaque fill a few steps later in the same list
//    paints over (a panel over its own soft shadow) is left out.
// Everything else (glyphs, pictures, curved fringes, outlines) goes as ImGui draws it. The picture
// is the same as ImGui's backend draws, to within a fraction of a pixel at the ends of a fringe.
// Does not support: user callbacks other than ImGui's reset marker (they are called as they are),
// framebuffer scales other than the draw data's own.

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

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
        std::int64_t Hidden = 0;    // translucent fills cut where an opaque one covers them
    };
    struct Colour {
        std::uint8_t R, G, B, A;
    };
    // One step of a list, in order: triangles as ImGui made them, or rectangles of one colour.
    struct Op {
        SDL_Rect Clip{};
        bool Fill = false;
        SDL_Texture* Texture = nullptr; // triangles: nullptr draws them untextured
        const ImDrawVert* Vertices = nullptr;
        int VertexCount = 0;
        const ImDrawIdx* Indices = nullptr;
        int IndexCount = 0;
        Colour Paint{};            // rectangles
        std::size_t FirstRect = 0; // into the scratch pool
        std::size_t RectCount = 0;
        std::size_t FirstCover = 0; // an opaque fill's large rectangles, into Scratch::Covers
        std::size_t CoverCount = 0;
    };
    // Reused from list to list.
    struct Scratch {
        std::vector<Op> Ops;
        std::vector<SDL_Rect> Rects;
        std::vector<SDL_Rect> Pieces;
        std::vector<SDL_Rect> Covers;
        std::vector<ImVec2> Points;
        std::vector<FillRowSpan> Spans;
        Counts Tally;
    };

    // Draws the frame's lists over what the renderer's target holds. `software`: the renderer is
    // SDL's software one (fills become rectangles); otherwise only the untextured plain triangles.
    void Submit(SDL_Renderer* renderer, const ImDrawData& data, bool software);
    const Counts& LastCounts() const { return _s.Tally; }

private:
    void HideUnderOpaque();
    void Send(SDL_Renderer* renderer);

    Scratch _s;
    SDL_BlendMode _blend = SDL_BLENDMODE_INVALID;
    SDL_Rect _clip{};
    bool _clipSet = false;
};

} // namespace Engine
