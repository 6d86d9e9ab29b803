#pragma once
// GameSounds: the sounds of the prison's own events, played through Audio.
//
// Supports: a chime when a room's build finishes; a coin when a unit is bought (its level goes from 0
// to 1: service places, content, room renovations); a rising arpeggio on each upgrade after that.
// Follows the business state that exists when it starts (the game state lives for the whole run).
// PlayOn plays a sound on each firing of a scene's event (the game scene hands it the van's arrival
// and the paid rewards); a connection outlives its event safely, so scene changes need nothing.
// Does not support: the click that buttons make (TapOnButton plays it).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "ui/Audio/SoundType.h"

#include <vector>

namespace Game::Sounds {

class GameSounds final : public Engine::Behaviour {
public:
    template <class... Args> void PlayOn(Vorn::Sink<Args...>& event, SoundType type) {
        _connections.emplace_back(event.Subscribe([type](const Args&...) { Play(type); }));
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void Play(SoundType type);
    void FollowLevel(Vorn::Sink<int>& levelChanged, int level);

    std::vector<Vorn::ScopedConnection> _connections;
    std::vector<int> _levels; // the last level of each followed unit, by connection
};

} // namespace Game::Sounds
