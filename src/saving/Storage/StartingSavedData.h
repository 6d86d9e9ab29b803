#pragma once
// The starting record of a new game and the rule that replaces a record too young to count.

#include "saving/Records/GameInfoStateData.h"

#include <string>
#include <string_view>

namespace Game::Core::Saving {

class StartingSavedData {
public:
    // IsNew set, a new Guid, DateSaved now, the world clock at today's 12:30, everything else empty.
    Game::Core::Data::GameInfoStateData GetData() const;

    // A random GUID in its 36-character hyphenated lower-case form.
    static std::string NewGuid();
};

class SaveLoadDataConvertor {
public:
    // Less than 2 seconds of play counts as no saved game.
    static constexpr std::int64_t MinimumPlayTime = 2;

    static Game::Core::Data::GameInfoStateData GetData(const Game::Core::Data::GameInfoStateData& data);
    static Game::Core::Data::GameInfoStateData GetDefaultData();
    // For text from a remote store; never raises: any failure gives the starting record.
    static Game::Core::Data::GameInfoStateData GetData(std::string_view data, bool isEncrypted);

private:
    static const StartingSavedData& StartingData();
};

} // namespace Game::Core::Saving
