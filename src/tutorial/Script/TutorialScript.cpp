/*
 * Reads the tutorial script, repairs what it can and reports the rest. Read parses the text, then
 * a Checker walks the tree once, dropping parts that cannot be built and following the opening
 * window's lock, which MendLock corrects afterwards. The result is an object whose "Parts" is a
 * list, even for broken or absent text. The checks against the game state are kept apart, so they
 * can run inside Read or later through CheckWorld.
 */
#include "tutorial/Script/TutorialScript.h"

#include "tutorial/Script/TutorialPartKind.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::Tutorial {

namespace {

using Json = nlohmann::json;

// The room of the first BuyRoom in script order (0: none).
int FirstRoomOf(const Json& parts) {
    // Goes depth first: with a sequence holding a BuyRoom of room 3, followed by a BuyRoom of room
    // 5, the answer is 3. A nested result of 0 lets the search go on.
    if (!parts.is_array()) {
        return 0;
    }
    for (const Json& part : parts) {
        if (!part.is_object()) {
            continue;
        }
        if (part.value("Kind", std::string()) == "BuyRoom") {
            return part.value("Room", 0);
        }
        if (const int room = FirstRoomOf(part.value("Parts", Json::array())); room != 0) {
            return room;
        }
    }
    return 0;
}

// The state of one pass over a script. BuyArray and BuyIndex point into the JSON being walked, so
// a Checker must not be used after that JSON is gone or rearranged.
struct Checker {
    Core::World::WorldState* World = nullptr;
    std::vector<std::string> Problems;
    // The opening window's lock around the first room's build.
    bool Locked = false;
    bool BuildStarted = false;
    bool LockProblem = false;
    Json* BuyArray = nullptr;
    std::size_t BuyIndex = 0;
    int FirstRoom = 0;

    void Report(std::string what) {
        Engine::Log::Error("[Tutorial] {}: {}", TutorialScript::Path, what);
        Problems.push_back(std::move(what));
    }

