// The furniture of finished rooms.
//
// Index (grep "\[SECTION\]"):
//   Palette ........ the furniture's colours
//   Pen ............ boxes, discs, bars and rings relative to an area
//   Pieces ......... one drawing per kind of piece
//   Service points . shower trays and counters
//
// Z orders: furniture bodies 5, their tops and details 6, small marks 7 (room labels draw at 8).

#include "app/level/Furniture.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "movement/Level/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace Game::App::Level {

using namespace Game::Level;
using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;

namespace {

// [SECTION] Palette
const Color Wood = Color::Hex(0xB98A5A);
const Color WoodLight = Color::Hex(0xD2A877);
const Color WoodDark = Color::Hex(0x8A6240);
const Color Steel = Color::Hex(0x9AA3AD);
const Color SteelLight = Color::Hex(0xC7CDD3);
const Color SteelDark = Color::Hex(0x5C646E);
const Color Screen = Color::Hex(0x2B3B55);
const Color ScreenGlow = Color::Hex(0x6FB6E8);
const Color Sheet = Color::Hex(0xF3F0E8);
const Color Tile = Color::Hex(0xDCE8EC);
const Color Hazard = Color::Hex(0xF2C230);
const Color Dark = Color::Hex(0x2B2D36);
const Color Green = Color::Hex(0x5E9E4A);
const Color Red = Color::Hex(0xD9534F);
const Color Water = Color::Hex(0x4A90C8);
// Rack picks from these by a remainder of 6 and PlayCorner by fixed index, so the count must stay
// in step with Rack, and reordering them recolours both.
const Color Items[] = {Color::Hex(0xD9534F), Color::Hex(0x4A90C8), Color::Hex(0xF2C230),
                       Color::Hex(0x5E9E4A), Color::Hex(0x9A7BB8), Color::Hex(0xE07A45)};

// Falls by the same distance towards higher x and lower z, so every piece appears lit from one
// side: an offset of 0.1 gives (0.1, -0.1). The tint's alpha of 80 out of 255 lets about two
// thirds of the floor through.
Engine::SoftShadow Shadow(float offset, float softness) {
    Engine::SoftShadow s;
    s.Enabled = true;
    s.OffsetX = offset;
    s.OffsetZ = -offset;
    s.Softness = softness;
    s.Tint = Color::Rgba(20, 20, 30, 80);
    return s;
}

Color Lighter(Color c, float by) {
    return {std::min(1.0f, c.r + by), std::min(1.0f, c.g + by), std::min(1.0f, c.b + by), c.a};
}

// [SECTION] Pen
// Draws in an area's own frame: u runs 0..1 across it (x), v 0..1 up it (z).
struct Pen {
    // Held by reference, so the pen must not outlive the object; it is also why the const methods
    // can add components to it.
    GameObject& Object;
    LayoutRect Area;

    Vector3 At(float u, float v) const {
        // Turns a point of the area into an offset from the object, so the object must already
        // stand at its place when it is drawn. With MinX 4, a width of 2 and the object at x 5, u
        // 0.25 gives 4 + 0.5 - 5 = -0.5. The object's rotation and scale are not considered.
        return Vector3{Area.MinX + u * Area.Width(), 0, Area.MinZ + v * Area.Depth()} - Object.Position();
    }
    // Widths follow the area's x size and depths its z size, so equal parts make a square only in
    // a square area.
    float W(float u) const { return u * Area.Width(); }
    float D(float v) const { return v * Area.Depth(); }

