/*
 * Walks the part list by index: StartPart listens to one part's Completed, and OnPartCompleted
 * finds that part's position and starts the one after it. A part that is already done goes
 * straight to OnPartCompleted, so several done parts in a row recurse through StartPart.
 * _partCompleted holds the subscription of the current part only.
 */
#include "tutorial/Core/SequenceTutorial.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Game::Tutorial {

void SequenceTutorial::StartTutorial() {
    if (_parts.empty()) {
        FinishTutorial();
        return;
    }
    StartPart(0);
}

void SequenceTutorial::StartPart(std::size_t index) {
    PartTutorial& part = *_parts[index];
    _current = &part;
    // Only the direct predecessor counts: part 2 looks at part 1, and part 0 gets false.
    part.SetAfterMissingTarget(index > 0 && _parts[index - 1]->IsTargetMissing());
    if (Context() != nullptr) {
        part.Init(*Context());
    }
    // Subscribed before Run, so a part that completes inside its own Run still moves the sequence
    // on.
    _partCompleted = part.Completed().Subscribe([this](PartTutorial& done) { OnPartCompleted(done); });
    if (part.IsTargetMissing() || part.IsCompleted()) {
        OnPartCompleted(part);
        return;
    }
    part.Run();
}

void SequenceTutorial::OnPartCompleted(PartTutorial& part) {
    _partCompleted.Disconnect();
    const auto it = std::find(_parts.begin(), _parts.end(), &part);
    // A part that is not in the list gives the list's size, which ends the sequence.
    const std::size_t next = it == _parts.end() ? _parts.size() : std::size_t(it - _parts.begin()) + 1;
    if (next < _parts.size()) {
        StartPart(next);
        return;
    }
    _current = nullptr;
    FinishTutorial();
}

const PartTutorial* SequenceTutorial::RunningPart() const {
    // Descends through nested sequences to the innermost part. With no current part it returns
    // itself, and TargetId tests for that so as not to call itself without end.
    return _current != nullptr ? _current->RunningPart() : this;
}

std::string SequenceTutorial::TargetId() const {
    const PartTutorial* running = RunningPart();
    return running != this ? running->TargetId() : std::string();
}

} // namespace Game::Tutorial
