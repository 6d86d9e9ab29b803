#include "tutorial/Core/PartTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Game::Tutorial {

void PartTutorial::Init(TutorialContext& context) {
    _context = &context;
    _targetMissing = false;
}

void PartTutorial::FinishTutorial() {
    if (!_running) {
        return; // finished already (a late click after the part gave up on its target)
    }
    _running = false;
    _completed.Invoke(*this);
}

void PartTutorial::MissingTarget(const std::string& what) {
    if (!_targetMissing) {
        Engine::Log::Error("[Tutorial] {} '{}': {}; the part is skipped", KindName(), _name, what);
    }
    _targetMissing = true;
}

} // namespace Game::Tutorial