    // Drops what cannot be built, and follows the opening window's lock in script order.
    void Walk(Json& parts, const std::string& where) {
        if (!parts.is_array()) {
            Report(where + ": \"Parts\" is not a list");
            parts = Json::array();
            return;
        }
        // The index moves on only past a kept part, because erasing shifts the next one into its
        // place. Positions in the reports therefore count kept parts: if the first of two is
        // dropped, the second is reported as "[0]" too.
        for (std::size_t i = 0; i < parts.size();) {
            Json& part = parts[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            const std::string kind = part.is_object() ? part.value("Kind", std::string()) : std::string();
            const TutorialPartKind* known = TutorialPartKind::Find(kind);
            if (known == nullptr) {
                Report(at + ": unknown part kind '" + kind + "'; the part is dropped");
                parts.erase(parts.begin() + std::ptrdiff_t(i));
                continue;
            }
            bool complete = true;
            const std::string field(known->TextField);
            if (!field.empty() && !(part.contains(field) && part[field].is_string())) {
                Report(at + ": " + kind + " needs the text field \"" + field + "\"; the part is dropped");
                complete = false;
            }
            // The number must be written as an integer; 2.0 is refused as well as "2".
            if (known->NeedsRoom && !(part.contains("Room") && part["Room"].is_number_integer())) {
                Report(at + ": " + kind + " needs the room id \"Room\"; the part is dropped");
                complete = false;
            }
            if (!complete) {
                parts.erase(parts.begin() + std::ptrdiff_t(i));
                continue;
            }
            // Runs before the descent, so parts are seen in script order. Later erasures hit only
            // higher positions, so the index remembered for the buy click stays right.
            Follow(part, *known, parts, i);
            if (known->Flow == PartFlow::Sequence) {
                // A sequence without children is allowed; without this, Walk would get a null and
                // report it as not a list.
                if (!part.contains("Parts")) {
                    part["Parts"] = Json::array();
                }
                Walk(part["Parts"], at + "." + kind);
            }
            ++i;
        }
    }

    void Follow(const Json& part, const TutorialPartKind& known, Json& parts, std::size_t index) {
        const std::string_view kind = known.Name;
        if (kind == "BuyRoom" && FirstRoom == 0) {
            FirstRoom = part.value("Room", 0);
        }
        const bool openingWindow =
            kind == "LockedWindowPart" && part.value("Window", std::string()) == "RoomOpeningWindow";
        if (openingWindow) {
            Locked = part.value("IsLocked", true);
            return;
        }
        if (kind == "ClickButtonPart" && part.value("Target", std::string()) == "RoomOpeningWindow/buy" &&
            !BuildStarted) {
            BuildStarted = true;
            BuyArray = &parts;
            BuyIndex = index;
            return;
        }
        // Parts that act at once may stand between the click and the unlock. Lock, click, unlock,
        // wait is fine; lock, click, wait, unlock is a problem, since the build can end during the
        // wait.
        if (BuildStarted && Locked && !LockProblem && known.Flow == PartFlow::Waits) {
            LockProblem = true;
        }
    }

    void MendLock() {
        if (BuildStarted && Locked) {
            LockProblem = true; // still locked at the end of the script
        }
        if (!LockProblem || BuyArray == nullptr) {
            return;
        }
        Report("the room opening window is still locked when its build can end (a locked window cannot close "
               "itself, so the room window would never open); it is unlocked right after the buy click");
        Json unlock = {{"Kind", "LockedWindowPart"}, {"Window", "RoomOpeningWindow"}, {"IsLocked", false}};
        // Must come after the walk, as the insertion shifts the parts behind it. With the click at
        // position 4, the unlock lands at 5.
        BuyArray->insert(BuyArray->begin() + std::ptrdiff_t(BuyIndex + 1), unlock);
    }

    // Reports only and changes nothing; PartBuilder::Switches skips the same faulty entries.
    void CheckContent(const Json& script) {
        if (!script.contains("Switches") || !script["Switches"].is_array() || script["Switches"].empty()) {
            Report("the root's \"Switches\" are empty: the tutorial would leave the whole HUD on");
        } else {
            for (const Json& entry : script["Switches"]) {
                if (!entry.is_object() || !entry.contains("Target") || !entry["Target"].is_string()) {
                    Report("a root switch has no \"Target\" widget");
                }
            }
        }
    }

    // What the game state must give for the tutorial to finish; read only when it is to run.
    void CheckWorld() {
        if (World == nullptr) {
            return;
        }
        // Without a BuyRoom only the free places are checked.
        if (FirstRoom != 0) {
            auto* room = World->Business().Rooms().GetItem(FirstRoom);
            if (room == nullptr) {
                Report("the first room to buy, " + std::to_string(FirstRoom) + ", does not exist");
            } else {
                // OpenTime is in seconds and the limit in minutes, hence the 60; a time equal to
                // the limit passes.
                if (room->Config().OpenTime > TutorialScript::ReduceTimeMinutes * 60) {
                    Report("room " + std::to_string(FirstRoom) + " builds in " +
                           std::to_string(room->Config().OpenTime) + " s, longer than the " +
                           std::to_string(TutorialScript::ReduceTimeMinutes) +
                           " minutes the reward button takes off");
                }
                // With an improvement price of 200 this gives 300: a room costing 300 passes, one
                // costing 301 is reported.
                const double covered = 1.5 * room->Improvement().Upgradable().UpgradePrice().Value();
                if (room->Config().OpenPrice > covered) {
                    Report("room " + std::to_string(FirstRoom) + " costs " +
                           std::to_string(room->Config().OpenPrice) + ", more than the " +
                           std::to_string(covered) +
                           " the buy step tops the money up to (1.5 x its improvement's price)");
                }
            }
        }
        const int free = World->Business().Prison().GetFreePlaces();
        if (free < TutorialScript::ArrivalPlaces) {
            Report("the prison has " + std::to_string(free) + " free places; the first arrival brings " +
                   std::to_string(TutorialScript::ArrivalPlaces));
        }
    }
};

} // namespace

nlohmann::json TutorialScript::Read(std::string_view text, Core::World::WorldState* world,
                                    std::vector<std::string>* problems) {
    Checker checker;
    checker.World = world;
    // The false turns exceptions off, so bad syntax comes back as a discarded value and takes the
    // same path as a root that is not an object.
    Json script = Json::parse(text, nullptr, false);
    if (script.is_discarded() || !script.is_object()) {
        checker.Report("not a JSON object; the tutorial has no parts");
        script = Json::object();
    }
    if (!script.contains("Parts")) {
        script["Parts"] = Json::array();
    }
    checker.Walk(script["Parts"], "Parts");
    checker.MendLock();
    checker.CheckContent(script);
    checker.CheckWorld();
    // The caller's list is replaced, not added to; the problems are logged whether or not a list
    // is given.
    if (problems != nullptr) {
        *problems = std::move(checker.Problems);
    }
    return script;
}

void TutorialScript::CheckWorld(const nlohmann::json& script, Core::World::WorldState* world,
                                std::vector<std::string>* problems) {
    Checker checker;
    checker.World = world;
    // This Checker has not walked the script, so the first room is searched for again.
    checker.FirstRoom = FirstRoomOf(script.value("Parts", Json::array()));
    checker.CheckWorld();
    if (problems != nullptr) {
        *problems = std::move(checker.Problems);
    }
}

nlohmann::json TutorialScript::Load(Core::World::WorldState* world, std::vector<std::string>* problems) {
    const std::optional<std::string> text = Engine::Resources::Load(Path);
    if (!text) {
        Engine::Log::Error("[Tutorial] {} is missing; the tutorial has no parts", Path);
        // An empty object still passes through Read, so the caller gets a usable script with no
        // parts.
        return Read("{}", world, problems);
    }
    return Read(*text, world, problems);
}

} // namespace Game::Tutorial
