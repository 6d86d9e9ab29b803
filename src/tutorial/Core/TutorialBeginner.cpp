/*
 * Ties the tutorial to the game's start: Init waits for Initialized, then OnInitialized either
 * runs the parts or goes straight to FinishTutorial. Both ways lead there because it starts the
 * world clock. Setup must come before Init, which hands the stored context to the base class.
 */
#include "tutorial/Core/TutorialBeginner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "tutorial/Core/ITutorialProgress.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Widgets/State.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/WorldTime.h"

namespace Game::Tutorial {

void TutorialBeginner::Init() {
    _current = this;
    SequenceTutorial::Init(_ownContext);
    _initialized = Vorn::Initialization::Initializer::Initialized().Subscribe([this] { OnInitialized(); });
}

void TutorialBeginner::OnInitialized() {
    _initialized.Disconnect();
    if (IsCompleted()) {
        // This works without Run because the override below checks _finished, not whether the part
        // is running.
        FinishTutorial();
    } else {
        if (_beforeRun) {
            _beforeRun();
        }
        Run();
    }
}

bool TutorialBeginner::IsCompleted() {
    if (_skipped || !GetGameObject().ActiveInHierarchy()) {
        return true;
    }
    return _ownContext.Progress != nullptr && _ownContext.Progress->IsTutorialCompleted();
}

bool TutorialBeginner::IsActive() const {
    if (_finished || _skipped || IsDestroying()) {
        return false;
    }
    // Once started, the tutorial stays active whatever the saved flag says; before that, a null
    // Progress reads as not completed.
    return _started || _ownContext.Progress == nullptr || !_ownContext.Progress->IsTutorialCompleted();
}

void TutorialBeginner::Awake() {
    _current = this;
    // The scene draws its interface some frames before Initialized starts the tutorial: what the
    // tutorial hides is hidden from the first of them, so it never flashes up and vanishes.
    if (!IsCompleted()) {
        ApplySwitches(true);
    }
}

void TutorialBeginner::StartTutorial() {
    _started = true;
    ApplySwitches(true);
    SequenceTutorial::StartTutorial();
}

void TutorialBeginner::ApplySwitches(bool tutorialRuns) {
    const TutorialTargets::CanvasBatch batch;
    for (const SwitchActiveData& data : _switches) {
        if (data.Switch != nullptr) {
            // With IsOn false, a running tutorial gives true == false, so the switch goes off;
            // afterwards false == false turns it on.
            data.Switch->SetState(tutorialRuns == data.IsOn);
        }
    }
}

void TutorialBeginner::FinishTutorial() {
    if (_finished) {
        return;
    }
    // Set before the calls below, so a handler that leads back here returns at once.
    _finished = true;
    Core::World::WorldTime* worldTime =
        _ownContext.World != nullptr ? &_ownContext.World->WorldTime() : Core::World::WorldTime::Instance();
    if (worldTime != nullptr) {
        worldTime->Start();
    } else {
        Engine::Log::Error("[Tutorial] There is no world clock to start");
    }
    if (_ownContext.Progress != nullptr) {
        _ownContext.Progress->SetComplete();
    }
    // Fired after SetComplete, because the start-up code's handler saves the game and the flag
    // must be set by then.
    _ended.Invoke();
    ApplySwitches(false);
    if (!GetGameObject().IsDestroying()) {
        GetGameObject().GetRuntime().Destroy(GetGameObject());
    }
}

void TutorialBeginner::OnDestroy() {
    _initialized.Disconnect();
    // Another root may have taken over _current by now, and its pointer must survive this one's
    // destruction.
    if (_current == this) {
        _current = nullptr;
    }
    SequenceTutorial::OnDestroy();
}

} // namespace Game::Tutorial
