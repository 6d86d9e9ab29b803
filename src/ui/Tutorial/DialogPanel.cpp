#include "ui/Tutorial/DialogPanel.h"

#include "engine/time/Time.h"
#include "ui/Style/TextDraw.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/RichText.h"

#include <cfloat>
#include <cmath>
#include <imgui.h>
#include <utility>
#include <vector>

namespace Game::UI::Tutorial {

namespace {
constexpr float PortraitSize = 80; // layout units
constexpr float TextLeft = 128;    // layout units from the panel's left edge
constexpr float TextRight = 34;    // layout units kept free at the right (the continue mark)
constexpr std::uint32_t Ink = 0x2B2D36;
constexpr std::uint32_t Skin = 0xF0C8A0;
constexpr std::uint32_t CapBlue = 0x3D4F7A;
constexpr std::uint32_t Badge = 0xF2C230;

// The warden's face in a round frame.
void DrawPortrait(ImDrawList* list, float cx, float cy, float r, float a) {
    using Style::Packed;
    list->AddCircleFilled(ImVec2(cx, cy), r, Packed(0xE6DCC8, a), 40);
    list->AddCircle(ImVec2(cx, cy), r, Packed(Ink, a), 40, std::max(1.5f, r * 0.06f));
    const float f = r / 40.0f; // face units: 40 is the frame's radius
    auto P = [&](float x, float y) { return ImVec2(cx + x * f, cy + y * f); };
    // Shoulders in the uniform.
    list->AddRectFilled(P(-30, 20), P(30, 40), Packed(CapBlue, a), 14 * f, ImDrawFlags_RoundCornersTop);
    // The head.
    list->AddCircleFilled(P(0, 2), 19 * f, Packed(Skin, a), 32);
    list->AddCircle(P(0, 2), 19 * f, Packed(Ink, a), 32, std::max(1.0f, 1.6f * f));
    // The cap: crown and peak, with the badge.
    list->AddRectFilled(P(-20, -22), P(20, -8), Packed(CapBlue, a), 6 * f, ImDrawFlags_RoundCornersTop);
    list->AddRectFilled(P(-23, -10), P(23, -5), Packed(0x2B3552, a), 2 * f);
    list->AddCircleFilled(P(0, -15), 4 * f, Packed(Badge, a), 12);
    // Eyes and a friendly smile.
    list->AddCircleFilled(P(-7, 3), 2.2f * f, Packed(Ink, a), 10);
    list->AddCircleFilled(P(7, 3), 2.2f * f, Packed(Ink, a), 10);
    list->PathArcTo(P(0, 8), 7 * f, 0.35f, 2.8f, 12);
    list->PathStroke(Packed(Ink, a), 0, std::max(1.0f, 1.8f * f));
}

// A line of the wrapped text: byte range in the plain text.
using Line = std::pair<std::size_t, std::size_t>;

std::vector<Line> WrapLines(ImFont* font, float pixels, const std::string& plain, float width) {
    std::vector<Line> lines;
    const float scale = pixels / font->FontSize;
    std::size_t paragraph = 0;
    while (paragraph <= plain.size()) {
        std::size_t stop = plain.find('\n', paragraph);
        if (stop == std::string::npos) {
            stop = plain.size();
        }
        std::size_t pos = paragraph;
        if (pos == stop) {
            lines.emplace_back(pos, pos); // an empty line between paragraphs
        }
        while (pos < stop) {
            const char* begin = plain.data() + pos;
            const char* end = font->CalcWordWrapPositionA(scale, begin, plain.data() + stop, width);
            if (end <= begin) {
                // A word wider than the line: break after its first letter (whole code point).
                end = begin + 1;
                while (end < plain.data() + stop && (static_cast<unsigned char>(*end) & 0xC0) == 0x80) {
                    ++end;
                }
            }
            std::size_t lineEnd = std::size_t(end - plain.data());
            std::size_t trimmed = lineEnd;
            while (trimmed > pos && plain[trimmed - 1] == ' ') {
                --trimmed;
            }
            lines.emplace_back(pos, trimmed);
            pos = lineEnd;
            while (pos < stop && plain[pos] == ' ') {
                ++pos;
            }
        }
        paragraph = stop + 1;
    }
    return lines;
}
} // namespace

void DialogPanel::PlaceAtTop(bool top) {
    _top = top;
    _over = false;
    SetAnchor(0.5f, top ? 0.0f : 1.0f);
    SetRect(0, top ? Margin : -Margin, Width, Height);
}

void DialogPanel::PlaceOver(float centreY) {
    _over = true;
    _overY = std::round(centreY - Height / 2); // on whole units, as the other places
    SetAnchor(0.5f, 0.0f);
    SetRect(0, _overY, Width, Height);
}

std::string DialogPanel::ShownText() const {
    std::string shown;
    for (const RichRun& run : RichText::Parse(_text)) {
        if (run.Alpha > 0.0f) {
            shown += run.Text;
        }
    }
    return shown;
}

void DialogPanel::OnDraw(DrawContext& context, const ScreenRect& rect) {
    ImDrawList* list = context.List;
    if (list == nullptr || ImGui::GetCurrentContext() == nullptr) {
        return;
    }
    using namespace Style;
    const float s = context.Scale;
    const float a = context.Alpha;

    // Panel with its shadow and a green rim on top, the game's paper look.
    for (int i = 3; i >= 1; --i) {
        const float grow = float(i) * 3.0f * s;
        list->AddRectFilled(ImVec2(rect.X - grow + 2 * s, rect.Y - grow + 5 * s),
                            ImVec2(rect.X + rect.W + grow, rect.Y + rect.H + grow + 6 * s),
                            Packed(0x000000, 0.08f * a), PanelRounding * s + grow);
    }
    list->AddRectFilled(ImVec2(rect.X, rect.Y), ImVec2(rect.X + rect.W, rect.Y + rect.H),
                        Packed(Palette::Panel, a), PanelRounding * s);
    list->AddRect(ImVec2(rect.X, rect.Y), ImVec2(rect.X + rect.W, rect.Y + rect.H),
                  Packed(Palette::Header, a), PanelRounding * s, 0, 3.0f * s);

    // The warden.
    const float portraitR = PortraitSize * s / 2;
    DrawPortrait(list, rect.X + 18 * s + portraitR, rect.Y + rect.H / 2, portraitR, a);

    // The speaker's name on a dark tag.
    float textTop = rect.Y + 14 * s;
    if (!_speaker.empty()) {
        const TextSize name = MeasureText(_speaker, TextStyle::Small, s);
        const ScreenRect tag{rect.X + TextLeft * s, rect.Y + 10 * s, name.W + 18 * s, name.H + 6 * s};
        list->AddRectFilled(ImVec2(tag.X, tag.Y), ImVec2(tag.X + tag.W, tag.Y + tag.H),
                            Packed(Palette::Header, a), 6 * s);
        DrawText(list, _speaker, TextStyle::Small, s, tag, Palette::TextOnDark, a, Align::Center, false);
        textTop = tag.Y + tag.H + 6 * s;
    }

    // The text, wrapped over its whole length; what follows an alpha-zero tag is laid out, not drawn.
    const TextLook look = Look(TextStyle::Body);
    const float pixels = look.Pixels * s;
    ImFont* font = FaceFor(look, pixels);
    const float width = rect.W - (TextLeft + TextRight) * s;
    const std::vector<RichRun> runs = RichText::Parse(_text);
    std::string plain;
    std::vector<std::size_t> starts;
    for (const RichRun& run : runs) {
        starts.push_back(plain.size());
        plain += run.Text;
    }
    const std::vector<Line> lines = WrapLines(font, pixels, plain, width);
    const float lineHeight = pixels * 1.18f;
    float y = textTop;
    for (const Line& line : lines) {
        float x = rect.X + TextLeft * s;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::size_t runBegin = starts[r], runEnd = starts[r] + runs[r].Text.size();
            const std::size_t from = std::max(runBegin, line.first), to = std::min(runEnd, line.second);
            if (from >= to) {
                continue;
            }
            const char* b = plain.data() + from;
            const char* e = plain.data() + to;
            if (runs[r].Alpha > 0.0f) {
                const std::uint32_t rgb = runs[r].HasColor ? runs[r].Rgb : Palette::Text;
                // On whole pixels, as every text: glyphs drawn one to one keep their spacing only there.
                list->AddText(font, pixels, ImVec2(std::round(x), std::round(y)),
                              Packed(rgb, a * runs[r].Alpha), b, e);
            }
            x += font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, b, e).x;
        }
        y += lineHeight;
    }

    // The continue mark: a small triangle bobbing at the bottom right.
    if (_continue) {
        const float bob = float(std::sin(Engine::Time::RealtimeSinceStartup() * 6.0)) * 3.0f * s;
        const float cx = rect.X + rect.W - 20 * s, cy = rect.Y + rect.H - 20 * s + bob;
        list->AddTriangleFilled(ImVec2(cx - 8 * s, cy - 5 * s), ImVec2(cx + 8 * s, cy - 5 * s),
                                ImVec2(cx, cy + 6 * s), Packed(Palette::Primary, a));
    }
}

} // namespace Game::UI::Tutorial
