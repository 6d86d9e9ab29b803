#pragma once
// What the tutorial needs of the saved game state: whether it was completed before, and marking it
// completed (the game state root's tutorial info answers it; only the flag is saved).

namespace Game::Tutorial {

class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    virtual bool IsTutorialCompleted() const = 0;
    // Sets the flag (and fires the state's Completed) the first time; later calls do nothing.
    virtual void SetComplete() = 0;
};

} // namespace Game::Tutorial
