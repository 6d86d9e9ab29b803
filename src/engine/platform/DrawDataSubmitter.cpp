#include "engine/platform/DrawDataSubmitter.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

// The pixel columns (or rows) whose centres lie in [from, to).
int FirstCentre(float from) { return static_cast<int>(std::ceil(from - 0.5f)); }

// SDL's software renderer places a triangle's corners on whole pixels (dropping the fraction) and
// fills the pixels whose centres lie inside; the shortcuts do the same, so their edges land where
// its triangles' would.
ImVec2 Snapped(ImVec2 p) { return {std::trunc(p.x), std::trunc(p.y)}; }

using Span = FillRowSpan;

struct Colour {
    std::uint8_t R, G, B, A;
    static Colour Of(ImU32 c) {
        return {std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF), std::uint8_t((c >> 16) & 0xFF),
                std::uint8_t(c >> 24)};
    }
};

// What one command's triangles are, and how they go to SDL.
class CommandWriter {
public:
    CommandWriter(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& cmd, std::vector<SDL_Rect>& rects,
                  std::vector<ImVec2>& points, std::vector<Span>& spans, DrawDataSubmitter::Counts& counts)
        : _renderer(renderer), _vertices(list.VtxBuffer.Data + cmd.VtxOffset),
          _vertexCount(list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset)),
          _indices(list.IdxBuffer.Data + cmd.IdxOffset), _count(cmd.ElemCount),
          _texture(static_cast<SDL_Texture*>(cmd.GetTexID())), _rects(rects), _points(points), _spans(spans), _counts(counts) {
        const ImFontAtlas* fonts = ImGui::GetIO().Fonts;
        _white = fonts->TexUvWhitePixel;
        _atlas = cmd.TextureId == fonts->TexID;
    }

    void Write(bool software) {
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

    void Blend(SDL_BlendMode mode) {
        if (mode != _blend) {
            SDL_SetRenderDrawBlendMode(_renderer, mode);
            _blend = mode;
        }
    }

    void Triangles(SDL_Texture* texture, unsigned first, unsigned count) {
        if (count < 3) {
            return;
        }
        if (texture == nullptr) {
            Blend(SDL_BLENDMODE_BLEND); // untextured geometry blends by the renderer's mode
        }
        const char* base = reinterpret_cast<const char*>(_vertices);
        SDL_RenderGeometryRaw(_renderer, texture, reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
                              sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
                              sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
                              sizeof(ImDrawVert), _vertexCount, _indices + first, static_cast<int>(count),
                              sizeof(ImDrawIdx));
        _counts.Triangles += count / 3;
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
        while (j + 2 < _count && _indices[j] == hub && _indices[j + 1] == last && V(j + 2).col == colour && Plain(j)) {
            last = _indices[j + 2];
            j += 3;
        }
        return j;
    }

    void SetColour(Colour c) {
        Blend(c.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.R, c.G, c.B, c.A);
    }

    void SendRects() {
        if (!_rects.empty()) {
            SDL_RenderFillRects(_renderer, _rects.data(), static_cast<int>(_rects.size()));
            _counts.Rects += static_cast<std::int64_t>(_rects.size());
        }
    }

    // Adds the span [x0, x1) of row y, merged into the rectangle above when it is the same.
    void AddSpan(int x0, int x1, int y) {
        if (x1 <= x0) {
            return;
        }
        if (!_rects.empty()) {
            SDL_Rect& last = _rects.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y) {
                ++last.h;
                return;
            }
        }
        _rects.push_back({x0, y, x1 - x0, 1});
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
        _rects.clear();
        _rects.push_back({int(minX), int(minY), std::max(1, int(maxX - minX)), std::max(1, int(maxY - minY))});
        return true;
    }

    // A convex fill as the rows of pixels whose centres it covers.
    void FillFan(unsigned i, unsigned end) {
        if (UprightRect(i, end)) {
            SetColour(Colour::Of(V(i).col));
            SendRects();
            ++_counts.Fans;
            return;
        }
        _points.clear();
        _points.push_back(Snapped(V(i).pos));
        _points.push_back(Snapped(V(i + 1).pos));
        for (unsigned j = i; j < end; j += 3) {
            _points.push_back(Snapped(V(j + 2).pos));
        }
        float minY = _points[0].y;
        float maxY = minY;
        for (const ImVec2& p : _points) {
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
        _spans.assign(static_cast<std::size_t>(rows), Span{});
        const std::size_t n = _points.size();
        for (std::size_t k = 0; k < n; ++k) {
            const ImVec2 p = _points[k];
            const ImVec2 q = _points[k + 1 == n ? 0 : k + 1];
            if (p.y == q.y) {
                continue;
            }
            const ImVec2 top = p.y < q.y ? p : q;
            const ImVec2 bottom = p.y < q.y ? q : p;
            const float slope = (bottom.x - top.x) / (bottom.y - top.y);
            for (int y = std::max(FirstCentre(top.y), firstRow), end = std::min(FirstCentre(bottom.y), firstRow + rows);
                 y < end; ++y) {
                const float x = top.x + (float(y) + 0.5f - top.y) * slope;
                Span& span = _spans[static_cast<std::size_t>(y - firstRow)];
                span.Left = std::min(span.Left, x);
                span.Right = std::max(span.Right, x);
            }
        }
        _rects.clear();
        for (int r = 0; r < rows; ++r) {
            const Span& span = _spans[static_cast<std::size_t>(r)];
            if (span.Left <= span.Right) {
                AddSpan(FirstCentre(span.Left), FirstCentre(span.Right), firstRow + r);
            }
        }
        SetColour(Colour::Of(V(i).col));
        SendRects();
        ++_counts.Fans;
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
            const auto across = [rows](const ImDrawVert* v) { return std::trunc(rows ? v->pos.y : v->pos.x); };
            const auto length = [rows](const ImDrawVert* v) { return std::trunc(rows ? v->pos.x : v->pos.y); };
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
            _rects.clear();
            const float from = std::min(in, out);
            const float to = std::max(in, out);
            for (int line = FirstCentre(from), last = FirstCentre(to); line < last; ++line) {
                const float centre = float(line) + 0.5f;
                const float t = (centre - out) / (in - out); // 0 outside, 1 inside
                const auto a = static_cast<std::uint8_t>(std::lround(float(alpha) * std::clamp(t, 0.0f, 1.0f)));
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
                const SDL_Rect r = rows ? SDL_Rect{x0, line, x1 - x0, 1} : SDL_Rect{line, x0, 1, x1 - x0};
                Colour c = Colour::Of(rgb);
                c.A = a;
                SetColour(c);
                SDL_RenderFillRect(_renderer, &r);
                ++_counts.Rects;
            }
            return true;
        };
        if (!along(true) && !along(false)) {
            return false;
        }
        ++_counts.Strips;
        return true;
    }

    SDL_Renderer* _renderer;
    const ImDrawVert* _vertices;
    int _vertexCount;
    const ImDrawIdx* _indices;
    unsigned _count;
    SDL_Texture* _texture;
    std::vector<SDL_Rect>& _rects;
    std::vector<ImVec2>& _points;
    std::vector<Span>& _spans;
    DrawDataSubmitter::Counts& _counts;
    ImVec2 _white;
    bool _atlas = false;
    SDL_BlendMode _blend = SDL_BLENDMODE_INVALID;
};

} // namespace

void DrawDataSubmitter::Submit(SDL_Renderer* renderer, const ImDrawData& data, bool software) {
    _counts = {};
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

    const ImVec2 clipOff = data.DisplayPos;
    const ImVec2 clipScale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) {
                    cmd.UserCallback(list, &cmd);
                }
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
            SDL_RenderSetClipRect(renderer, &clip);
            SubmitCommand(renderer, *list, cmd, software);
        }
    }
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, oldBlend);
    SDL_RenderSetViewport(renderer, &oldViewport);
    SDL_RenderSetClipRect(renderer, clipWas ? &oldClip : nullptr);
}

void DrawDataSubmitter::SubmitCommand(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& cmd,
                                      bool software) {
    CommandWriter(renderer, list, cmd, _rects, _points, _spans, _counts).Write(software);
}

} // namespace Engine
