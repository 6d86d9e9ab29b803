#pragma once
// Whether the tutorial is done; only goes from false to true.

#include "framework/Events/Event.h"
#include "saving/Records/SystemRecords.h"

namespace Game::Core {

class TutorialInfo {
public:
    explicit TutorialInfo(bool isTutorialCompleted) : _isTutorialCompleted(isTutorialCompleted) {}

    bool IsTutorialCompleted() const { return _isTutorialCompleted; }
    Vorn::Sink<>& Completed() { return _completed; }

    // Sets the flag and fires Completed the first time; later calls do nothing.
    void SetComplete() {
        if (_isTutorialCompleted) {
            return;
        }
        _isTutorialCompleted = true;
        _completed.Invoke();
    }

    Game::Core::Data::TutorialInfoStateData GetStateData() const { return {_isTutorialCompleted}; }

private:
    bool _isTutorialCompleted;
    Vorn::Event<> _completed;
};

} // namespace Game::Core