    // A box centred at (u, v), w by d in parts of the area.
    ShapeRenderer& Box(float u, float v, float w, float d, Color color, int order,
                       bool shadow = false) const {
        // Each call adds another renderer to the same object, so a piece is a stack of shapes; the
        // reference returned lets the caller adjust the new one.
        auto& s = Object.AddComponent<ShapeRenderer>();
        s.SetRectangle(W(w), D(d));
        s.SetOffset(At(u, v));
        s.SetColor(color);
        s.SetSortingOrder(order);
        if (shadow) {
            s.SetShadow(Shadow(0.1f, 0.18f));
        }
        return s;
    }
    // A disc of radius r metres.
    ShapeRenderer& Disc(float u, float v, float r, Color color, int order, bool shadow = false) const {
        auto& s = Object.AddComponent<ShapeRenderer>();
        // The radius is not scaled by the area, unlike the box sizes: in a larger area discs move
        // apart but keep their size.
        s.SetCircle(r);
        s.SetOffset(At(u, v));
        s.SetColor(color);
        s.SetSortingOrder(order);
        if (shadow) {
            s.SetShadow(Shadow(0.1f, 0.18f));
        }
        return s;
    }
    // A disc turned into an outline. Its radius is in metres but its line width in pixels, so the
    // two do not scale together.
    ShapeRenderer& Ring(float u, float v, float r, Color color, int order, float pixels = 2) const {
        auto& s = Disc(u, v, r, color, order);
        s.SetFilled(false);
        s.SetOutlineWidth(pixels);
        return s;
    }
    // A bar between two points, `width` metres thick.
    ShapeRenderer& Bar(float u0, float v0, float u1, float v1, float width, Color color, int order) const {
        // Both ends become metres before the direction is taken, so the bar keeps its thickness
        // and square ends in an area that is not square. The ends must differ, or there is no
        // direction.
        const Vector3 a = At(u0, v0);
        const Vector3 b = At(u1, v1);
        Vector3 d = b - a;
        d.y = 0;
        // The direction turned a quarter in the ground plane, half the width long. For d = (2, 0,
        // 0) and a width of 0.1 it is (0, 0, 0.05), which puts the long edges 0.05 either side of
        // the line.
        const Vector3 n = Vector3{-d.z, 0, d.x}.Normalized() * (width / 2);
        auto& s = Object.AddComponent<ShapeRenderer>();
        // The corners go round the outline in turn; swapping the last two would make the edges
        // cross.
        s.SetPolygon({a + n, b + n, b - n, a - n});
        s.SetColor(color);
        s.SetSortingOrder(order);
        return s;
    }
};

// [SECTION] Pieces
void Table(const Pen& p) {
    // A long table with a bench along each side and plates set out.
    p.Box(0.5f, 0.82f, 0.9f, 0.12f, WoodDark, 5, true);
    p.Box(0.5f, 0.18f, 0.9f, 0.12f, WoodDark, 5, true);
    // The top covers v 0.29 to 0.71 and the benches start 0.05 beyond it on either side, so a
    // deeper top would soon run over them.
    p.Box(0.5f, 0.5f, 0.96f, 0.42f, Wood, 5, true);
    p.Box(0.5f, 0.5f, 0.9f, 0.34f, WoodLight, 6);
    for (float u : {0.2f, 0.5f, 0.8f}) {
        p.Disc(u, 0.62f, 0.16f, Sheet, 7);
        p.Disc(u, 0.38f, 0.16f, Sheet, 7);
    }
}

// Two separate benches, covering v 0.20 to 0.36 and 0.64 to 0.80, each with a narrow light strip
// along its middle.
void Benches(const Pen& p) {
    for (float v : {0.28f, 0.72f}) {
        p.Box(0.5f, v, 0.9f, 0.16f, Wood, 5, true);
        p.Box(0.5f, v, 0.86f, 0.06f, WoodLight, 6);
    }
}

void Gym(const Pen& p) {
    // A weight bench with a barbell on its rack.
    p.Box(0.5f, 0.45f, 0.3f, 0.6f, Dark, 5, true);
    p.Box(0.5f, 0.45f, 0.22f, 0.5f, Red, 6);
    // Runs well past the bench, which spans u 0.35 to 0.65; the weights near its ends are one
    // order higher so that they cover the bar.
    p.Bar(0.08f, 0.8f, 0.92f, 0.8f, 0.08f, SteelLight, 6);
    for (float u : {0.14f, 0.86f}) {
        p.Box(u, 0.8f, 0.07f, 0.3f, Dark, 7);
    }
}

// Seen from above: the board at the high v end, the ring as an outline just in front of it, and a
// filled ball in the same orange further out.
void Hoop(const Pen& p) {
    p.Box(0.5f, 0.85f, 0.5f, 0.08f, Sheet, 5, true);
    p.Ring(0.5f, 0.7f, 0.25f, Color::Hex(0xE07A45), 6, 3);
    p.Disc(0.5f, 0.35f, 0.14f, Color::Hex(0xE07A45), 6);
}

// The inner square leaves a rim of 0.14 of the area on every side, which reads as the parapet
// around the platform.
void Tower(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.9f, 0.9f, Color::Hex(0x7A5C3E), 5, true);
    p.Box(0.5f, 0.5f, 0.62f, 0.62f, Color::Hex(0x9B7650), 6);
    p.Disc(0.5f, 0.5f, 0.12f, Hazard, 7);
}

