#pragma once
// SequenceTutorial: runs its parts in list order. A part whose goal is already met (or whose target
// is missing) is treated as completed at once, without starting; after the last part the sequence
// finishes (for a nested sequence: it fires its own Completed and the enclosing one moves on).
//
// A sequence with a goal (RunsAgainUntilDone) whose goal is still not met after its last part (the
// player closed the window its parts pointed into, and they gave up) logs it and runs its parts again,
// at most MaxRuns times in all, when one of them ran: the player is shown the way in once more.
//
// Supports: an empty list (finishes at once), parts that complete inside their own start.
// Does not support: changing the list while it runs.

#include "tutorial/Core/PartTutorial.h"

#include <vector>

namespace Game::Tutorial {

class SequenceTutorial : public PartTutorial {
public:
    static constexpr int MaxRuns = 5;

    void SetParts(std::vector<PartTutorial*> parts) { _parts = std::move(parts); }
    const std::vector<PartTutorial*>& Parts() const { return _parts; }

    void StartTutorial() override;
    const char* KindName() const override { return "SequenceTutorial"; }
    std::string TargetId() const override;
    const PartTutorial* RunningPart() const override;

protected:
    void OnDestroy() override { _partCompleted.Disconnect(); }
    virtual bool RunsAgainUntilDone() const { return false; }

private:
    void StartPart(std::size_t index);
    void OnPartCompleted(PartTutorial& part);

    std::vector<PartTutorial*> _parts;
    PartTutorial* _current = nullptr;
    int _runs = 0;
    bool _partRan = false; // in this run, a part was started (not all skipped)
    Vorn::ScopedConnection _partCompleted;
};

} // namespace Game::Tutorial
