// Sends Dear ImGui's draw data to an SDL renderer, with shortcuts for axis-aligned rectangles.
//
// Index (grep "\[SECTION\]"):
//   Reading commands   pixel snapping and each command's triangles as ops
//   Submitting         the frame in order, opaque cover, sending

#include "engine/platform/DrawDataSubmitter.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

// [SECTION] Reading commands

namespace {

// The pixel columns (or rows) whose centres lie in [from, to).
int FirstCentre(float from) {
    return static_cast<int>(std::ceil(from - 0.5f));
}

// SDL's software renderer places a triangle's corners on whole pixels (dropping the fraction) and
// fills the pixels whose centres lie inside; the shortcuts do the same, so their edges land where
// its triangles' would.
ImVec2 Snapped(ImVec2 p) {
    return {std::trunc(p.x), std::trunc(p.y)};
}

using Span = FillRowSpan;
using Op = DrawDataSubmitter::Op;

DrawDataSubmitter::Colour ColourOf(ImU32 c) {
    return {std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF), std::uint8_t((c >> 16) & 0xFF),
            std::uint8_t(c >> 24)};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// What one command's triangles are: ops for the submitter to send in order.
class CommandReader {
public:
    CommandReader(const ImDrawList& list, const ImDrawCmd& cmd, const SDL_Rect& clip,
                  DrawDataSubmitter::Scratch& scratch)
        : _vertices(list.VtxBuffer.Data + cmd.VtxOffset),
          _vertexCount(list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset)),
          _indices(list.IdxBuffer.Data + cmd.IdxOffset), _count(cmd.ElemCount),
          _texture(static_cast<SDL_Texture*>(cmd.GetTexID())), _clip(clip), _s(scratch) {
        const ImFontAtlas* fonts = ImGui::GetIO().Fonts;
        _white = fonts->TexUvWhitePixel;
        _atlas = cmd.TextureId == fonts->TexID;
    }

    void Read(bool software) {
        if (!_atlas) {
            Triangles(_texture, 0, _count); // a picture: the world's tiles, images
            return;
        }
        unsigned start = 0;
        unsigned i = 0;
        while (i + 2 < _count) {
            if (software) {
                if (const unsigned end = FanEnd(i); end > i) {
                    Flush(start, i);
                    FillFan(i, end);
                    start = i = end;
                    continue;
                }
                if (i + 5 < _count && Strip(i)) {
                    Flush(start, i);
                    start = i = i + 6;
                    continue;
                }
            }
            i += 3;
        }
        Flush(start, _count);
    }

private:
    const ImDrawVert& V(unsigned index) const { return _vertices[_indices[index]]; }

    bool Plain(unsigned i) const {
        for (unsigned k = 0; k < 3; ++k) {
            const ImVec2 uv = V(i + k).uv;
            if (uv.x != _white.x || uv.y != _white.y) {
                return false;
            }
        }
        return true;
    }

    void Triangles(SDL_Texture* texture, unsigned first, unsigned count) {
        if (count < 3) {
            return;
        }
        Op op;
        op.Clip = _clip;
        op.Texture = texture;
        op.Vertices = _vertices;
        op.VertexCount = _vertexCount;
        op.Indices = _indices + first;
        op.IndexCount = static_cast<int>(count);
        _s.Ops.push_back(op);
    }

    // Rectangles of one colour: those added to the pool since `first`.
    void Rects(DrawDataSubmitter::Colour colour, std::size_t first) {
        if (_s.Rects.size() == first) {
            return;
        }
        Op op;
        op.Clip = _clip;
        op.Fill = true;
        op.Paint = colour;
        op.FirstRect = first;
        op.RectCount = _s.Rects.size() - first;
        _s.Ops.push_back(op);
    }

