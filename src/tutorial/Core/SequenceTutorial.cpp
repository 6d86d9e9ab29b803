/*
 * Chains a list of parts through their Completed events: StartPart readies and runs one part, and
 * OnPartCompleted moves to the next, repeats the list or finishes the sequence. The two call each
 * other, so skipped parts nest calls instead of looping.
 */
#include "tutorial/Core/SequenceTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Game::Tutorial {

void SequenceTutorial::StartTutorial() {
    _runs = 1;
    _partRan = false;
    if (_parts.empty()) {
        FinishTutorial();
        return;
    }
    StartPart(0);
}

void SequenceTutorial::StartPart(std::size_t index) {
    PartTutorial& part = *_parts[index];
    _current = &part;
    part.SetAfterMissingTarget(index > 0 && _parts[index - 1]->IsTargetMissing());
    if (Context() != nullptr) {
        part.Init(*Context());
    }
    _partCompleted = part.Completed().Subscribe([this](PartTutorial& done) { OnPartCompleted(done); });
    // A skipped part never ran, so the base FinishTutorial would return without firing Completed;
    // the handler is called directly instead.
    if (part.IsTargetMissing() || part.IsCompleted()) {
        OnPartCompleted(part);
        return;
    }
    _partRan = true;
    part.Run();
}

void SequenceTutorial::OnPartCompleted(PartTutorial& part) {
    _partCompleted.Disconnect();
    const auto it = std::find(_parts.begin(), _parts.end(), &part);
    const std::size_t next = it == _parts.end() ? _parts.size() : std::size_t(it - _parts.begin()) + 1;
    if (next < _parts.size()) {
        StartPart(next);
        return;
    }
    // _partRan prevents a repeat when the whole list was skipped. _runs starts at 1, so with
    // MaxRuns 5 there are at most four repeats.
    if (RunsAgainUntilDone() && _partRan && _runs < MaxRuns && !IsCompleted()) {
        ++_runs;
        _partRan = false;
        Engine::Log::Warning(
            "[Tutorial] {} '{}': its goal is not met after its last part; run {} of its parts", KindName(),
            Name(), _runs);
        StartPart(0);
        return;
    }
    _current = nullptr;
    FinishTutorial();
}

const PartTutorial* SequenceTutorial::RunningPart() const {
    return _current != nullptr ? _current->RunningPart() : this;
}

std::string SequenceTutorial::TargetId() const {
    const PartTutorial* running = RunningPart();
    // With no current part RunningPart returns this sequence, and asking it again would recurse
    // without end.
    return running != this ? running->TargetId() : std::string();
}

} // namespace Game::Tutorial
