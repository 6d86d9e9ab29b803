/*
 * Turns an icon value into a few filled shapes and lines on an ImGui draw list. DrawIcon fits a
 * Pen to the target rectangle and passes it to one small function per picture, or draws directly
 * where a single shape is enough. The pictures are written in coordinates from -1 to 1, which the
 * Pen turns into pixels, along with widths and opacity. Nothing is kept between calls. Within a
 * picture the order of calls is the order of painting, so later shapes cover earlier ones.
 */
#include "ui/Style/Icons.h"

#include "ui/Style/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <imgui.h>
#include <numbers>

namespace Game::UI::Style {

namespace {

constexpr std::uint32_t Ink = 0x2B2D36;

// Maps a picture's own coordinates to the screen; y grows downward, so -0.9 is near the top. With
// a centre at 100 and R = 16, x = 0.5 lands on 108. Radii, line widths and corner rounding are
// fractions of R as well, so the whole picture scales together.
struct Pen {
    ImDrawList* List;
    float Cx, Cy, R; // centre and half size in pixels
    float Alpha;

    ImVec2 P(float x, float y) const { return ImVec2(Cx + x * R, Cy + y * R); } // x, y in -1..1
    std::uint32_t C(std::uint32_t rgb) const { return Packed(rgb, Alpha); }
    // Never thinner than one pixel: 0.12 at R = 32 gives 3.84, but at R = 8 it would be 0.96 and
    // becomes 1, so small icons keep their outline.
    float W(float w) const { return std::max(1.0f, w * R); }

