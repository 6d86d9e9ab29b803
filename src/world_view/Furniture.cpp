// The furniture of finished rooms.
//
// Index (grep "\[SECTION\]"):
//   Palette ........ the furniture's colours
//   Pen ............ boxes, discs, bars and rings relative to an area
//   Pieces ......... one drawing per kind of bought piece
//   Decor .......... the room's furnishing beyond them (RoomDecor.h)
//   Service points . shower trays and counters
//
// Z orders: furniture bodies 5, their tops and details 6, small marks 7 (room labels draw at 8).

#include "world_view/Furniture.h"

#include "world_view/RoomDecor.h"
#include "world_view/WorldPalette.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "movement/Level/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace Game::WorldView {

using namespace Game::Level;
using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;

namespace {

// [SECTION] Palette
// The colours are WorldPalette.h's, under the short names the drawings use.
using Palette::Dark;
using Palette::Hazard;
using Palette::Red;
using Palette::Screen;
using Palette::ScreenGlow;
using Palette::Sheet;
using Palette::Steel;
using Palette::SteelDark;
using Palette::SteelLight;
using Palette::Tile;
using Palette::Water;
using Palette::Wood;
using Palette::WoodDark;
using Palette::WoodLight;
constexpr Color Green = Palette::Offer;
// The small things on shelves and racks.
constexpr Color Items[] = {Palette::Red,   Palette::Water,       Palette::Hazard,
                           Palette::Offer, Color::Hex(0x9A7BB8), Palette::Blanket};

// The offset goes towards +x and -z and is not turned by Pen, so pieces with their backs on
// different walls still throw their shadows the same way.
Engine::SoftShadow Shadow(float offset, float softness) {
    Engine::SoftShadow s;
    s.Enabled = true;
    s.OffsetX = offset;
    s.OffsetZ = -offset;
    s.Softness = softness;
    s.Tint = Color::Rgba(20, 20, 30, 80);
    return s;
}

// Adds the same amount to each colour channel and stops at 1; alpha stays. Only the upper end is
// limited, so by is expected to be zero or more.
Color Lighter(Color c, float by) {
    return {std::min(1.0f, c.r + by), std::min(1.0f, c.g + by), std::min(1.0f, c.b + by), c.a};
}

// [SECTION] Pen
// Draws in an area's own frame, turned so the piece's back is on its wall: u runs 0..1 along the back,
// v 0..1 from the back to the front. Facing South (the back on the south side) is the plain frame:
// u along x, v up z.
struct Pen {
    GameObject& Object;
    LayoutRect Area;
    DecorFacing Facing = DecorFacing::South;

    // With the back on the east or west side, u runs along z. Along and Deep then swap the area's
    // width and depth, and the sizes made by W and D follow.
    bool Across() const { return Facing == DecorFacing::East || Facing == DecorFacing::West; }
    float Along() const { return Across() ? Area.Depth() : Area.Width(); }
    float Deep() const { return Across() ? Area.Width() : Area.Depth(); }

    // The four cases turn the frame without mirroring it. In an area from (0, 0) to (4, 2), the
    // point u 0.25, v 0.5 lands at x 1, z 1 for South, x 3, z 1 for North, x 2, z 1.5 for West and
    // x 2, z 0.5 for East.
    Vector3 At(float u, float v) const {
        Vector3 p;
        switch (Facing) {
        case DecorFacing::South:
            p = {Area.MinX + u * Area.Width(), 0, Area.MinZ + v * Area.Depth()};
            break;
        case DecorFacing::North:
            p = {Area.MaxX - u * Area.Width(), 0, Area.MaxZ - v * Area.Depth()};
            break;
        case DecorFacing::West:
            p = {Area.MinX + v * Area.Width(), 0, Area.MaxZ - u * Area.Depth()};
            break;
        case DecorFacing::East:
            p = {Area.MaxX - v * Area.Width(), 0, Area.MinZ + u * Area.Depth()};
            break;
        }
        // The shapes are placed relative to their object, so the world point loses the object's
        // position here. The object must already stand where it belongs when the drawing is made.
        return p - Object.Position();
    }
    float W(float u) const { return u * Along(); }
    float D(float v) const { return v * Deep(); }

