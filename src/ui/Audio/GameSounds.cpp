/*
 * Start walks the rooms once and subscribes to each room's opening and to the levels of its
 * improvement, service places and content. The handlers find Audio when they fire, so it need not
 * exist at Start.
 */
#include "ui/Audio/GameSounds.h"

#include "ui/Audio/Audio.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Rooms/RoomContentState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Service/ServiceState.h"

namespace Game::Sounds {

void GameSounds::Start() {
    auto* business = Game::Core::World::BusinessState::Instance();
    if (business == nullptr) {
        return;
    }
    for (auto& room : business->Rooms()) {
        _connections.emplace_back(room.OpenChanged().Subscribe([](auto&, bool isOpen) {
            if (Audio* audio = Audio::Instance(); audio != nullptr && isOpen) {
                audio->PlaySound(SoundType::BuildFinished);
            }
        }));
        FollowLevel(room.Improvement().Level().ValueChanged(), room.Improvement().CurrentLevel());
        for (auto& place : room.Service()) {
            FollowLevel(place.Level().ValueChanged(), place.CurrentLevel());
        }
        for (auto& content : room.Content()) {
            FollowLevel(content.Level().ValueChanged(), content.CurrentLevel());
        }
    }
}

void GameSounds::Play(SoundType type) {
    if (Audio* audio = Audio::Instance()) {
        audio->PlaySound(type);
    }
}

// Captures an index rather than a reference, since _levels may reallocate as it grows. The index
// counts followed levels only; _connections also holds the room and PlayOn subscriptions.
void GameSounds::FollowLevel(Vorn::Sink<int>& levelChanged, int level) {
    const std::size_t index = _levels.size();
    _levels.push_back(level);
    _connections.emplace_back(levelChanged.Subscribe([this, index](int newLevel) {
        const int old = _levels[index];
        // Stored before the checks, so the level stays current even when no sound is played.
        _levels[index] = newLevel;
        Audio* audio = Audio::Instance();
        if (audio == nullptr || newLevel <= old) {
            return;
        }
        // From 0 to 1 is a purchase and from 1 to 2 an upgrade; an equal or lower level was silent
        // above.
        audio->PlaySound(old == 0 ? SoundType::Purchase : SoundType::Upgrade);
    }));
}

void GameSounds::OnDestroy() {
    _connections.clear();
}

} // namespace Game::Sounds