    // Sends [from, to) in runs: plain triangles untextured, glyphs with the atlas.
    void Flush(unsigned from, unsigned to) {
        unsigned start = from;
        bool plain = from < to && Plain(from);
        for (unsigned i = from + 3; i < to; i += 3) {
            const bool p = Plain(i);
            if (p != plain) {
                Triangles(plain ? nullptr : _texture, start, i - start);
                start = i;
                plain = p;
            }
        }
        if (start < to) {
            Triangles(plain ? nullptr : _texture, start, to - start);
        }
    }

    // The end of the fan of one colour that starts at triangle i (i itself when there is none):
    // triangles sharing their first corner, each starting where the last one ended.
    unsigned FanEnd(unsigned i) const {
        const ImU32 colour = V(i).col;
        if (!Plain(i) || V(i + 1).col != colour || V(i + 2).col != colour) {
            return i;
        }
        const ImDrawIdx hub = _indices[i];
        ImDrawIdx last = _indices[i + 2];
        unsigned j = i + 3;
        while (j + 2 < _count && _indices[j] == hub && _indices[j + 1] == last && V(j + 2).col == colour &&
               Plain(j)) {
            last = _indices[j + 2];
            j += 3;
        }
        return j;
    }

    // Adds the span [x0, x1) of row y, merged into the rectangle above when it is the same.
    void AddSpan(int x0, int x1, int y, std::size_t first) {
        if (x1 <= x0) {
            return;
        }
        if (_s.Rects.size() > first) {
            SDL_Rect& last = _s.Rects.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y) {
                ++last.h;
                return;
            }
        }
        _s.Rects.push_back({x0, y, x1 - x0, 1});
    }

    // An upright rectangle in two triangles, as SDL fills one: corner and size each cut to whole
    // pixels, at least one pixel wide and high.
    bool UprightRect(unsigned i, unsigned end) {
        if (end - i != 6) {
            return false;
        }
        const ImVec2 p[4] = {V(i).pos, V(i + 1).pos, V(i + 2).pos, V(i + 5).pos};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const ImVec2& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        for (const ImVec2& q : p) {
            if ((q.x != minX && q.x != maxX) || (q.y != minY && q.y != maxY)) {
                return false;
            }
        }
        // Two corners on each side, diagonally opposite ones different.
        if (p[0].x == p[2].x || p[0].y == p[2].y) {
            return false;
        }
        _s.Rects.push_back(
            {int(minX), int(minY), std::max(1, int(maxX - minX)), std::max(1, int(maxY - minY))});
        return true;
    }

    // A convex fill as the rows of pixels whose centres it covers.
    void FillFan(unsigned i, unsigned end) {
        const std::size_t first = _s.Rects.size();
        if (UprightRect(i, end)) {
            Rects(ColourOf(V(i).col), first);
            ++_s.Tally.Fans;
            return;
        }
        std::vector<ImVec2>& points = _s.Points;
        points.clear();
        points.push_back(Snapped(V(i).pos));
        points.push_back(Snapped(V(i + 1).pos));
        for (unsigned j = i; j < end; j += 3) {
            points.push_back(Snapped(V(j + 2).pos));
        }
        float minY = points[0].y;
        float maxY = minY;
        for (const ImVec2& p : points) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const int firstRow = FirstCentre(minY);
        const int rows = FirstCentre(maxY) - firstRow;
        if (rows <= 0) {
            return;
        }
        // Each edge writes where it crosses the centres of the rows it spans: a convex outline
        // crosses each row twice, so every edge is walked once.
        std::vector<Span>& spans = _s.Spans;
        spans.assign(static_cast<std::size_t>(rows), Span{});
        const std::size_t n = points.size();
        for (std::size_t k = 0; k < n; ++k) {
            const ImVec2 p = points[k];
            const ImVec2 q = points[k + 1 == n ? 0 : k + 1];
            if (p.y == q.y) {
                continue;
            }
            const ImVec2 top = p.y < q.y ? p : q;
            const ImVec2 bottom = p.y < q.y ? q : p;
            const float slope = (bottom.x - top.x) / (bottom.y - top.y);
            for (int y = std::max(FirstCentre(top.y), firstRow),
                     last = std::min(FirstCentre(bottom.y), firstRow + rows);
                 y < last; ++y) {
                const float x = top.x + (float(y) + 0.5f - top.y) * slope;
                Span& span = spans[static_cast<std::size_t>(y - firstRow)];
                span.Left = std::min(span.Left, x);
                span.Right = std::max(span.Right, x);
            }
        }
        for (int r = 0; r < rows; ++r) {
            const Span& span = spans[static_cast<std::size_t>(r)];
            if (span.Left <= span.Right) {
                AddSpan(FirstCentre(span.Left), FirstCentre(span.Right), firstRow + r, first);
            }
        }
        Rects(ColourOf(V(i).col), first);
        ++_s.Tally.Fans;
    }

    // Two triangles i and i+3 that make ImGui's one-pixel fringe along a straight edge: four corners
    // of one colour, two at its alpha (inside) and two clear (outside), lying along a row or a column.
    // Sent as one strip per row (or column) with the alpha at the pixel centres.
    bool Strip(unsigned i) {
        if (!Plain(i) || !Plain(i + 3)) {
            return false;
        }
        ImDrawIdx corners[4];
        int found = 0;
        for (unsigned k = 0; k < 6; ++k) {
            const ImDrawIdx index = _indices[i + k];
            if (std::find(corners, corners + found, index) == corners + found) {
                if (found == 4) {
                    return false;
                }
                corners[found++] = index;
            }
        }
        if (found != 4) {
            return false;
        }
        const ImDrawVert* inside[2];
        const ImDrawVert* outside[2];
        int ins = 0;
        int outs = 0;
        const ImU32 rgb = _vertices[corners[0]].col & 0x00FFFFFFu;
        ImU32 alpha = 0;
        for (ImDrawIdx index : corners) {
            const ImDrawVert& v = _vertices[index];
            if ((v.col & 0x00FFFFFFu) != rgb) {
                return false;
            }
            const ImU32 a = v.col >> 24;
            if (a == 0) {
                if (outs == 2) {
                    return false;
                }
                outside[outs++] = &v;
            } else {
                if (ins == 2 || (alpha != 0 && a != alpha)) {
                    return false;
                }
                alpha = a;
                inside[ins++] = &v;
            }
        }
        if (ins != 2 || outs != 2) {
            return false;
        }
        constexpr float Level = 0.25f; // pixels an edge may lean and still count as straight
        const auto along = [&](bool rows) {
            const auto across = [rows](const ImDrawVert* v) {
                return std::trunc(rows ? v->pos.y : v->pos.x);
            };
            const auto length = [rows](const ImDrawVert* v) {
                return std::trunc(rows ? v->pos.x : v->pos.y);
            };
            if (std::abs(across(inside[0]) - across(inside[1])) > Level ||
                std::abs(across(outside[0]) - across(outside[1])) > Level) {
                return false;
            }
            const float in = 0.5f * (across(inside[0]) + across(inside[1]));
            const float out = 0.5f * (across(outside[0]) + across(outside[1]));
            if (std::abs(in - out) > 1.5f || std::abs(in - out) < 0.25f) {
                return false;
            }
            // Each inside corner with the outside one at the same end.
            const ImDrawVert* inLow = length(inside[0]) <= length(inside[1]) ? inside[0] : inside[1];
            const ImDrawVert* inHigh = inLow == inside[0] ? inside[1] : inside[0];
            const ImDrawVert* outLow = length(outside[0]) <= length(outside[1]) ? outside[0] : outside[1];
            const ImDrawVert* outHigh = outLow == outside[0] ? outside[1] : outside[0];
            const float from = std::min(in, out);
            const float to = std::max(in, out);
            for (int line = FirstCentre(from), last = FirstCentre(to); line < last; ++line) {
                const float centre = float(line) + 0.5f;
                const float t = (centre - out) / (in - out); // 0 outside, 1 inside
                const auto a =
                    static_cast<std::uint8_t>(std::lround(float(alpha) * std::clamp(t, 0.0f, 1.0f)));
                if (a == 0) {
                    continue;
                }
                const float low = length(outLow) + (length(inLow) - length(outLow)) * t;
                const float high = length(outHigh) + (length(inHigh) - length(outHigh)) * t;
                const int x0 = FirstCentre(low);
                const int x1 = FirstCentre(high);
                if (x1 <= x0) {
                    continue;
                }
                const std::size_t first = _s.Rects.size();
                _s.Rects.push_back(rows ? SDL_Rect{x0, line, x1 - x0, 1} : SDL_Rect{line, x0, 1, x1 - x0});
                DrawDataSubmitter::Colour c = ColourOf(rgb);
                c.A = a;
                Rects(c, first);
            }
            return true;
        };
        if (!along(true) && !along(false)) {
            return false;
        }
        ++_s.Tally.Strips;
        return true;
    }

    const ImDrawVert* _vertices;
    int _vertexCount;
    const ImDrawIdx* _indices;
    unsigned _count;
    SDL_Texture* _texture;
    SDL_Rect _clip;
    DrawDataSubmitter::Scratch& _s;
    ImVec2 _white;
    bool _atlas = false;
};

} // namespace

