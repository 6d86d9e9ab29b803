#pragma once
// GameSounds: the sounds of the prison's own events, played through Audio.
//
// Supports: a chime when a room's build finishes; a coin when a unit is bought (its level goes from 0
// to 1: service places, content, room renovations); a rising arpeggio on each upgrade after that.
// Follows the business state that exists when it starts (the game state lives for the whole run).
// Does not support: the sounds that buttons make (windows play Collect, the arrival plays Van through
// Audio::PlaySound).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::Sounds {

class GameSounds final : public Engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FollowLevel(Vorn::Sink<int>& levelChanged, int level);

    std::vector<Vorn::ScopedConnection> _connections;
    std::vector<int> _levels; // the last level of each followed unit, by connection
};

} // namespace Game::Sounds