    // A box centred at (u, v), w by d in parts of the area.
    ShapeRenderer& Box(float u, float v, float w, float d, Color color, int order,
                       bool shadow = false) const {
        auto& s = Object.AddComponent<ShapeRenderer>();
        // The rectangle takes its x size first, so a turned piece has to swap the two. With the
        // back on the west side of an area 1 wide and 2 deep, a box of 0.9 by 0.1 becomes 0.1 by
        // 1.8 metres.
        if (Across()) {
            s.SetRectangle(D(d), W(w));
        } else {
            s.SetRectangle(W(w), D(d));
        }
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
        // Unlike a Box, the radius is not a part of the area: the disc keeps its size when the
        // area grows. Drawings that want it to scale pass W or D of a fraction instead.
        auto& s = Object.AddComponent<ShapeRenderer>();
        s.SetCircle(r);
        s.SetOffset(At(u, v));
        s.SetColor(color);
        s.SetSortingOrder(order);
        if (shadow) {
            s.SetShadow(Shadow(0.1f, 0.18f));
        }
        return s;
    }
    ShapeRenderer& Ring(float u, float v, float r, Color color, int order, float pixels = 2) const {
        // A Disc reduced to its outline. The radius is in metres, but the line's thickness is in
        // pixels.
        auto& s = Disc(u, v, r, color, order);
        s.SetFilled(false);
        s.SetOutlineWidth(pixels);
        return s;
    }
    // A bar between two points, `width` metres thick.
    ShapeRenderer& Bar(float u0, float v0, float u1, float v1, float width, Color color, int order) const {
        // The end points are parts of the area, so a slanted bar changes its angle with the area's
        // proportions. They must differ, since the bar's direction is taken from them.
        const Vector3 a = At(u0, v0);
        const Vector3 b = At(u1, v1);
        Vector3 d = b - a;
        d.y = 0;
        // The ground-plane normal, half the width long. A bar from x 0 to x 2 along z 0, 0.2
        // thick, gets its long edges at z 0.1 and z -0.1.
        const Vector3 n = Vector3{-d.z, 0, d.x}.Normalized() * (width / 2);
        auto& s = Object.AddComponent<ShapeRenderer>();
        // The corners go round the bar in order; swapping two of them would make the outline cross
        // itself. They already hold the object-relative place from At, so no offset is set.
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
    p.Box(0.5f, 0.5f, 0.96f, 0.42f, Wood, 5, true);
    // The smaller, lighter box one order higher leaves a darker rim of the box below it. Most
    // bodies here are built this way.
    p.Box(0.5f, 0.5f, 0.9f, 0.34f, WoodLight, 6);
    // The plates mirror each other across the middle line, v 0.5 plus and minus 0.12. Their radius
    // is in metres, so a short table brings them closer together but does not shrink them.
    for (float u : {0.2f, 0.5f, 0.8f}) {
        p.Disc(u, 0.62f, 0.16f, Sheet, 7);
        p.Disc(u, 0.38f, 0.16f, Sheet, 7);
    }
}

void Benches(const Pen& p) {
    // The same bench twice, 0.22 to each side of the middle.
    for (float v : {0.28f, 0.72f}) {
        p.Box(0.5f, v, 0.9f, 0.16f, Wood, 5, true);
        p.Box(0.5f, v, 0.86f, 0.06f, WoodLight, 6);
    }
}

void Gym(const Pen& p) {
    // A weight bench with a barbell on its rack.
    p.Box(0.5f, 0.45f, 0.3f, 0.6f, Dark, 5, true);
    p.Box(0.5f, 0.45f, 0.22f, 0.5f, Red, 6);
    p.Bar(0.08f, 0.8f, 0.92f, 0.8f, 0.08f, SteelLight, 6);
    // The weights sit just inside the bar's ends: the left one covers u 0.105 to 0.175 and the bar
    // starts at 0.08, so a short tip sticks out.
    for (float u : {0.14f, 0.86f}) {
        p.Box(u, 0.8f, 0.07f, 0.3f, Dark, 7);
    }
}

void Hoop(const Pen& p) {
    // The board stands near the back, the ring hangs in front of it and the ball lies towards the
    // front. Ring and ball have fixed sizes in metres; only their places follow the area.
    p.Box(0.5f, 0.12f, 0.6f, 0.08f, Sheet, 5, true);
    p.Ring(0.5f, 0.3f, 0.25f, Palette::Blanket, 6, 3);
    p.Disc(0.6f, 0.7f, 0.16f, Palette::Blanket, 6, true);
}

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
        p.Box(u, 0.17f, 0.26f, 0.14f, Palette::White, 7);
        // Two crossing bars on one centre make the red cross. They are parts of the area, so its
        // arms are equal only when 0.24 of the depth matches 0.2 of the length, as in 2.4 by 2
        // metres, where both measure 0.48.
        p.Box(u, 0.62f, 0.06f, 0.24f, Red, 7);
        p.Box(u, 0.62f, 0.2f, 0.07f, Red, 7);
    }
}

// The caller picks the colour of the cross; the two bars share one centre and one order, so which
// of them is added first does not show.
void Cabinet(const Pen& p, Color cross) {
    p.Box(0.5f, 0.5f, 0.9f, 0.5f, Sheet, 5, true);
    p.Box(0.5f, 0.5f, 0.08f, 0.3f, cross, 6);
    p.Box(0.5f, 0.5f, 0.24f, 0.1f, cross, 6);
}

void Scanner(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.5f, 0.9f, SteelLight, 5, true);
    // This part has its own shadow although it is on order 6, which lifts it visibly above the bed
    // it crosses.
    p.Box(0.5f, 0.85f, 0.9f, 0.25f, Steel, 6, true);
    p.Box(0.5f, 0.85f, 0.5f, 0.1f, ScreenGlow, 7);
}

void Stove(const Pen& p, bool ovens) {
    p.Box(0.5f, 0.5f, 0.95f, 0.6f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.9f, 0.52f, Steel, 6);
    if (ovens) {
        for (float u : {0.27f, 0.73f}) {
            // Door and glowing window share order 7, so the window relies on being added after the
            // door.
            p.Box(u, 0.5f, 0.36f, 0.36f, Dark, 7);
            p.Box(u, 0.5f, 0.28f, 0.24f, Palette::Blanket, 7);
        }
        return;
    }
    // The centres are 0.2 of the length apart and each ring is 0.34 metres across, so the rings
    // begin to overlap when the piece is shorter than 1.7 metres.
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
    // The glow has the same order as the dark case round it and must be added after it.
    p.Box(0.62f, 0.5f, 0.24f, 0.14f, ScreenGlow, 7);
    p.Disc(0.28f, 0.45f, 0.1f, Green, 7);
}

// A rack of shelves with things on them (books, tins, tools, bottles).
void Rack(const Pen& p, int seed) {
    p.Box(0.5f, 0.5f, 0.95f, 0.5f, WoodDark, 5, true);
    for (int row = 0; row < 2; ++row) {
        const float v = row == 0 ? 0.38f : 0.62f;
        for (int k = 0; k < 6; ++k) {
            // Stepping by 5 modulo 6 walks the six colours backwards without a repeat within the
            // row, and the second row starts three further on. Seed 0 gives 0, 5, 4, 3, 2, 1 and
            // then 3, 2, 1, 0, 5, 4. The 6 has to match the length of Items.
            const Color c = Items[static_cast<std::size_t>(seed + k * 5 + row * 3) % 6];
            // Six items centred from 0.12 to 0.88, so the row sits evenly in the rack, with gaps
            // of 0.042 between them.
            p.Box(0.12f + k * 0.152f, v, 0.11f, 0.18f, c, 6);
        }
    }
}

