#pragma once
// TutorialBeginner: the root of the tutorial, run once per game start. When the scene is initialized
// it skips what is already done: a completed tutorial goes straight to its finishing step, otherwise
// the switches are set and the sequence runs from its first part (parts whose goal is met are
// skipped one after another, so a restart resumes where the player was).
//
// The finishing step, at the end of the last part or at once for a completed tutorial: start the world
// clock (it does not run before), mark the tutorial completed (only that flag is saved), fire Ended,
// set the switches back (each to the opposite of its tutorial state), remove the tutorial object.
//
// Supports: the start-up step (Init listens for Initialized); the switches set from the scene's
// first frame when the tutorial is to run (the interface draws before Initialized); being inactive
// in the scene (counts as completed); SetSkipped (tests and bots that play without the tutorial:
// every start counts as completed); the current root for the UI dump.
// Does not support: starting the tutorial again in the same scene.

#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"
#include "tutorial/Core/SequenceTutorial.h"

#include <functional>
#include <vector>

namespace Vorn::Switches {
class Switch;
}

namespace Game::Tutorial {

class TutorialOverlay;

struct SwitchActiveData {
    Vorn::Switches::Switch* Switch = nullptr;
    bool IsOn = false;
};

class TutorialBeginner final : public SequenceTutorial, public Vorn::Initialization::IThreadInitiation {
public:
    using SequenceTutorial::Init;

    // Scene data: the game state it runs over and the switches it sets while it runs.
    void Setup(TutorialContext context) { _ownContext = context; }
    void SetSwitches(std::vector<SwitchActiveData> switches) { _switches = std::move(switches); }
    // Called once right before the parts start (not for a completed or skipped tutorial).
    void SetBeforeRun(std::function<void()> beforeRun) { _beforeRun = std::move(beforeRun); }
    // The dialog, hand and block panels the parts use (for the UI dump).
    void SetOverlay(TutorialOverlay* overlay) { _overlay = overlay; }
    TutorialOverlay* Overlay() const { return _overlay; }
    const std::vector<SwitchActiveData>& Switches() const { return _switches; }

    // The start-up step.
    void Init() override;
    Vorn::Sink<>& Ended() { return _ended; }

    bool IsCompleted() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    const char* KindName() const override { return "TutorialBeginner"; }

    bool IsStarted() const { return _started; }
    // The tutorial runs or will run in this scene (not done before, not skipped, not finished yet).
    bool IsActive() const;
    bool IsFinished() const { return _finished; }

    // While set, every game start counts as a completed tutorial (the flag is then saved as done).
    static void SetSkipped(bool skipped) { _skipped = skipped; }
    static bool Skipped() { return _skipped; }
    // The root of the scene's tutorial, while there is one.
    static TutorialBeginner* Current() { return _current; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    // Each switch to its state while the tutorial runs, or to the opposite after it.
    void ApplySwitches(bool tutorialRuns);

    TutorialContext _ownContext;
    std::vector<SwitchActiveData> _switches;
    TutorialOverlay* _overlay = nullptr;
    std::function<void()> _beforeRun;
    Vorn::Event<> _ended;
    Vorn::ScopedConnection _initialized;
    bool _started = false;
    bool _finished = false;
    static inline bool _skipped = false;
    static inline TutorialBeginner* _current = nullptr;
};

} // namespace Game::Tutorial