void Beds(const Pen& p) {
    // Two sick beds, white with a red cross.
    for (float u : {0.27f, 0.73f}) {
        p.Box(u, 0.5f, 0.38f, 0.9f, SteelLight, 5, true);
        p.Box(u, 0.5f, 0.34f, 0.84f, Sheet, 6);
        p.Box(u, 0.82f, 0.26f, 0.14f, Color::Hex(0xFFFFFF), 7);
        // The cross is two overlapping boxes of one colour and order, so it does not matter which
        // is drawn on top. Its arms are parts of the area and stretch with the bed.
        p.Box(u, 0.38f, 0.06f, 0.24f, Red, 7);
        p.Box(u, 0.38f, 0.2f, 0.07f, Red, 7);
    }
}

// The cross colour is a parameter so that the same cabinet can serve other kinds; the cross is
// made of two boxes as on the beds.
void Cabinet(const Pen& p, Color cross) {
    p.Box(0.5f, 0.5f, 0.9f, 0.5f, Sheet, 5, true);
    p.Box(0.5f, 0.5f, 0.08f, 0.3f, cross, 6);
    p.Box(0.5f, 0.5f, 0.24f, 0.1f, cross, 6);
}

void Scanner(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.5f, 0.9f, SteelLight, 5, true);
    // The housing lies across the table at v 0.725 to 0.975 and casts its own shadow, so it
    // appears raised above it.
    p.Box(0.5f, 0.85f, 0.9f, 0.25f, Steel, 6, true);
    p.Box(0.5f, 0.85f, 0.5f, 0.1f, ScreenGlow, 7);
}

// The steel body is common to both kinds; `ovens` then chooses two doors with an orange glow and
// returns before the four burner rings are drawn.
void Stove(const Pen& p, bool ovens) {
    p.Box(0.5f, 0.5f, 0.95f, 0.6f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.9f, 0.52f, Steel, 6);
    if (ovens) {
        for (float u : {0.27f, 0.73f}) {
            p.Box(u, 0.5f, 0.36f, 0.36f, Dark, 7);
            // Door and glow share order 7, so the sorting order does not separate them; the glow
            // is added after the door it lies on.
            p.Box(u, 0.5f, 0.28f, 0.24f, Color::Hex(0xE07A45), 7);
        }
        return;
    }
    for (float u : {0.22f, 0.42f, 0.62f, 0.82f}) {
        p.Ring(u, 0.5f, 0.17f, Dark, 7, 2);
        p.Disc(u, 0.5f, 0.07f, Dark, 7);
    }
}

void Till(const Pen& p) {
    // A counter with a till: its screen glowing and a green key.
    p.Box(0.5f, 0.45f, 0.9f, 0.45f, WoodDark, 5, true);
    p.Box(0.5f, 0.45f, 0.84f, 0.36f, WoodLight, 6);
    p.Box(0.62f, 0.5f, 0.32f, 0.22f, Dark, 7);
    // Lies inside the dark casing with 0.04 of the area left as a frame on each side, at the same
    // order and added after it.
    p.Box(0.62f, 0.5f, 0.24f, 0.14f, ScreenGlow, 7);
    p.Disc(0.28f, 0.45f, 0.1f, Green, 7);
}

// A rack of shelves with things on them (books, tins, tools, bottles).
void Rack(const Pen& p, int seed) {
    p.Box(0.5f, 0.5f, 0.95f, 0.5f, WoodDark, 5, true);
    for (int row = 0; row < 2; ++row) {
        const float v = row == 0 ? 0.38f : 0.62f;
        for (int k = 0; k < 6; ++k) {
            // Steps of 5 modulo 6 walk backwards through the palette, so a row shows all six
            // colours once: seed 0 gives 0, 5, 4, 3, 2, 1. The second row starts 3 further on (3,
            // 2, 1, 0, 5, 4), so no colour stands above itself. The seed makes racks of different
            // kinds start elsewhere.
            const Color c = Items[static_cast<std::size_t>(seed + k * 5 + row * 3) % 6];
            // Centres run from 0.12 to 0.88, leaving gaps of 0.042 between things 0.11 wide and
            // keeping them within the rack's body.
            p.Box(0.12f + k * 0.152f, v, 0.11f, 0.18f, c, 6);
        }
    }
}

