#pragma once
// The answer every operation gives, asked (can it be done now?) or done: yes, or the first reason why
// not, with the price it was measured against. Reasons are checked in the order a player meets them
// (the window shows the first one).

namespace Game::Operations {

enum class Refusal {
    None,
    Price,           // the money does not cover the price
    MaximumLevel,    // the unit is at its last level
    Energy,          // the building's free energy does not cover the next level
    Water,           // nor its free water
    Prestige,        // the prestige is below the level the target requires
    RequiredRoom,    // another room must be open first
    AlreadyOpen,     // the target is built already
    AlreadyBuilding, // its building runs: a second purchase never pays again
    NotBuilding,     // nothing to take time off or finish
    NoGems,          // the gems do not cover the price
    NoTarget,        // nothing to act on (no unit picked, no window filled)
};

struct OperationAnswer {
    Refusal Reason = Refusal::None;
    double Price = 0; // in the operation's currency (money or gems)

    bool Allowed() const { return Reason == Refusal::None; }
};

// The reason's stable name, for logs, the tests and scripts.
const char* RefusalName(Refusal reason);

} // namespace Game::Operations
