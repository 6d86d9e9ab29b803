#pragma once
// What the save layer needs of the game state root (GameInfo implements it one layer up).

#include "saving/Records/GameInfoStateData.h"

#include <string>

namespace Game::Core::Saving {

class ISavedGame {
public:
    virtual ~ISavedGame() = default;
    virtual void Init(const Game::Core::Data::GameInfoStateData& stateData) = 0;
    virtual bool IsLoaded() const = 0;
    // A full snapshot of the live state (brings the play time up to date, stamps DateSaved).
    virtual Game::Core::Data::GameInfoStateData GetStateData() = 0;
    // The identity of the live game (SystemInfo.Guid).
    virtual std::string LiveGuid() const = 0;
};

} // namespace Game::Core::Saving