void Fridge(const Pen& p) {
    for (float u : {0.27f, 0.73f}) {
        p.Box(u, 0.5f, 0.42f, 0.6f, SteelLight, 5, true);
        p.Box(u, 0.5f, 0.36f, 0.52f, Color::Hex(0xEEF3F6), 6);
        // The door reaches 0.18 from its centre, so the handle at 0.14 sits just inside its right
        // edge; both doors open the same way.
        p.Box(u + 0.14f, 0.5f, 0.03f, 0.3f, SteelDark, 7);
    }
}

void Washers(const Pen& p) {
    for (float u : {0.27f, 0.73f}) {
        p.Box(u, 0.5f, 0.44f, 0.62f, Color::Hex(0xF6F6F2), 5, true);
        p.Ring(u, 0.47f, 0.28f, SteelDark, 6, 3);
        // Partly transparent, so the white body tints it; with 0.06 m less radius than the ring it
        // leaves a pale band inside the outline.
        p.Disc(u, 0.47f, 0.22f, Water.WithAlpha(0.75f), 6);
        p.Box(u, 0.72f, 0.3f, 0.06f, SteelDark, 7);
    }
}

void Ironing(const Pen& p) {
    p.Box(0.45f, 0.5f, 0.8f, 0.3f, Color::Hex(0x9FB8D6), 5, true);
    // Rounds off the board, whose straight part ends at u 0.85, the disc's centre. The two share a
    // colour and order so that they merge, and should be changed together.
    p.Disc(0.85f, 0.5f, 0.28f, Color::Hex(0x9FB8D6), 5);
    p.Box(0.4f, 0.5f, 0.18f, 0.16f, SteelDark, 6);
    p.Box(0.36f, 0.5f, 0.07f, 0.08f, Red, 7);
}

void Generator(const Pen& p) {
    // A machine in warning yellow, its fan turning under a grille.
    p.Box(0.5f, 0.5f, 0.92f, 0.8f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.84f, 0.72f, Hazard, 6);
    p.Disc(0.38f, 0.5f, 0.42f, Dark, 7);
    // Lies within the dark disc, 0.1 m in from its edge, so the disc must stay the larger for the
    // ring to show against it.
    p.Ring(0.38f, 0.5f, 0.32f, Steel, 7, 2);
    p.Box(0.82f, 0.7f, 0.12f, 0.12f, Green, 7);
    p.Box(0.82f, 0.35f, 0.12f, 0.12f, Red, 7);
}

void Solar(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.95f, 0.7f, Color::Hex(0x24365C), 5, true);
    // Starts at 1 and stops before 4 because the panel's own edges close the outer cells: lines at
    // 0.25, 0.5 and 0.75 make four columns, and the line across makes eight cells.
    for (int k = 1; k < 4; ++k) {
        p.Box(k * 0.25f, 0.5f, 0.02f, 0.68f, Color::Hex(0x8FB0D8), 6);
    }
    p.Box(0.5f, 0.5f, 0.93f, 0.02f, Color::Hex(0x8FB0D8), 6);
}

void Pump(const Pen& p) {
    p.Bar(0.05f, 0.5f, 0.95f, 0.5f, 0.22f, SteelDark, 5);
    // Shares order 5 with the pipe and is added after it, so the pipe is meant to show at its two
    // sides.
    p.Disc(0.5f, 0.5f, 0.62f, Water, 5, true);
    p.Disc(0.5f, 0.5f, 0.45f, Lighter(Water, 0.15f), 6);
    p.Disc(0.5f, 0.5f, 0.14f, SteelDark, 7);
}

// Concentric discs, the tank seen from above: a steel rim 0.12 m wide, the water, and a lighter
// outline on it.
void WaterTower(const Pen& p) {
    p.Disc(0.5f, 0.5f, 0.9f, SteelDark, 5, true);
    p.Disc(0.5f, 0.5f, 0.78f, Water, 6);
    p.Ring(0.5f, 0.5f, 0.5f, Lighter(Water, 0.25f), 7, 2);
}

void Heater(const Pen& p) {
    p.Disc(0.5f, 0.5f, 0.7f, Color::Hex(0xB8703E), 5, true);
    p.Disc(0.5f, 0.5f, 0.55f, Color::Hex(0xD08A52), 6);
    p.Disc(0.5f, 0.5f, 0.15f, Red, 7);
}