// [SECTION] Submitting

void DrawDataSubmitter::Submit(SDL_Renderer* renderer, const ImDrawData& data, bool software) {
    _s.Tally = {};
    const int fbWidth = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
    const int fbHeight = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    if (renderer == nullptr || fbWidth <= 0 || fbHeight <= 0) {
        return;
    }
    const bool clipWas = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect oldViewport;
    SDL_Rect oldClip;
    SDL_RenderGetViewport(renderer, &oldViewport);
    SDL_RenderGetClipRect(renderer, &oldClip);
    SDL_BlendMode oldBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &oldBlend);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    _blend = SDL_BLENDMODE_INVALID;
    _clipSet = false;

    const ImVec2 clipOff = data.DisplayPos;
    const ImVec2 clipScale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        _s.Ops.clear();
        _s.Rects.clear();
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) {
                Send(renderer); // what came before it, then the callback
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) {
                    cmd.UserCallback(list, &cmd);
                }
                _blend = SDL_BLENDMODE_INVALID; // the callback may have changed either
                _clipSet = false;
                continue;
            }
            const float x0 = std::max(0.0f, (cmd.ClipRect.x - clipOff.x) * clipScale.x);
            const float y0 = std::max(0.0f, (cmd.ClipRect.y - clipOff.y) * clipScale.y);
            const float x1 = std::min(float(fbWidth), (cmd.ClipRect.z - clipOff.x) * clipScale.x);
            const float y1 = std::min(float(fbHeight), (cmd.ClipRect.w - clipOff.y) * clipScale.y);
            if (x1 <= x0 || y1 <= y0 || cmd.ElemCount == 0) {
                continue;
            }
            const SDL_Rect clip{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
            CommandReader(*list, cmd, clip, _s).Read(software);
        }
        if (software) {
            HideUnderOpaque();
        }
        Send(renderer);
    }
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, oldBlend);
    SDL_RenderSetViewport(renderer, &oldViewport);
    SDL_RenderSetClipRect(renderer, clipWas ? &oldClip : nullptr);
}

