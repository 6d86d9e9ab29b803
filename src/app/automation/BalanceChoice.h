#pragma once
// What the balance bot may buy now and what each buy is worth: every purchase the windows offer
// (an opening of a room, cell, block or sector, or the next level of a room's own improvement, a
// service place or a content piece), its price, and its estimated gain in money per game hour.
//
// Supports: reading the game state without changing it; the prisoners' profit model (profit per
// prisoner, the satisfaction share, the need points per place, the prestige bonus); service income
// from the services a room was seen to make (at least a third of its capacity once it has a place);
// a room's opening valued with the first level of the units that pay best with it, a block's with
// all its cells (a sector's with its first block's), at the bundle's whole price; energy and water valued by
// what their shortage holds back. Does not support: missions, boosters, the time a room takes to build; gains
// are estimates for ranking only, never shown to the player.

#include <map>
#include <string>
#include <vector>

namespace Game::Core::World {
class WorldState;
}

namespace Game::App::Automation {

enum class PurchaseKind { Room, Unit, Block, Sector };

struct Purchase {
    PurchaseKind Kind = PurchaseKind::Room;
    int Id = 0;         // the room, block or sector id
    int Item = 0;       // units: the room window's card (0 the room itself, then places, then content)
    double Price = 0;   // money paid by this step
    double Bundle = 0;  // the price of everything the gain needs (this step and the next ones)
    double Gain = 0;    // estimated money per game hour once the bundle is bought
    std::string Object; // what a tap aims at: "room:102", "block:2"
    double Ratio() const { return Bundle > 0 ? Gain / Bundle : Gain * 1e9; }
};

class BalanceChoice {
public:
    // Services seen per room since the last call, as the bot counts them: fed in per game hour.
    void NoteServiceRates(const std::map<int, double>& servicesPerHour) { _serviceRates = servicesPerHour; }

    // Everything buyable now (prestige, required rooms, an open block or sector, nothing building,
    // below the maximum level), with its price and gain. Units and rooms that lack energy or water
    // are left out; the power and water rooms' units then carry the best gain they hold back.
    std::vector<Purchase> Candidates(Core::World::WorldState& world) const;

private:
    std::map<int, double> _serviceRates;
};

} // namespace Game::App::Automation