void Fridge(const Pen& p) {
    for (float u : {0.27f, 0.73f}) {
        p.Box(u, 0.5f, 0.42f, 0.6f, SteelLight, 5, true);
        p.Box(u, 0.5f, 0.36f, 0.52f, Color::Hex(0xEEF3F6), 6);
        // The handle is shifted the same way on both doors, to u 0.41 and 0.87, so the doors look
        // hinged on the same side.
        p.Box(u + 0.14f, 0.5f, 0.03f, 0.3f, SteelDark, 7);
    }
}

void Washers(const Pen& p) {
    for (float u : {0.27f, 0.73f}) {
        p.Box(u, 0.5f, 0.44f, 0.62f, Color::Hex(0xF6F6F2), 5, true);
        p.Ring(u, 0.56f, 0.28f, SteelDark, 6, 3);
        // The water is partly transparent, so the pale body shows through. Its radius is 0.06
        // metres less than the ring's, which leaves a gap inside the rim.
        p.Disc(u, 0.56f, 0.22f, Water.WithAlpha(0.75f), 6);
        p.Box(u, 0.28f, 0.3f, 0.06f, SteelDark, 7);
    }
}

void Ironing(const Pen& p) {
    p.Box(0.45f, 0.5f, 0.8f, 0.3f, Color::Hex(0x9FB8D6), 5, true);
    // The board's box ends at u 0.85, exactly the centre of this disc. With the same colour and
    // order the two read as one board with a round tip.
    p.Disc(0.85f, 0.5f, 0.28f, Color::Hex(0x9FB8D6), 5);
    p.Box(0.4f, 0.5f, 0.18f, 0.16f, SteelDark, 6);
    p.Box(0.36f, 0.5f, 0.07f, 0.08f, Red, 7);
}

void Generator(const Pen& p) {
    // A machine in warning yellow, its fan turning under a grille.
    p.Box(0.5f, 0.5f, 0.92f, 0.8f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.84f, 0.72f, Hazard, 6);
    // The fan's disc and ring are sized in metres and set left of the middle, which leaves the
    // right end free for the two lamps.
    p.Disc(0.38f, 0.5f, 0.42f, Dark, 7);
    p.Ring(0.38f, 0.5f, 0.32f, Steel, 7, 2);
    p.Box(0.82f, 0.7f, 0.12f, 0.12f, Green, 7);
    p.Box(0.82f, 0.35f, 0.12f, 0.12f, Red, 7);
}

void Solar(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.95f, 0.7f, Color::Hex(0x24365C), 5, true);
    // Three upright lines at 0.25, 0.5 and 0.75 and the one along the middle divide the panel into
    // eight cells.
    for (int k = 1; k < 4; ++k) {
        p.Box(k * 0.25f, 0.5f, 0.02f, 0.68f, Color::Hex(0x8FB0D8), 6);
    }
    p.Box(0.5f, 0.5f, 0.93f, 0.02f, Color::Hex(0x8FB0D8), 6);
}

void Pump(const Pen& p) {
    // The pipe shares order 5 with the pump's body and is added first, so that the body can cover
    // the middle of it.
    p.Bar(0.05f, 0.5f, 0.95f, 0.5f, 0.22f, SteelDark, 5);
    p.Disc(0.5f, 0.5f, 0.62f, Water, 5, true);
    p.Disc(0.5f, 0.5f, 0.45f, Lighter(Water, 0.15f), 6);
    p.Disc(0.5f, 0.5f, 0.14f, SteelDark, 7);
}

void WaterTower(const Pen& p) {
    p.Disc(0.5f, 0.5f, 0.9f, SteelDark, 5, true);
    p.Disc(0.5f, 0.5f, 0.78f, Water, 6);
    // A lighter outline inside the water disc; like the two discs it is measured in metres and
    // does not follow the size of the area.
    p.Ring(0.5f, 0.5f, 0.5f, Lighter(Water, 0.25f), 7, 2);
}

void Heater(const Pen& p) {
    p.Disc(0.5f, 0.5f, 0.7f, Color::Hex(0xB8703E), 5, true);
    p.Disc(0.5f, 0.5f, 0.55f, Color::Hex(0xD08A52), 6);
    p.Disc(0.5f, 0.5f, 0.15f, Red, 7);
}

void Soap(const Pen& p) {
    p.Box(0.5f, 0.2f, 0.8f, 0.14f, SteelLight, 5, true);
    // The three bars lie on the shelf at the back: same v as the shelf, one order higher, and less
    // deep, so its edge stays visible.
    for (float u : {0.25f, 0.5f, 0.75f}) {
        p.Box(u, 0.2f, 0.12f, 0.1f, Color::Hex(0x9ED8C4), 6);
    }
    p.Box(0.5f, 0.62f, 0.7f, 0.36f, Palette::White, 5, true);
    p.Box(0.5f, 0.62f, 0.6f, 0.06f, Water, 6);
}

void CoinBox(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.5f, 0.5f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.4f, 0.4f, Steel, 6);
    // The slot lies towards the front and the coin towards the back, both inside the inner box,
    // which covers v 0.3 to 0.7.
    p.Box(0.5f, 0.58f, 0.22f, 0.05f, Dark, 7);
    p.Disc(0.5f, 0.38f, 0.1f, Hazard, 7);
}

void Detector(const Pen& p) {
    // A walk-through arch: two posts and the beam over them, a red lamp on top.
    p.Box(0.2f, 0.5f, 0.14f, 0.5f, SteelLight, 5, true);
    p.Box(0.8f, 0.5f, 0.14f, 0.5f, SteelLight, 5, true);
    // The beam spans u 0.13 to 0.87, the outer edges of the two posts, and its higher order lays
    // it over them.
    p.Box(0.5f, 0.5f, 0.74f, 0.12f, Steel, 6);
    p.Disc(0.5f, 0.5f, 0.1f, Red, 7);
}

