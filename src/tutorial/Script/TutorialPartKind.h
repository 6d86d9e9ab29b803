#pragma once
// TutorialPartKind: every kind a tutorial script may name, in one table (content/README.md lists the
// same names): what the script must give, whether it waits, and how it is built. The script's checks
// and the builder both read it, so a new kind is one row here.

#include <nlohmann/json.hpp>

#include <span>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Game::Tutorial {

class PartBuilder;
class PartTutorial;

enum class PartFlow {
    Sequence, // runs the parts under it
    AtOnce,   // acts at once and waits for nothing
    Waits,    // waits for the player, a window or the time
};

struct TutorialPartKind {
    using Factory = PartTutorial* (*)(PartBuilder& builder, const nlohmann::json& part,
                                      Engine::GameObject& parent);

    std::string_view Name;
    PartFlow Flow = PartFlow::AtOnce;
    std::string_view TextField; // the text field it cannot do without (empty: none)
    bool NeedsRoom = false;     // the room id "Room"
    Factory Build = nullptr;

    static std::span<const TutorialPartKind> All();
    static const TutorialPartKind* Find(std::string_view name);
};

} // namespace Game::Tutorial