void Soap(const Pen& p) {
    p.Box(0.5f, 0.78f, 0.8f, 0.14f, SteelLight, 5, true);
    for (float u : {0.25f, 0.5f, 0.75f}) {
        // The three items stay inside the shelf at v 0.78: they are 0.1 deep against its 0.14. The
        // white block below is separate and has its own shadow.
        p.Box(u, 0.78f, 0.12f, 0.1f, Color::Hex(0x9ED8C4), 6);
    }
    p.Box(0.5f, 0.35f, 0.6f, 0.3f, Color::Hex(0xFFFFFF), 5, true);
    p.Box(0.5f, 0.35f, 0.6f, 0.06f, Water, 6);
}

void CoinBox(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.5f, 0.5f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.4f, 0.4f, Steel, 6);
    p.Box(0.5f, 0.58f, 0.22f, 0.05f, Dark, 7);
    p.Disc(0.5f, 0.38f, 0.1f, Hazard, 7);
}

void Detector(const Pen& p) {
    // A walk-through arch: two posts and the beam over them, a red lamp on top.
    p.Box(0.2f, 0.5f, 0.14f, 0.5f, SteelLight, 5, true);
    p.Box(0.8f, 0.5f, 0.14f, 0.5f, SteelLight, 5, true);
    // Spans u 0.13 to 0.87, exactly the outer edges of the two posts, and lies one order above
    // them. Moving a post means resizing the beam.
    p.Box(0.5f, 0.5f, 0.74f, 0.12f, Steel, 6);
    p.Disc(0.5f, 0.5f, 0.1f, Red, 7);
}

void Desk(const Pen& p, int screens) {
    // A desk with its monitors and the chair in front.
    p.Box(0.5f, 0.6f, 0.9f, 0.4f, Wood, 5, true);
    p.Box(0.5f, 0.6f, 0.84f, 0.32f, WoodLight, 6);
    for (int k = 0; k < screens; ++k) {
        // One screen is centred on its own, as the formula would divide by zero. Otherwise they
        // spread evenly from 0.25 to 0.75: two stand at 0.25 and 0.75, three at 0.25, 0.5 and
        // 0.75. The product with 0.5f comes first, so the division is not an integer one.
        const float u = screens == 1 ? 0.5f : 0.25f + 0.5f * k / (screens - 1);
        p.Box(u, 0.68f, 0.22f, 0.08f, Dark, 7);
        // The lit strip is on the low v side of the casing, facing the chair at v 0.22.
        p.Box(u, 0.64f, 0.18f, 0.04f, ScreenGlow, 7);
    }
    p.Disc(0.5f, 0.22f, 0.28f, Dark, 5, true);
    p.Disc(0.5f, 0.22f, 0.2f, SteelDark, 6);
}

void PlayCorner(const Pen& p) {
    // The mat has no shadow, so it lies flat on the floor, while the toys on it cast theirs.
    p.Box(0.5f, 0.5f, 0.9f, 0.9f, Color::Hex(0xF1C7D0), 5);
    p.Ring(0.5f, 0.5f, 0.6f, Color::Hex(0xE39AAA), 6, 2);
    p.Box(0.3f, 0.35f, 0.16f, 0.16f, Items[1], 6, true);
    p.Box(0.65f, 0.65f, 0.16f, 0.16f, Items[2], 6, true);
    p.Disc(0.7f, 0.3f, 0.16f, Items[0], 6, true);
}

void Mops(const Pen& p) {
    p.Disc(0.35f, 0.45f, 0.35f, Color::Hex(0xE2B93B), 5, true);
    p.Disc(0.35f, 0.45f, 0.26f, Water.WithAlpha(0.8f), 6);
    // The handle starts over the bucket, which is centred at (0.35, 0.45), and leans out to the
    // far corner; order 6 puts it above the bucket's body.
    p.Bar(0.45f, 0.5f, 0.9f, 0.9f, 0.07f, WoodLight, 6);
    p.Box(0.75f, 0.3f, 0.3f, 0.2f, SteelLight, 5, true);
}

void Scrubber(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.6f, 0.8f, Color::Hex(0x3F7FBF), 5, true);
    p.Disc(0.5f, 0.3f, 0.3f, Dark, 6);
    p.Box(0.5f, 0.72f, 0.4f, 0.12f, SteelLight, 6);
}

// Also what DrawFurniture falls back to for a piece name it does not know, so a new kind shows as
// a crate until it has a drawer.
void Crate(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.8f, 0.8f, Color::Hex(0x9C7447), 5, true);
    p.Bar(0.15f, 0.15f, 0.85f, 0.85f, 0.1f, WoodDark, 6);
    p.Bar(0.15f, 0.85f, 0.85f, 0.15f, 0.1f, WoodDark, 6);
}

using PieceDrawer = std::function<void(const Pen&)>;