void DrawDataSubmitter::HideUnderOpaque() {
    // A translucent fill costs a software renderer several times an opaque one per pixel, and a
    // panel's soft shadow lies mostly under the panel drawn next. What an opaque fill a few ops later
    // covers (inside its clip) is painted over whatever came between, so it is left out.
    constexpr std::size_t LookAhead = 48; // ops: a shadow's layers and their edges come between
    constexpr int LargeArea = 256;        // pixels; smaller covers are not worth the cuts
    std::vector<SDL_Rect>& rects = _s.Rects;
    std::vector<SDL_Rect>& covers = _s.Covers;
    covers.clear();
    bool any = false;
    for (Op& op : _s.Ops) {
        op.FirstCover = covers.size();
        if (op.Fill && op.Paint.A == 255) {
            for (std::size_t k = 0; k < op.RectCount; ++k) {
                const SDL_Rect cover = Intersection(rects[op.FirstRect + k], op.Clip);
                if (cover.w * cover.h >= LargeArea) {
                    covers.push_back(cover);
                }
            }
        }
        op.CoverCount = covers.size() - op.FirstCover;
        any = any || op.CoverCount > 0;
    }
    if (!any) {
        return;
    }
    std::vector<SDL_Rect>& pieces = _s.Pieces;
    for (std::size_t i = 0; i < _s.Ops.size(); ++i) {
        Op& op = _s.Ops[i];
        if (!op.Fill || op.Paint.A == 255 || op.RectCount == 0) {
            continue;
        }
        for (std::size_t j = i + 1; j < _s.Ops.size() && j <= i + LookAhead; ++j) {
            const Op& over = _s.Ops[j];
            for (std::size_t k = 0; k < over.CoverCount; ++k) {
                const SDL_Rect cover = covers[over.FirstCover + k];
                pieces.clear();
                bool cut = false;
                for (std::size_t m = 0; m < op.RectCount; ++m) {
                    const SDL_Rect r = rects[op.FirstRect + m];
                    if (!Overlap(r, cover)) {
                        pieces.push_back(r);
                        continue;
                    }
                    cut = true;
                    const int top = std::max(r.y, cover.y);
                    const int bottom = std::min(r.y + r.h, cover.y + cover.h);
                    if (top > r.y) {
                        pieces.push_back({r.x, r.y, r.w, top - r.y});
                    }
                    if (bottom < r.y + r.h) {
                        pieces.push_back({r.x, bottom, r.w, r.y + r.h - bottom});
                    }
                    if (cover.x > r.x) {
                        pieces.push_back({r.x, top, cover.x - r.x, bottom - top});
                    }
                    if (cover.x + cover.w < r.x + r.w) {
                        pieces.push_back(
                            {cover.x + cover.w, top, r.x + r.w - cover.x - cover.w, bottom - top});
                    }
                }
                if (cut) {
                    // The pieces go to the pool's end; the op's old rectangles are left unused.
                    op.FirstRect = rects.size();
                    op.RectCount = pieces.size();
                    rects.insert(rects.end(), pieces.begin(), pieces.end());
                    ++_s.Tally.Hidden;
                }
            }
        }
    }
}

