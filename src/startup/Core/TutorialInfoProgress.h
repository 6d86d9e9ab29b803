#pragma once
// The game state root's tutorial flag as the tutorial sees it (the tutorial layer cannot reach the
// state root itself).

#include "engine/core/Behaviour.h"
#include "startup/Core/GameInfo.h"
#include "tutorial/Core/ITutorialProgress.h"

namespace Game::Core {

class TutorialInfoProgress final : public Engine::Behaviour, public Game::Tutorial::ITutorialProgress {
public:
    bool IsTutorialCompleted() const override {
        const Game::Core::TutorialInfo* info = Info();
        return info != nullptr && info->IsTutorialCompleted();
    }
    void SetComplete() override {
        if (Game::Core::TutorialInfo* info = Info()) {
            info->SetComplete();
        }
    }

private:
    static Game::Core::TutorialInfo* Info() {
        GameInfo* gameInfo = GameInfo::Instance();
        return gameInfo != nullptr ? gameInfo->TutorialInfo() : nullptr;
    }
};

} // namespace Game::Core
