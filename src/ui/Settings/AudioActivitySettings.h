#pragma once
// The older preference store of the two audio switches ("Music" and "Sound" in the preferences).
//
// Supports: reading a switch (its stored number as a flag; when absent, 1 is stored and true read),
// changing it (1 or 0). The game keeps it in step with the settings but never reads it over them:
// the saved settings decide.
// Does not support: the other settings (they live in the game save).

namespace Game::Settings {

class AudioActivitySettings {
public:
    static bool IsMusic();
    static void SetMusic(bool on);
    static bool IsSound();
    static void SetSound(bool on);

    static constexpr const char* KeyMusic = "Music";
    static constexpr const char* KeySound = "Sound";
};

} // namespace Game::Settings
