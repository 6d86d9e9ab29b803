#pragma once
// NextGoal: what the HUD names as the player's next goal while no window is open: the cheapest room,
// block or sector not bought yet whose way is open (its sector open, its required room open), with
// what it still needs (its prestige gate, then its price). Cells are not goals: they fill a block.
//
// Supports: reading the state only. Does not support: missions as goals (their window lists them).

#include <string>

namespace Game::Core::World {
class BusinessState;
}

namespace Game::UI::Hud {

struct NextGoal {
    enum class Need { Nothing, Money, Prestige };

    std::string NameKey;     // the localization key of its name ("room.library.name")
    std::string FallbackKey; // when the name key is empty: "block.name" or "sector.name", with Id
    int Id = 0;
    double Price = 0;
    int RequiredPrestige = 0;
    Need Missing = Need::Nothing;

    // The goal now; Exists() is false when nothing is left to open.
    static NextGoal Find(Core::World::BusinessState& business, double money);
    bool Exists() const { return Id != 0; }
};

} // namespace Game::UI::Hud