void Desk(const Pen& p, int screens) {
    // A desk with its monitors and the chair in front.
    p.Box(0.5f, 0.6f, 0.9f, 0.4f, Wood, 5, true);
    p.Box(0.5f, 0.6f, 0.84f, 0.32f, WoodLight, 6);
    for (int k = 0; k < screens; ++k) {
        // One screen goes in the middle, and testing for it first avoids a division by zero. More
        // are spread from 0.25 to 0.75: two stand at 0.25 and 0.75, three at 0.25, 0.5 and 0.75.
        const float u = screens == 1 ? 0.5f : 0.25f + 0.5f * k / (screens - 1);
        p.Box(u, 0.68f, 0.22f, 0.08f, Dark, 7);
        // The glow is shifted from the monitor's centre towards the chair at v 0.22, so the screen
        // faces the sitter.
        p.Box(u, 0.64f, 0.18f, 0.04f, ScreenGlow, 7);
    }
    p.Disc(0.5f, 0.22f, 0.28f, Dark, 5, true);
    p.Disc(0.5f, 0.22f, 0.2f, SteelDark, 6);
}

void PlayCorner(const Pen& p) {
    // The mat has no shadow because it lies flat; the toys on it have one although they are on
    // order 6.
    p.Box(0.5f, 0.5f, 0.9f, 0.9f, Color::Hex(0xF1C7D0), 5);
    p.Ring(0.5f, 0.5f, 0.6f, Color::Hex(0xE39AAA), 6, 2);
    p.Box(0.3f, 0.35f, 0.16f, 0.16f, Items[1], 6, true);
    p.Box(0.65f, 0.65f, 0.16f, 0.16f, Items[2], 6, true);
    p.Disc(0.7f, 0.3f, 0.16f, Items[0], 6, true);
}

void Mops(const Pen& p) {
    p.Disc(0.35f, 0.45f, 0.35f, Color::Hex(0xE2B93B), 5, true);
    p.Disc(0.35f, 0.45f, 0.26f, Water.WithAlpha(0.8f), 6);
    // The handle starts inside the bucket and runs out to the front corner, one order above the
    // bucket's body.
    p.Bar(0.45f, 0.5f, 0.9f, 0.9f, 0.07f, WoodLight, 6);
    p.Box(0.75f, 0.3f, 0.3f, 0.2f, SteelLight, 5, true);
}

void Scrubber(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.6f, 0.8f, Color::Hex(0x3F7FBF), 5, true);
    p.Disc(0.5f, 0.3f, 0.3f, Dark, 6);
    p.Box(0.5f, 0.72f, 0.4f, 0.12f, SteelLight, 6);
}

void Crate(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.8f, 0.8f, Color::Hex(0x9C7447), 5, true);
    p.Bar(0.15f, 0.15f, 0.85f, 0.85f, 0.1f, WoodDark, 6);
    p.Bar(0.15f, 0.85f, 0.85f, 0.15f, 0.1f, WoodDark, 6);
}

// [SECTION] Decor
// A plant in its pot, leaves round it.
void Plant(const Pen& p) {
    // Unlike most bought pieces, the decor sizes its discs by the area. W(0.42) is a radius, so
    // the pot is 0.84 of the back's length across and needs an area about as deep as it is long.
    p.Disc(0.5f, 0.5f, p.W(0.42f), Color::Hex(0xA0603A), 5, true);
    p.Disc(0.5f, 0.5f, p.W(0.34f), Color::Hex(0x4C7D43), 6);
    p.Disc(0.38f, 0.58f, p.W(0.18f), Color::Hex(0x6A9A58), 7);
    p.Disc(0.62f, 0.42f, p.W(0.14f), Color::Hex(0x7DB06A), 7);
}

void Bush(const Pen& p) {
    // The radius of half the length makes the bush touch both ends of its area.
    p.Disc(0.5f, 0.5f, p.W(0.5f), Color::Hex(0x3F6B3A), 5, true);
    p.Disc(0.4f, 0.6f, p.W(0.26f), Color::Hex(0x5E8F4E), 6);
}

void Bench(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.98f, 0.7f, WoodDark, 5, true);
    p.Box(0.5f, 0.5f, 0.94f, 0.5f, Wood, 6);
    for (float v : {0.38f, 0.62f}) {
        p.Box(0.5f, v, 0.9f, 0.04f, WoodDark, 7);
    }
}

void Filing(const Pen& p) {
    p.Box(0.5f, 0.5f, 0.96f, 0.9f, SteelDark, 5, true);
    // Each cabinet is 0.44 wide, which leaves a dark gap from 0.48 to 0.52 between them. The
    // handles at v 0.82 are on the front.
    for (float u : {0.26f, 0.74f}) {
        p.Box(u, 0.5f, 0.44f, 0.78f, Steel, 6);
        p.Box(u, 0.82f, 0.2f, 0.08f, SteelDark, 7);
    }
}

// A row of lockers, their doors with vents and handles.
void Lockers(const Pen& p) {
    // One door per full half metre: 1.8 metres give 3 doors of 0.6 each. The minimum of one keeps
    // a very short row drawable and the divisions by n valid.
    const int n = std::max(1, static_cast<int>(p.Along() / 0.5f));
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelDark, 5, true);
    for (int k = 0; k < n; ++k) {
        const float u = (k + 0.5f) / n;
        // Each door fills 0.88 of its share, so the dark body shows as a line between neighbours,
        // and the two blues alternate to tell them apart.
        p.Box(u, 0.5f, 0.88f / n, 0.86f, k % 2 == 0 ? Color::Hex(0x6F8FAF) : Color::Hex(0x7FA0BF), 6);
        p.Box(u, 0.86f, 0.3f / n, 0.06f, Dark, 7);
    }
}

void Towels(const Pen& p) {
    p.Box(0.5f, 0.3f, 1.0f, 0.2f, SteelLight, 5);
    const Color colours[] = {Palette::White, Color::Hex(0x9ED8C4), Color::Hex(0xF1C7D0)};
    for (int k = 0; k < 3; ++k) {
        // The towels overlap the rail behind them, which ends at v 0.4, and they cast the shadow
        // instead of it.
        p.Box(0.2f + k * 0.3f, 0.55f, 0.24f, 0.7f, colours[k], 6, true);
    }
}