    void Circle(float x, float y, float r, std::uint32_t fill, bool outline = true) const {
        List->AddCircleFilled(P(x, y), r * R, C(fill), 24);
        if (outline) {
            List->AddCircle(P(x, y), r * R, C(Ink), 24, W(0.12f));
        }
    }
    // Takes points in picture coordinates, twelve at most, that form a convex shape; the fill is
    // not made for hollows. Star and Bolt go another way for that reason.
    void Poly(std::initializer_list<ImVec2> points, std::uint32_t fill, bool outline = true) const {
        ImVec2 pts[12];
        int n = 0;
        for (ImVec2 p : points) {
            pts[n++] = P(p.x, p.y);
        }
        List->AddConvexPolyFilled(pts, n, C(fill));
        if (outline) {
            List->AddPolyline(pts, n, C(Ink), ImDrawFlags_Closed, W(0.12f));
        }
    }
    void Line(float x1, float y1, float x2, float y2, std::uint32_t rgb, float w) const {
        List->AddLine(P(x1, y1), P(x2, y2), C(rgb), W(w));
    }
    // The rounding is a fraction of the half size, not pixels. Unlike Circle and Poly, a box is
    // outlined each time.
    void Box(float x1, float y1, float x2, float y2, std::uint32_t fill, float rounding = 0.15f) const {
        List->AddRectFilled(P(x1, y1), P(x2, y2), C(fill), rounding * R);
        List->AddRect(P(x1, y1), P(x2, y2), C(Ink), rounding * R, 0, W(0.12f));
    }
};

void Money(const Pen& p) {
    p.Circle(0, 0, 0.85f, 0xF2C230);
    p.Circle(0, 0, 0.55f, 0xE0A030, false);
    p.Line(0, -0.45f, 0, 0.45f, 0xFFF3C4, 0.16f); // a stamped bar across the coin
    p.Line(-0.22f, -0.2f, 0.22f, -0.2f, 0xFFF3C4, 0.12f);
    p.Line(-0.22f, 0.2f, 0.22f, 0.2f, 0xFFF3C4, 0.12f);
}

void Gem(const Pen& p) {
    p.Poly({{-0.8f, -0.25f}, {-0.4f, -0.7f}, {0.4f, -0.7f}, {0.8f, -0.25f}, {0, 0.85f}}, Palette::Gem);
    p.Line(-0.8f, -0.25f, 0.8f, -0.25f, 0xD9C8EA, 0.1f);
    p.Line(-0.25f, -0.25f, 0, 0.7f, 0xD9C8EA, 0.08f);
}

// Ten corners, 36 degrees apart, alternate between radius 0.9 and 0.4. The start at -90 degrees
// puts corner 0 at (0, -0.9), a point straight up.
void Star(const Pen& p) {
    ImVec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? 0.9f : 0.4f;
        pts[i] = p.P(std::cos(a) * r, std::sin(a) * r);
    }
    // A star is concave: fill it as a fan of triangles round the centre.
    for (int i = 0; i < 10; ++i) {
        // The corners are already in pixels, so they go straight to the list; Poly would map them
        // a second time. The modulo joins corner 9 to corner 0 and closes the fan.
        p.List->AddTriangleFilled(p.P(0, 0), pts[i], pts[(i + 1) % 10], p.C(0xF2C230));
    }
    p.List->AddPolyline(pts, 10, p.C(Ink), ImDrawFlags_Closed, p.W(0.1f));
}

// The bolt is concave, so it is filled as two triangles without outlines, and one closed line then
// runs round both. Outlining each triangle would leave dark lines inside the shape.
void Bolt(const Pen& p) {
    p.Poly({{0.15f, -0.9f}, {-0.55f, 0.1f}, {-0.05f, 0.1f}}, Palette::Energy, false);
    p.Poly({{0.05f, -0.1f}, {0.55f, -0.1f}, {-0.15f, 0.9f}}, Palette::Energy, false);
    // The temporary array lives until the end of the whole call, so its data pointer is valid
    // while AddPolyline reads it.
    p.List->AddPolyline(std::array<ImVec2, 6>{p.P(0.15f, -0.9f), p.P(-0.55f, 0.1f), p.P(-0.05f, 0.1f),
                                              p.P(-0.15f, 0.9f), p.P(0.55f, -0.1f), p.P(0.05f, -0.1f)}
                            .data(),
                        6, p.C(Ink), ImDrawFlags_Closed, p.W(0.1f));
}

void Drop(const Pen& p) {
    p.Circle(0, 0.25f, 0.6f, Palette::Water);
    // Painted after the circle without an outline, so that it covers the circle's upper arc; the
    // two lines below then draw only the slanted sides, and the base stays open.
    p.Poly({{-0.52f, 0.0f}, {0, -0.9f}, {0.52f, 0.0f}}, Palette::Water, false);
    p.Line(0, -0.9f, -0.52f, 0.0f, Ink, 0.12f);
    p.Line(0, -0.9f, 0.52f, 0.0f, Ink, 0.12f);
    p.Circle(-0.2f, 0.3f, 0.14f, 0xBFE0F5, false);
}

void Clock(const Pen& p) {
    p.Circle(0, 0, 0.85f, 0xFFFDF8);
    p.Line(0, 0, 0, -0.55f, Ink, 0.14f);
    p.Line(0, 0, 0.4f, 0.15f, Ink, 0.14f);
}

// Eight rays, 45 degrees apart, start at 0.6, just outside the disc of 0.5 with its outline.
void Sun(const Pen& p) {
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * std::numbers::pi_v<float> / 4;
        p.Line(std::cos(a) * 0.6f, std::sin(a) * 0.6f, std::cos(a) * 0.95f, std::sin(a) * 0.95f, 0xE0A030,
               0.16f);
    }
    p.Circle(0, 0, 0.5f, 0xF2C230);
}

void Moon(const Pen& p) {
    p.Circle(0, 0, 0.8f, 0xE8E2CF);
    p.List->AddCircleFilled(p.P(0.4f, -0.3f), 0.62f * p.R, p.C(0x3D4150), 24); // the shadowed part
}

void Person(const Pen& p) {
    p.Poly({{-0.7f, 0.95f}, {-0.55f, 0.25f}, {0.55f, 0.25f}, {0.7f, 0.95f}}, 0xE8893A);
    p.Circle(0, -0.35f, 0.42f, 0xF0C8A0);
}

// The teeth are thick lines starting at 0.45. The disc of 0.62 is painted over their inner ends,
// so only the part from there to 0.9 shows.
void Gear(const Pen& p) {
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * std::numbers::pi_v<float> / 4;
        p.Line(std::cos(a) * 0.45f, std::sin(a) * 0.45f, std::cos(a) * 0.9f, std::sin(a) * 0.9f, 0x6B6F7A,
               0.3f);
    }
    p.Circle(0, 0, 0.62f, 0x6B6F7A);
    p.Circle(0, 0, 0.25f, 0xF3EEE4);
}

