#pragma once
// TutorialScript: the first-run tutorial as the designers write it ("Game/Tutorial/Tutorial", see
// content/README.md): the root's switches and the tree of parts, each an object with its "Kind" (a
// part or sequence class name), an optional "Step" (the designers' name for it) and its fields.
//
// Reading it checks what the tutorial needs to be finishable, and says what is wrong in the developer
// log ("[Tutorial] ..."), mending what can be mended:
//  - parts of an unknown kind or without their fields are dropped;
//  - the room opening window must be unlocked before its build can end: a locked window cannot close
//    itself when the room opens, so the room window would never open and the clock never start (an
//    unlock is put right after the buy click when the script lacks one in time);
//  - the first room bought must build within the minutes one press of the reward button takes off,
//    and its opening price must be covered by the money the buy step tops up (1.5 x its
//    improvement's price); the prison must have four free places for the first arrival (these three
//    are reported; the tutorial still runs and stays finishable);
//  - the root's switches must be filled.
// Does not support: scripts that buy several rooms with one shared opening window lock.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Core::World {
class WorldState;
}

namespace Game::Tutorial {

class TutorialScript {
public:
    static constexpr const char* Path = "Game/Tutorial/Tutorial";
    static constexpr int ReduceTimeMinutes = 30; // what one press of the opening window's reward takes off
    static constexpr int ArrivalPlaces = 4;      // the first arrival's prisoners

    // Parses and checks a script text; `world` (may be null) is the game state the checks read.
    // Problems go to the log and to `problems`; a text that is not a script gives an empty one.
    static nlohmann::json Read(std::string_view text, Core::World::WorldState* world,
                               std::vector<std::string>* problems = nullptr);
    // The checks of the game state alone (the first room, the free places); Read makes them too when
    // given a world. The game makes them only when the tutorial is to run: a finished one needs none.
    static void CheckWorld(const nlohmann::json& script, Core::World::WorldState* world,
                           std::vector<std::string>* problems = nullptr);
    // Reads the shipped script (an empty one when the file is missing).
    static nlohmann::json Load(Core::World::WorldState* world, std::vector<std::string>* problems = nullptr);
};

} // namespace Game::Tutorial