void Drain(const Pen& p) {
    // Orders 3 and 4 keep the drain flat on the floor, below the furniture bodies at 5.
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Tile.WithAlpha(0.9f), 3);
    p.Disc(0.5f, 0.5f, p.W(0.12f), SteelDark, 4);
    for (float k : {0.35f, 0.5f, 0.65f}) {
        p.Box(0.5f, k, 0.16f, 0.02f, Steel, 4);
    }
}

void Rug(const Pen& p) {
    // The three fields share order 3, so they must be added from the largest to the smallest. On a
    // higher order the rug could cover the details of its neighbours.
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Color::Hex(0xB5533C), 3);
    p.Box(0.5f, 0.5f, 0.88f, 0.82f, Color::Hex(0xD9824F), 3);
    p.Box(0.5f, 0.5f, 0.6f, 0.46f, Color::Hex(0xE9B46B), 3);
}

// A dining table with a bench each side and trays set out.
// A floor inlay in the middle of a hall: a border of darker tiles round a lighter field.
void Tiles(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Color::Hex(0xC9A27A, 0.55f), 3);
    p.Box(0.5f, 0.5f, 0.9f, 0.88f, Color::Hex(0xF0DDBF, 0.7f), 3);
    // The smaller of the two limits keeps the disc inside the field in long halls: in 6 by 2
    // metres it takes 0.5 from the depth, not 1.2 from the length.
    p.Disc(0.5f, 0.5f, std::min(p.W(0.2f), p.D(0.25f)), Color::Hex(0xC9A27A, 0.55f), 3);
}

void DiningSet(const Pen& p) {
    p.Box(0.5f, 0.12f, 0.88f, 0.2f, WoodDark, 5, true);
    p.Box(0.5f, 0.88f, 0.88f, 0.2f, WoodDark, 5, true);
    p.Box(0.5f, 0.5f, 1.0f, 0.5f, Wood, 5, true);
    p.Box(0.5f, 0.5f, 0.94f, 0.42f, WoodLight, 6);
    for (float u : {0.2f, 0.5f, 0.8f}) {
        for (float v : {0.38f, 0.62f}) {
            p.Box(u, v, 0.16f, 0.13f, Sheet, 7);
            // The sum, cut to a whole number, gives only the colours 5 and 2, in a chequered
            // pattern: 5, 2, 5 along v 0.38 and 2, 5, 2 along v 0.62. At u 0.2, v 0.38 it is 5.8,
            // so 5; at v 0.62 it is 8.2, so 8 and then 2.
            p.Disc(u, v, p.W(0.035f), Items[static_cast<int>(u * 10 + v * 10) % 6], 7);
        }
    }
}

// A table with a chair on each side (visits, reading).
void TableWithChairs(const Pen& p, Color top, bool books) {
    // The chairs reach to v 0.2 and from v 0.8, exactly where the table begins and ends, so they
    // touch it without lying under it.
    for (float v : {0.1f, 0.9f}) {
        p.Box(0.3f, v, 0.24f, 0.2f, SteelDark, 5, true);
        p.Box(0.7f, v, 0.24f, 0.2f, SteelDark, 5, true);
    }
    p.Box(0.5f, 0.5f, 1.0f, 0.6f, WoodDark, 5, true);
    p.Box(0.5f, 0.5f, 0.94f, 0.52f, top, 6);
    if (books) {
        p.Box(0.3f, 0.42f, 0.16f, 0.14f, Items[1], 7);
        p.Box(0.68f, 0.58f, 0.18f, 0.12f, Items[0], 7);
    } else {
        p.Box(0.5f, 0.5f, 0.04f, 0.52f, SteelLight, 7); // the glass between the two sides
    }
}

// A picnic table on the grass: the table between two benches.
void Picnic(const Pen& p) {
    p.Box(0.5f, 0.14f, 0.9f, 0.2f, WoodDark, 5, true);
    p.Box(0.5f, 0.86f, 0.9f, 0.2f, WoodDark, 5, true);
    p.Box(0.5f, 0.5f, 1.0f, 0.44f, Wood, 5, true);
    // Thin dark lines divide the top into four boards; they are as deep as the table and end at
    // its edges.
    for (float u : {0.25f, 0.5f, 0.75f}) {
        p.Box(u, 0.5f, 0.02f, 0.44f, WoodDark, 6);
    }
}

void Weights(const Pen& p) {
    p.Box(0.5f, 0.3f, 1.0f, 0.3f, Dark, 5, true);
    for (float u : {0.15f, 0.35f, 0.55f, 0.75f}) {
        // The radius is taken from the depth, as the rack is meant to be long and shallow: in 2 by
        // 0.8 metres it is 0.11, where the length would give 0.28. The added 0.05 puts the discs
        // at 0.2, 0.4, 0.6 and 0.8.
        p.Disc(u + 0.05f, 0.3f, p.D(0.14f), SteelDark, 6);
        p.Disc(u + 0.05f, 0.3f, p.D(0.06f), Steel, 7);
    }
    p.Bar(0.05f, 0.78f, 0.95f, 0.78f, p.D(0.08f), SteelLight, 6);
    for (float u : {0.12f, 0.88f}) {
        p.Box(u, 0.78f, 0.06f, 0.34f, Red, 7);
    }
}

// An electrical cabinet: grey doors, a dial and lamps.
void Panel(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.92f, 0.76f, Color::Hex(0xB9C2CB), 6);
    // The dial is sized by the depth, so it stays within a cabinet that is long and shallow.
    p.Disc(0.3f, 0.5f, p.D(0.2f), Dark, 7);
    p.Box(0.62f, 0.5f, 0.06f, 0.3f, Hazard, 7);
    p.Box(0.8f, 0.65f, 0.08f, 0.16f, Green, 7);
    p.Box(0.8f, 0.35f, 0.08f, 0.16f, Red, 7);
}

void Transformer(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.86f, 0.84f, Color::Hex(0x7F8C96), 6);
    // Dark ribs across the lid; they are a little shorter than it, so its rim stays whole.
    for (float u : {0.25f, 0.5f, 0.75f}) {
        p.Box(u, 0.5f, 0.05f, 0.8f, SteelDark, 7);
    }
    p.Box(0.5f, 0.86f, 0.4f, 0.1f, Hazard, 7);
}