void DrawDataSubmitter::Send(SDL_Renderer* renderer) {
    const auto clip = [&](const SDL_Rect& r) {
        if (!_clipSet || r.x != _clip.x || r.y != _clip.y || r.w != _clip.w || r.h != _clip.h) {
            SDL_RenderSetClipRect(renderer, &r);
            _clip = r;
            _clipSet = true;
        }
    };
    const auto blend = [&](SDL_BlendMode mode) {
        if (mode != _blend) {
            SDL_SetRenderDrawBlendMode(renderer, mode);
            _blend = mode;
        }
    };
    for (const Op& op : _s.Ops) {
        clip(op.Clip);
        if (op.Fill) {
            if (op.RectCount == 0) {
                continue;
            }
            blend(op.Paint.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, op.Paint.R, op.Paint.G, op.Paint.B, op.Paint.A);
            SDL_RenderFillRects(renderer, _s.Rects.data() + op.FirstRect, static_cast<int>(op.RectCount));
            _s.Tally.Rects += static_cast<std::int64_t>(op.RectCount);
            continue;
        }
        if (op.Texture == nullptr) {
            blend(SDL_BLENDMODE_BLEND); // untextured geometry blends by the renderer's mode
        }
        const char* base = reinterpret_cast<const char*>(op.Vertices);
        SDL_RenderGeometryRaw(
            renderer, op.Texture, reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
            sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
            sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
            sizeof(ImDrawVert), op.VertexCount, op.Indices, op.IndexCount, sizeof(ImDrawIdx));
        _s.Tally.Triangles += op.IndexCount / 3;
    }
    _s.Ops.clear();
    _s.Rects.clear();
}

} // namespace Engine
