#pragma once
// The world's colours: the prison's structure, rooms, furniture, people, grounds and the marks drawn
// over them, in one place (the interface's own colours are ui/Style/Theme.h's Palette). A colour that
// means one thing keeps one name wherever it is drawn; a look with a translucent use takes
// `.WithAlpha(a)`.

#include "engine/render/Color.h"

namespace Game::WorldView::Palette {

using Engine::Color;

// Structure
constexpr Color Wall = Color::Hex(0x3D4150);
constexpr Color CorridorFloor = Color::Hex(0xD9D3C7);
constexpr Color CorridorLine = Color::Hex(0xC2B9A6);
constexpr Color ForecourtFloor = Color::Hex(0xA39C8A);
constexpr Color Door = Color::Hex(0xB08A5B);
constexpr Color CellBars = Color::Hex(0x5C5F66);

// Room floors by kind
constexpr Color CellFloor = Color::Hex(0xA9B7C6);
constexpr Color YardGrass = Color::Hex(0x8DB36B);
constexpr Color DiningFloor = Color::Hex(0xE6C79C);
constexpr Color AdmissionFloor = Color::Hex(0xB9D3DC);
constexpr Color QueueRoomFloor = Color::Hex(0xE3D5EA);
constexpr Color PlainRoomFloor = Color::Hex(0xCFCABD);
constexpr Color Court = Color::Hex(0xC97A4A);
constexpr Color CourtEdge = Color::Hex(0xB8643C);

// Building sites
constexpr Color SiteFloor = Color::Hex(0xC8B48A);
constexpr Color SiteCrate = Color::Hex(0x9C7447);
constexpr Color SiteCrateLid = Color::Hex(0xB38857);
constexpr Color SiteText = Color::Hex(0x5A4A2A);
constexpr Color Sand = Color::Hex(0xD9B878);
constexpr Color SandLight = Color::Hex(0xE6CB94);
constexpr Color Plank = Color::Hex(0xC99A5E);
constexpr Color PlankDark = Color::Hex(0xB3864F);

// Marks over the field: hazard paint (site tape, wait areas, the selected outline), the offer arrow
constexpr Color Hazard = Color::Hex(0xF2C230);
constexpr Color HazardEdge = Color::Hex(0xE0A91E);
constexpr Color SafetyOrange = Color::Hex(0xF08A24);
constexpr Color Offer = Color::Hex(0x5E9E4A);
constexpr Color OfferShine = Color::Hex(0x8CC276);
constexpr Color Spark = Color::Hex(0xFFE27A);
constexpr Color Rope = Color::Hex(0xB0413A);

// Labels
constexpr Color LabelDark = Color::Hex(0x2B2D36);
constexpr Color White = Color::Hex(0xFFFFFF);

// Materials of furniture and fittings
constexpr Color Wood = Color::Hex(0xB98A5A);
constexpr Color WoodLight = Color::Hex(0xD2A877);
constexpr Color WoodDark = Color::Hex(0x8A6240);
constexpr Color Steel = Color::Hex(0x9AA3AD);
constexpr Color SteelLight = Color::Hex(0xC7CDD3);
constexpr Color SteelPale = Color::Hex(0xE9EEF2);
constexpr Color SteelDark = Color::Hex(0x5C646E);
constexpr Color Screen = Color::Hex(0x2B3B55);
constexpr Color ScreenGlow = Color::Hex(0x6FB6E8);
constexpr Color Sheet = Color::Hex(0xF3F0E8);
constexpr Color Blanket = Color::Hex(0xE07A45);
constexpr Color Tile = Color::Hex(0xDCE8EC);
constexpr Color Red = Color::Hex(0xD9534F);
constexpr Color Water = Color::Hex(0x4A90C8);
constexpr Color Dark = Color::Hex(0x2B2D36);

// People: body, limbs, and what every figure shares
constexpr Color Prisoner = Color::Hex(0xF08A24);
constexpr Color PrisonerLimbs = Color::Hex(0xC96A12);
constexpr Color Guard = Color::Hex(0x2E5A9E);
constexpr Color GuardLimbs = Color::Hex(0x1D3566);
constexpr Color GuardCap = Color::Hex(0x1B2436);
constexpr Color Visitor = Color::Hex(0x2A9D8F);
constexpr Color VisitorLimbs = Color::Hex(0x1E7267);
constexpr Color FigureRim = Color::Hex(0x2B2D36);
constexpr Color Skin = Color::Hex(0xE7BE94);

// Grounds beyond the buildings
constexpr Color Gravel = Color::Hex(0xB5AC98);
constexpr Color FenceWire = Color::Hex(0x5C5F66);
constexpr Color FencePost = Color::Hex(0x3B3E45);
constexpr Color TowerWood = Color::Hex(0x7A5C3E);
constexpr Color TowerRoof = Color::Hex(0x9B7650);
constexpr Color TreeDark = Color::Hex(0x3F6B3A);
constexpr Color Tree = Color::Hex(0x4C7D43);
constexpr Color TreeLight = Color::Hex(0x6A9A58);
constexpr Color Grass = Color::Hex(0x5B7F4A); // the camera's background, beyond the walls
constexpr Color Road = Color::Hex(0x54575E);
constexpr Color RoadLine = Color::Hex(0xE8E2CF);
constexpr Color Van = Color::Hex(0xE8E8EC);
constexpr Color VanCab = Color::Hex(0x3B5C8C);
constexpr Color VanStripe = Color::Hex(0x2E4A7D);

} // namespace Game::WorldView::Palette