void Batteries(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Dark, 5, true);
    for (int k = 0; k < 4; ++k) {
        // The centres run from 0.14 to 0.86, evenly about the middle. Each cell is 0.2 wide, which
        // leaves a dark gap of 0.04 to the next.
        const float u = 0.14f + k * 0.24f;
        p.Box(u, 0.5f, 0.2f, 0.84f, Color::Hex(0x3A5F8A), 6);
        p.Box(u, 0.82f, 0.08f, 0.08f, Red, 7);
        p.Box(u, 0.18f, 0.08f, 0.08f, Dark, 7);
    }
}

void Cables(const Pen& p) {
    // On orders 3 and 4, so furniture placed over the cables covers them.
    p.Box(0.5f, 0.5f, 1.0f, 0.5f, Color::Hex(0x5C5F66), 3);
    p.Bar(0.02f, 0.4f, 0.98f, 0.4f, p.D(0.08f), Hazard, 4);
    p.Bar(0.02f, 0.6f, 0.98f, 0.6f, p.D(0.08f), Red, 4);
}

void Tank(const Pen& p) {
    // The discs shrink towards the middle while their order rises or stays the same. The lid at
    // the centre shares order 7 with the ring but lies well inside it.
    p.Disc(0.5f, 0.5f, p.W(0.49f), SteelDark, 5, true);
    p.Disc(0.5f, 0.5f, p.W(0.42f), Color::Hex(0x7FA6C4), 6);
    p.Ring(0.5f, 0.5f, p.W(0.3f), Color::Hex(0xA9C6DB), 7, 2);
    p.Disc(0.5f, 0.5f, p.W(0.09f), SteelDark, 7);
}

void Pipes(const Pen& p) {
    // Bar takes no shadow of its own, so it is set on the renderer it returns. The shadow is
    // smaller than that of the standing pieces, which keeps the pipes low.
    p.Bar(0.0f, 0.32f, 1.0f, 0.32f, p.D(0.3f), SteelDark, 5).SetShadow(Shadow(0.06f, 0.1f));
    p.Bar(0.0f, 0.72f, 1.0f, 0.72f, p.D(0.3f), Water, 5).SetShadow(Shadow(0.06f, 0.1f));
    for (float u : {0.3f, 0.7f}) {
        // The wheels are wider than the pipe they sit on: a radius of 0.32 of the depth against
        // half of its 0.3 thickness.
        p.Disc(u, 0.72f, p.D(0.32f), Red, 6);
        p.Disc(u, 0.72f, p.D(0.12f), Dark, 7);
    }
}

void Filter(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelDark, 5, true);
    // Sized by the length alone, so the discs suit an area that is about as deep as it is long.
    p.Disc(0.5f, 0.5f, p.W(0.4f), Water, 6);
    p.Disc(0.5f, 0.5f, p.W(0.26f), Lighter(Water, 0.2f), 7);
}

void SickBed(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelLight, 5, true);
    p.Box(0.5f, 0.52f, 0.88f, 0.9f, Sheet, 6);
    p.Box(0.5f, 0.13f, 0.7f, 0.12f, Palette::White, 7);
    // The blanket covers v 0.39 to 0.89 and the pillow ends at 0.19, so a strip of sheet shows
    // between them. The pillow is at the back, which puts the head to the wall.
    p.Box(0.5f, 0.64f, 0.88f, 0.5f, Color::Hex(0x9FC7E0), 7);
}

void MedCabinet(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Sheet, 5, true);
    // Both bars are centred on the same point and share a colour and an order, so they merge into
    // a cross.
    p.Box(0.5f, 0.55f, 0.08f, 0.5f, Green, 6);
    p.Box(0.5f, 0.55f, 0.3f, 0.16f, Green, 6);
}

void Washer(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Color::Hex(0xF6F6F2), 5, true);
    p.Box(0.5f, 0.14f, 0.9f, 0.16f, Color::Hex(0xD9DEE3), 6);
    p.Disc(0.78f, 0.14f, p.W(0.05f), Green, 7);
    // The door sits in front of the control strip, which ends at v 0.22. Door and water are sized
    // by the length, so the machine should be about square.
    p.Ring(0.5f, 0.58f, p.W(0.34f), SteelDark, 6, 2);
    p.Disc(0.5f, 0.58f, p.W(0.28f), Water.WithAlpha(0.8f), 6);
}

void Basket(const Pen& p) {
    p.Disc(0.5f, 0.5f, p.W(0.46f), Color::Hex(0xC9A36A), 5, true);
    // The colour comes from the basket's place, so it is the same on each drawing. A negative
    // place leaves a negative remainder, hence the added 6: MinX -2.5 gives -7, then -1, then
    // colour 5.
    p.Disc(0.45f, 0.55f, p.W(0.3f), Items[(static_cast<int>(p.Area.MinX * 3) % 6 + 6) % 6], 6);
    p.Disc(0.6f, 0.42f, p.W(0.2f), Sheet, 6);
}

void FoldTable(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Steel, 5, true);
    p.Box(0.5f, 0.5f, 0.94f, 0.86f, SteelLight, 6);
    const Color folded[] = {Items[1], Items[4], Sheet, Items[3]};
    for (int k = 0; k < 4; ++k) {
        // The stacks are 0.16 wide at steps of 0.22, so 0.06 of the table shows between them.
        p.Box(0.16f + k * 0.22f, 0.5f, 0.16f, 0.44f, folded[k], 7);
    }
}

// Shelves with goods, books or supplies, as colourful blocks in two rows.
void Shelf(const Pen& p, int seed, Color frame) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, frame, 5, true);
    // One block for each full 0.22 metres, at least three: 2 metres give 9. Longer shelves get
    // more blocks, not wider ones.
    const int n = std::max(3, static_cast<int>(p.Along() / 0.22f));
    for (int row = 0; row < 2; ++row) {
        const float v = row == 0 ? 0.3f : 0.7f;
        for (int k = 0; k < n; ++k) {
            // The same colour walk as in Rack. With more than six blocks it starts over, so
            // neighbours still differ.
            const Color c = Items[static_cast<std::size_t>(seed + k * 5 + row * 3) % 6];
            p.Box((k + 0.5f) / n, v, 0.75f / n, 0.3f, c, 6);
        }
    }
}