// Built once, on the first call, and shared afterwards. Keys must match the layout's piece names
// exactly, case included. Several names share a drawer, and the lambdas fix its extra argument.
// Note that "tower" is the water tower, while "watchtower" is the one drawn by Tower.
const std::map<std::string, PieceDrawer>& Pieces() {
    static const std::map<std::string, PieceDrawer> pieces = {
        {"tables", Table},
        {"benches", Benches},
        {"gym", Gym},
        {"court", Hoop},
        {"watchtower", Tower},
        {"beds", Beds},
        {"pharmacy", [](const Pen& p) { Cabinet(p, Green); }},
        {"xray", Scanner},
        {"kitchen", [](const Pen& p) { Stove(p, false); }},
        {"ovens", [](const Pen& p) { Stove(p, true); }},
        {"register", Till},
        {"till", Till},
        {"terminal", Till},
        {"shelves", [](const Pen& p) { Rack(p, 0); }},
        {"bookstand", [](const Pen& p) { Rack(p, 2); }},
        {"armory", [](const Pen& p) { Rack(p, 4); }},
        {"fridge", Fridge},
        {"dryers", Washers},
        {"ironing", Ironing},
        {"generator1", Generator},
        {"generator2", Generator},
        {"solar", Solar},
        {"pump1", Pump},
        {"pump2", Pump},
        {"tower", WaterTower},
        {"heater", Heater},
        {"soap", Soap},
        {"coinbox", CoinBox},
        {"detector", Detector},
        {"guardpost", [](const Pen& p) { Desk(p, 1); }},
        {"desk", [](const Pen& p) { Desk(p, 1); }},
        {"control", [](const Pen& p) { Desk(p, 3); }},
        {"cameras", [](const Pen& p) { Desk(p, 2); }},
        {"playcorner", PlayCorner},
        {"mops", Mops},
        {"scrubber", Scrubber},
    };
    return pieces;
}

} // namespace

void DrawFurniture(GameObject& object, const ContentPieceLayout& piece) {
    const Pen pen{object, piece.Area};
    const auto& pieces = Pieces();
    const auto it = pieces.find(piece.Name);
    if (it == pieces.end()) {
        Crate(pen);
        return;
    }
    it->second(pen);
}

// [SECTION] Service points
void DrawServicePoint(GameObject& object, const LayoutPoint& point, const std::string& roomName) {
    // A case-sensitive search anywhere in the name: a room called "Shower Block" gets trays, one
    // called "shower block" gets counters.
    if (roomName.find("Shower") != std::string::npos) {
        // A tiled tray with its drain, the shower head on the wall side.
        const LayoutRect tray{point.At.x - 0.6f, point.At.z - 0.6f, point.At.x + 0.6f, point.At.z + 0.6f};
        const Pen pen{object, tray};
        // Order 4 keeps the whole tray below the furniture bodies at 5; the shower head below uses
        // 6 and stays above them.
        pen.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelLight, 4);
        pen.Box(0.5f, 0.5f, 0.9f, 0.9f, Tile, 4);
        pen.Disc(0.5f, 0.5f, 0.08f, SteelDark, 4);
        // Strictly between the two angles, so 180 puts the head at high z while 0, 90 and 270 put
        // it at low z. Angles are expected within 0 to 360: -180 would count as low.
        const bool headUp = point.Rotation > 90 && point.Rotation < 270;
        pen.Disc(0.5f, headUp ? 0.92f : 0.08f, 0.14f, Steel, 6);
        return;
    }
    // A counter behind the point, with its till.
    const float back = point.Rotation > 90 && point.Rotation < 270 ? 0.7f : -0.7f;
    // The counter is 1 m by 0.56 m, centred 0.7 m from the point on the side chosen above. For a
    // point at z 5 and rotation 0 it covers z 4.02 to 4.58, which leaves 0.42 m free in front of
    // it.
    const LayoutRect counter{point.At.x - 0.5f, point.At.z + back - 0.28f, point.At.x + 0.5f,
                             point.At.z + back + 0.28f};
    const Pen pen{object, counter};
    pen.Box(0.5f, 0.5f, 1.0f, 1.0f, Color::Hex(0x7C6A58), 5, true);
    pen.Box(0.5f, 0.5f, 0.9f, 0.75f, Color::Hex(0x9A8570), 6);
    pen.Box(0.68f, 0.5f, 0.3f, 0.5f, Dark, 7);
}

} // namespace Game::App::Level