void Cross(const Pen& p, std::uint32_t rgb) {
    p.Line(-0.5f, -0.5f, 0.5f, 0.5f, rgb, 0.22f);
    p.Line(0.5f, -0.5f, -0.5f, 0.5f, rgb, 0.22f);
}

void Lock(const Pen& p) {
    // The shackle is a full ring, drawn first so that the body hides its lower part. It uses the
    // list directly because Pen's Circle also fills.
    p.List->AddCircle(p.P(0, -0.2f), 0.42f * p.R, p.C(Ink), 20, p.W(0.16f));
    p.Box(-0.65f, -0.15f, 0.65f, 0.85f, 0x8A8578);
    p.Circle(0, 0.3f, 0.14f, Ink, false);
}

void Arrow(const Pen& p) {
    p.Poly({{0, -0.9f}, {0.8f, 0.05f}, {-0.8f, 0.05f}}, Palette::Primary);
    p.Box(-0.35f, 0.0f, 0.35f, 0.85f, Palette::Primary, 0.05f);
}

void Check(const Pen& p) {
    p.Circle(0, 0, 0.85f, Palette::Primary);
    p.Line(-0.4f, 0.0f, -0.1f, 0.35f, 0xFFFFFF, 0.2f);
    p.Line(-0.1f, 0.35f, 0.45f, -0.35f, 0xFFFFFF, 0.2f);
}

void Gift(const Pen& p) {
    p.Box(-0.75f, -0.2f, 0.75f, 0.85f, Palette::Reward);
    p.Box(-0.85f, -0.5f, 0.85f, -0.15f, 0xE0A030);
    // The ribbon comes last, so that it crosses both the lid and the box.
    p.Line(0, -0.5f, 0, 0.85f, Palette::Warning, 0.2f);
}

void House(const Pen& p) {
    p.Poly({{-0.9f, -0.05f}, {0, -0.85f}, {0.9f, -0.05f}}, 0xB08A5B);
    p.Box(-0.65f, -0.05f, 0.65f, 0.85f, 0xD9D3C7, 0.05f);
    p.Box(-0.2f, 0.3f, 0.2f, 0.85f, 0x6B6F7A, 0.05f);
}

void Hammer(const Pen& p) {
    p.Line(-0.55f, 0.7f, 0.25f, -0.1f, 0x9C7447, 0.24f);
    p.Poly({{-0.05f, -0.55f}, {0.35f, -0.95f}, {0.85f, -0.45f}, {0.45f, -0.05f}}, 0x6B6F7A);
}

} // namespace

// Draws nothing for a null list, for None or when almost fully transparent.
void DrawIcon(ImDrawList* list, Icon icon, const ScreenRect& rect, float alpha) {
    if (list == nullptr || icon == Icon::None || alpha <= 0.001f) {
        return;
    }
    // The shorter side sets the size: a rectangle of 40 by 24 gives R = 12, centred along the
    // longer side.
    const Pen p{list, rect.CenterX(), rect.CenterY(), std::min(rect.W, rect.H) / 2, alpha};
    // There is no default case: a new Icon value draws nothing until it gets its own case here.
    switch (icon) {
    case Icon::Money:
        Money(p);
        break;
    case Icon::Gem:
        Gem(p);
        break;
    case Icon::Prestige:
        Star(p);
        break;
    case Icon::Energy:
        Bolt(p);
        break;
    case Icon::Water:
        Drop(p);
        break;
    case Icon::Clock:
    case Icon::Timer:
        Clock(p);
        break;
    case Icon::Sun:
        Sun(p);
        break;
    case Icon::Moon:
        Moon(p);
        break;
    case Icon::Prisoner:
        Person(p);
        break;
    case Icon::Settings:
        Gear(p);
        break;
    case Icon::Close:
        Cross(p, 0xFFFFFF);
        break;
    case Icon::Back:
        p.Poly({{0.5f, -0.7f}, {-0.4f, 0}, {0.5f, 0.7f}}, 0xFFFFFF);
        break;
    case Icon::Lock:
        Lock(p);
        break;
    case Icon::ArrowUp:
        Arrow(p);
        break;
    case Icon::Reward:
        Gift(p);
        break;
    case Icon::Check:
        Check(p);
        break;
    case Icon::Room:
        House(p);
        break;
    case Icon::Build:
        Hammer(p);
        break;
    case Icon::None:
        break;
    }
}

} // namespace Game::UI::Style