void Crates(const Pen& p) {
    p.Box(0.4f, 0.42f, 0.76f, 0.76f, Color::Hex(0x9C7447), 5, true);
    p.Bar(0.08f, 0.08f, 0.72f, 0.76f, p.W(0.07f), WoodDark, 6);
    // The small crate shares order 6 with the plank before it and must be added later, as it
    // covers that plank's end. Its shadow makes it stand on the large one.
    p.Box(0.76f, 0.74f, 0.44f, 0.44f, Color::Hex(0xB38857), 6, true);
    p.Box(0.76f, 0.74f, 0.3f, 0.06f, WoodDark, 7);
}

void Vending(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, Color::Hex(0xC7423A), 5, true);
    p.Box(0.4f, 0.56f, 0.6f, 0.6f, Color::Hex(0x2B3B55), 6);
    for (int k = 0; k < 3; ++k) {
        // The index runs from 2 to 4; Items ends at 5, so there is room for one more column at
        // most.
        p.Box(0.22f + k * 0.18f, 0.56f, 0.12f, 0.4f, Items[k + 2], 7);
    }
    p.Box(0.84f, 0.6f, 0.1f, 0.3f, Hazard, 7);
}

void Monitors(const Pen& p) {
    p.Box(0.5f, 0.32f, 1.0f, 0.56f, Wood, 5, true);
    p.Box(0.5f, 0.32f, 0.96f, 0.5f, WoodLight, 6);
    for (float u : {0.2f, 0.5f, 0.8f}) {
        p.Box(u, 0.16f, 0.26f, 0.1f, Dark, 7);
        // The glow is on the front side of each monitor, towards the chair at v 0.8.
        p.Box(u, 0.2f, 0.22f, 0.05f, ScreenGlow, 7);
    }
    p.Box(0.5f, 0.42f, 0.3f, 0.1f, Dark, 7); // keyboard
    p.Disc(0.5f, 0.8f, p.W(0.11f), Dark, 5, true);
    p.Disc(0.5f, 0.8f, p.W(0.08f), SteelDark, 6);
}

void Meeting(const Pen& p) {
    for (float u : {0.25f, 0.5f, 0.75f}) {
        // A radius of 0.1 of the depth brings the chairs exactly to the table's edges at v 0.2 and
        // 0.8.
        p.Disc(u, 0.1f, p.D(0.1f), SteelDark, 5, true);
        p.Disc(u, 0.9f, p.D(0.1f), SteelDark, 5, true);
    }
    p.Box(0.5f, 0.5f, 0.96f, 0.6f, WoodDark, 5, true);
    p.Box(0.5f, 0.5f, 0.9f, 0.52f, Wood, 6);
    p.Box(0.35f, 0.5f, 0.2f, 0.26f, Sheet, 7);
}

void Sink(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelLight, 5, true);
    p.Box(0.5f, 0.58f, 0.76f, 0.66f, Palette::SteelPale, 6);
    // The tap is at the back, on the strip that the basin leaves free up to v 0.25.
    p.Disc(0.5f, 0.14f, p.D(0.1f), SteelDark, 7);
}

void Bucket(const Pen& p) {
    p.Disc(0.5f, 0.5f, p.W(0.44f), Color::Hex(0x3F7FBF), 5, true);
    // Slightly transparent water, so the blue of the bucket tints it.
    p.Disc(0.5f, 0.5f, p.W(0.32f), Water.WithAlpha(0.85f), 6);
}

void Oven(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.92f, 0.86f, Steel, 6);
    p.Box(0.5f, 0.62f, 0.7f, 0.46f, Dark, 7);
    // The glowing window shares the door's order and must follow it. The knobs sit on the strip
    // behind the door, which starts at v 0.39.
    p.Box(0.5f, 0.62f, 0.6f, 0.3f, Palette::Blanket, 7);
    for (float u : {0.25f, 0.5f, 0.75f}) {
        p.Disc(u, 0.18f, p.D(0.06f), Dark, 7);
    }
}

void BreadRack(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelLight, 5, true);
    for (int k = 0; k < 4; ++k) {
        for (float v : {0.3f, 0.7f}) {
            // Four loaves in each of two rows, from u 0.15 to about 0.85. The radius follows the
            // depth, so a rack too short for its depth makes them overlap.
            p.Disc(0.15f + k * 0.233f, v, p.D(0.16f), Color::Hex(0xC98A4B), 6);
        }
    }
}

void WorkTable(const Pen& p) {
    p.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelDark, 5, true);
    p.Box(0.5f, 0.5f, 0.96f, 0.9f, SteelLight, 6);
    p.Disc(0.3f, 0.5f, p.D(0.26f), Color::Hex(0xF2E6CF), 7);
    // The bar runs slanted beside the disc, which is centred at u 0.3, and shares its order, so
    // the two should stay clear of each other.
    p.Bar(0.55f, 0.3f, 0.85f, 0.7f, p.D(0.08f), WoodLight, 7);
}

void Sacks(const Pen& p) {
    for (float u : {0.28f, 0.72f}) {
        // The sacks reach to u 0.53 and from 0.47, so the second leans over the edge of the first.
        p.Disc(u, 0.5f, p.W(0.25f), Color::Hex(0xE8DCC2), 5, true);
        p.Disc(u, 0.5f, p.W(0.1f), Color::Hex(0xC9B690), 6);
    }
}

void Toilet(const Pen& p) {
    p.Box(0.5f, 0.16f, 0.9f, 0.3f, SteelLight, 5, true);
    // The bowl is sized by the length but placed by the depth, and it stands in front of the
    // cistern, which ends at v 0.31.
    p.Disc(0.5f, 0.6f, p.W(0.42f), SteelLight, 5, true);
    p.Disc(0.5f, 0.6f, p.W(0.28f), Palette::SteelPale, 6);
}

