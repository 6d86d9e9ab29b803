#pragma once
// Builds the tutorial of the game scene from its script: the root (TutorialBeginner, the start-up
// step), its switches, the tree of parts as objects under it, the overlay (block panels, dialog, hand)
// and, apart from the tutorial, the owner of the first prisoners' arrival. What the parts act on is
// found by id when each part starts, so the tutorial can be built before the windows and the prison.
//
// Supports: the shipped script or any script text; every part kind of the tutorial.
// Does not support: building two tutorials in one scene.

#include "tutorial/Core/TutorialContext.h"

#include <nlohmann/json.hpp>

namespace Engine {
class Runtime;
}

namespace Game::Tutorial {

class TutorialBeginner;

// The shipped script ("Game/Tutorial/Tutorial"), checked against the context's game state.
TutorialBeginner& BuildTutorial(Engine::Runtime& runtime, TutorialContext context);
// A script already read (TutorialScript::Read).
TutorialBeginner& BuildTutorial(Engine::Runtime& runtime, TutorialContext context,
                                const nlohmann::json& script);

} // namespace Game::Tutorial
