#pragma once
// PartTutorial: one step of the tutorial, a scene behaviour placed in the tutorial's tree. A part
// either acts at once (lock a window, move a panel) or waits for the player or the game (a click, a
// window opening, an item bought), and fires Completed when it is done.
//
// Supports: Init (right before the part starts or is skipped: the game state, and the part finds its
// targets), StartTutorial, FinishTutorial (fires Completed once per run; nothing when not running),
// IsCompleted (the goal is already met: the part is skipped), the kind and name the UI dump shows, what the
// hand points at. A part whose target is missing logs why once and is skipped, so the tutorial can always
// finish. Does not support: running twice at the same time.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "tutorial/Core/TutorialContext.h"

#include <string>

namespace Game::Tutorial {

class PartTutorial : public Engine::Behaviour {
public:
    Vorn::Sink<PartTutorial&>& Completed() { return _completed; }

    virtual void Init(TutorialContext& context);
    virtual void StartTutorial() = 0;
    // Starts the part and marks it running until it finishes (what a sequence calls).
    void Run() {
        _running = true;
        StartTutorial();
    }
    virtual void FinishTutorial();
    virtual bool IsCompleted() { return false; }

    // The part's class name ("ClickButtonPart"), the designers' name for it in the script.
    virtual const char* KindName() const = 0;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // What the hand points at while this part runs: a widget id ("RoomOpeningWindow/buy") or a scene
    // object ("room:102"); empty when it points at nothing.
    virtual std::string TargetId() const { return {}; }
    // The innermost part running now (a sequence answers with its running part).
    virtual const PartTutorial* RunningPart() const { return this; }
    // Whether the part is running (started and not finished).
    bool IsRunning() const { return _running; }
    bool IsTargetMissing() const { return _targetMissing; }
    // Whether the part before this one in its sequence was skipped for a missing target (set by the
    // sequence right before Init): a part that waits for what that one was to do may have to do it.
    void SetAfterMissingTarget(bool after) { _afterMissingTarget = after; }
    bool IsAfterMissingTarget() const { return _afterMissingTarget; }

protected:
    TutorialContext* Context() const { return _context; }
    // Logs "[Tutorial] <kind> '<name>': <what>; skipped" and marks the part to be skipped.
    void MissingTarget(const std::string& what);

private:
    Vorn::Event<PartTutorial&> _completed;
    TutorialContext* _context = nullptr;
    std::string _name;
    bool _targetMissing = false;
    bool _running = false;
    bool _afterMissingTarget = false;
};

} // namespace Game::Tutorial