using DecorDrawer = std::function<void(const Pen&)>;

// The table is built on the first call and kept. A key has to equal DecorPiece::Kind exactly;
// drawings that need more than a Pen are wrapped in a lambda that fixes their seed, colours or
// variant.
const std::map<std::string, DecorDrawer>& DecorDrawings() {
    static const std::map<std::string, DecorDrawer> drawings = {
        {"plant", Plant},
        {"bush", Bush},
        {"bench", Bench},
        {"filing", Filing},
        {"lockers", Lockers},
        {"towels", Towels},
        {"drain", Drain},
        {"rug", Rug},
        {"tiles", Tiles},
        {"diningset", DiningSet},
        {"visittable", [](const Pen& p) { TableWithChairs(p, WoodLight, false); }},
        {"readtable", [](const Pen& p) { TableWithChairs(p, Wood, true); }},
        {"picnic", Picnic},
        {"weights", Weights},
        {"panel", Panel},
        {"transformer", Transformer},
        {"batteries", Batteries},
        {"cables", Cables},
        {"tank", Tank},
        {"pipes", Pipes},
        {"filter", Filter},
        {"sickbed", SickBed},
        {"medcabinet", MedCabinet},
        {"washer", Washer},
        {"basket", Basket},
        {"foldtable", FoldTable},
        {"shelf", [](const Pen& p) { Shelf(p, 1, WoodDark); }},
        {"bookshelf", [](const Pen& p) { Shelf(p, 3, Color::Hex(0x6B4A30)); }},
        {"supplies", [](const Pen& p) { Shelf(p, 0, SteelDark); }},
        {"crates", Crates},
        {"vending", Vending},
        {"monitors", Monitors},
        {"meeting", Meeting},
        {"sink", Sink},
        {"bucket", Bucket},
        {"oven", Oven},
        {"rack", BreadRack},
        {"worktable", WorkTable},
        {"sacks", Sacks},
        {"toilet", Toilet},
    };
    return drawings;
}

using PieceDrawer = std::function<void(const Pen&)>;

// Looked up by the name of the bought piece, built once like the decor's table. Several names may
// share one drawing, as register, till and terminal do, and one drawing may serve several pieces
// with different seeds or screen counts.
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
    // Its front to the spot where it is used, its back to the wall.
    DecorFacing facing = DecorFacing::South;
    // Only the first point of the first place decides; a piece without one keeps the plain South
    // frame.
    if (!piece.Places.empty() && !piece.Places.front().Points.empty()) {
        const Vector3 d = piece.Places.front().Points.front().At - piece.Area.Center();
        // The larger distance from the centre picks the axis. A point 1.5 to the east and 0.4 to
        // the north gives West: the back is on the west side and the front looks east. Equal
        // distances go by z.
        if (std::abs(d.x) > std::abs(d.z)) {
            facing = d.x > 0 ? DecorFacing::West : DecorFacing::East;
        } else {
            facing = d.z > 0 ? DecorFacing::South : DecorFacing::North;
        }
    }
    const Pen pen{object, piece.Area, facing};
    const auto& pieces = Pieces();
    const auto it = pieces.find(piece.Name);
    // An unknown name still shows as a crate, so a bought piece is visible before it has a
    // drawing.
    if (it == pieces.end()) {
        Crate(pen);
        return;
    }
    it->second(pen);
}

void DrawDecor(GameObject& object, const DecorPiece& piece) {
    const auto& drawings = DecorDrawings();
    if (const auto it = drawings.find(piece.Kind); it != drawings.end()) {
        it->second(Pen{object, piece.Area, piece.Facing});
    }
}

// [SECTION] Service points
void DrawServicePoint(GameObject& object, const LayoutPoint& point, const std::string& roomName) {
    // The room's name decides, and the case counts: a name containing "Shower" gets a tray, any
    // other a counter.
    if (roomName.find("Shower") != std::string::npos) {
        // A tiled tray with its drain, the shower head on the wall side.
        const LayoutRect tray{point.At.x - 0.6f, point.At.z - 0.6f, point.At.x + 0.6f, point.At.z + 0.6f};
        // Without a facing the Pen uses the plain South frame, so v runs towards higher z and the
        // turn is handled below. The tray is 1.2 metres wide, and its parts stay on order 4, under
        // the furniture.
        const Pen pen{object, tray};
        pen.Box(0.5f, 0.5f, 1.0f, 1.0f, SteelLight, 4);
        pen.Box(0.5f, 0.5f, 0.9f, 0.9f, Tile, 4);
        pen.Disc(0.5f, 0.5f, 0.08f, SteelDark, 4);
        // Rotation is read as degrees from 0 to 360. Strictly between 90 and 270 the head goes to
        // the high z side, about 0.5 metres from the point; at exactly 90 or 270 it stays on the
        // low side.
        const bool headUp = point.Rotation > 90 && point.Rotation < 270;
        pen.Disc(0.5f, headUp ? 0.92f : 0.08f, 0.14f, Steel, 6);
        return;
    }
    // A counter behind the point, with its till.
    const float back = point.Rotation > 90 && point.Rotation < 270 ? 0.7f : -0.7f;
    // The counter is 1 metre by 0.56, centred 0.7 from the point, so its near edge is 0.42 away
    // and leaves room to stand.
    const LayoutRect counter{point.At.x - 0.5f, point.At.z + back - 0.28f, point.At.x + 0.5f,
                             point.At.z + back + 0.28f};
    const Pen pen{object, counter};
    pen.Box(0.5f, 0.5f, 1.0f, 1.0f, Color::Hex(0x7C6A58), 5, true);
    pen.Box(0.5f, 0.5f, 0.9f, 0.75f, Color::Hex(0x9A8570), 6);
    // The till is always towards higher x, as the Pen is not turned with the point.
    pen.Box(0.68f, 0.5f, 0.3f, 0.5f, Dark, 7);
}

} // namespace Game::WorldView
