/*
 * Stores the music and sound switches as 1 or 0 in the preferences, both through the same reading
 * rule.
 */
#include "ui/Settings/AudioActivitySettings.h"

#include "engine/prefs/Preferences.h"

namespace Game::Settings {
namespace {

// Reading can write: an absent key is stored as 1, so it exists from then on. Any number but 0
// reads as on.
bool Read(const char* key) {
    if (!Engine::Preferences::HasKey(key)) {
        Engine::Preferences::SetInt(key, 1);
        return true;
    }
    return Engine::Preferences::GetInt(key, 1) != 0;
}

} // namespace

bool AudioActivitySettings::IsMusic() {
    return Read(KeyMusic);
}
void AudioActivitySettings::SetMusic(bool on) {
    Engine::Preferences::SetInt(KeyMusic, on ? 1 : 0);
}
bool AudioActivitySettings::IsSound() {
    return Read(KeySound);
}
void AudioActivitySettings::SetSound(bool on) {
    Engine::Preferences::SetInt(KeySound, on ? 1 : 0);
}

} // namespace Game::Settings
