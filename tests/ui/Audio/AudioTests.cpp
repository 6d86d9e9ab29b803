/*
 * Runs the game's audio objects frame by frame on made-up silent clips and checks what reaches the
 * audio device. The fixture writes the clips and their config, then resets the preference path,
 * backend and play list, which are static and would otherwise carry over between tests. Each
 * fixture test calls Build before it touches the music, then steps the runtime, since the music
 * starts in a frame and not while building. Results are read from the music's two sources, the
 * device's play list and the stored switches. The last test uses the preference store alone.
 */
#include "ui/UiTestSupport.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "ui/Audio/Audio.h"
#include "ui/Audio/Music.h"
#include "ui/Settings/AudioActivitySettings.h"

#include <gtest/gtest.h>

using Game::Sounds::Audio;
using Game::Sounds::Music;
using Game::Sounds::SoundType;

namespace {

// A silent PCM WAV of the given length at 1000 bytes a second (8-bit mono, 1 kHz).
std::string SilentWav(double seconds) {
    // One byte is one sample, so 62 s gives 62000 bytes. The RIFF size adds the 36 header bytes
    // that follow that field, making 62036.
    const auto bytes = static_cast<std::uint32_t>(seconds * 1000);
    // Each char cast keeps the low eight bits, so the bytes come out lowest first as WAV requires,
    // whatever the host's byte order.
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string wav = "RIFF" + le32(36 + bytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
                      le32(1000) + le32(1000) + le16(1) + le16(8) + "data" + le32(bytes);
    // 8-bit PCM is unsigned with its midpoint at 0x80; zero bytes would be full negative
    // deflection, not silence.
    return wav + std::string(bytes, char(0x80));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("Audio/Song.wav", SilentWav(62));
        content.Write("Audio/Click.wav", SilentWav(0.05));
        content.Write("Audio/Coin.wav", SilentWav(0.3));
        // An ending time of 60 in a 62 s song leaves the 2 s tail that the loop test relies on.
        // The unknown sound type sits beside a good one, which must still play.
        content.Write("Audio/AudioConfig.json",
                      R"({"Music":"Audio/Song","EndingTime":60,"Click":"Audio/Click",
                          "Sounds":[{"Type":"Purchase","Clip":"Audio/Coin"},{"Type":"Nonsense","Clip":"Audio/Coin"}]})");
        Engine::Preferences::SetPath((content.Root() / "preferences.json").string());
        Engine::AudioDevice::SetBackend(nullptr); // a fresh recording backend and clip cache
        Engine::AudioDevice::ClearPlayed();
    }
    void TearDown() override {
        Engine::Preferences::SetPath("");
        Engine::AudioDevice::SetBackend(nullptr);
    }

    // The game-state object with the audio under it, as the preload scene builds it.
    Audio& Build(Game::Settings::Data::GameSettingsData settings = {}) {
        // The settings have to exist before the audio is built, and the member keeps them alive
        // after this returns.
        state = std::make_unique<UiTests::SettingsAndLocalization>(runtime, true, settings);
        Engine::Runtime::BuildScope scope(runtime);
        Audio& audio = Game::Sounds::BuildAudio(runtime.CreateObject("Parent"));
        music = runtime.FindObjectOfType<Music>();
        return audio;
    }
    // Each play becomes clip@second with the offset cut to whole seconds, so a start at 0.4 s
    // reads as @0.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& p : Engine::AudioDevice::Played()) {
            out.push_back(p.Clip + "@" + std::to_string(static_cast<int>(p.Offset)));
        }
        return out;
    }

    UiTests::ScopedContent content;
    Engine::Runtime runtime;
    // Declared after the runtime it was built with, so it is destroyed first.
    std::unique_ptr<UiTests::SettingsAndLocalization> state;
    Music* music = nullptr;
};

TEST_F(AudioTest, MusicLoopsAtItsEndingTimeWithTheTailUnderneath) {
    Build();
    runtime.StepFrame(0.5); // the launcher starts the music
    ASSERT_TRUE(music->IsPlaying());
    Engine::AudioSource* first = music->ActiveSource();
    Engine::AudioSource* second = music->InactiveSource();
    while (first == music->ActiveSource()) {
        runtime.StepFrame(0.5);
        // Ends the test if the sources never swap, which would otherwise loop forever.
        ASSERT_LT(Engine::Time::RealtimeSinceStartup(), 70.0);
    }
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 60.5, 0.01); // swapped in the frame reaching 60 s
    EXPECT_EQ(music->ActiveSource(), second);
    EXPECT_TRUE(first->IsPlaying()); // the first source plays its last 2 s underneath
    EXPECT_NEAR(first->Time(), 60.0, 0.51);
    // Longer than the 2 s left of the 62 s clip, so the first source runs out within this one
    // frame.
    runtime.StepFrame(2.5);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"Audio/Song@0", "Audio/Song@0"}));
}

TEST_F(AudioTest, TheLoopPointStaysInsideTheClip) {
    Build();
    Engine::Log::Capture log;
    // Zero, negative, exactly the clip's length and beyond it all fall back to the same point just
    // before the end.
    for (double ending : {0.0, -3.0, 62.0, 500.0}) {
        music->SetEndingTime(ending);
        EXPECT_DOUBLE_EQ(music->EndingTime(), 62.0 - Music::EndMargin) << ending;
    }
    EXPECT_TRUE(log.Contains("does not fit"));
    music->SetEndingTime(30.0);
    EXPECT_DOUBLE_EQ(music->EndingTime(), 30.0);
}

TEST_F(AudioTest, SoundsOffSilencesOneShotsButNotTheMusic) {
    Audio& audio = Build();
    runtime.StepFrame(0.5);
    audio.PlaySound(SoundType::Purchase);
    audio.PlaySound(audio.ClickClip());
    audio.PlaySound(SoundType::Van); // not in the list: nothing
    EXPECT_EQ(Played(), (std::vector<std::string>{"Audio/Song@0", "Audio/Coin@0", "Audio/Click@0"}));
    audio.SetActiveSound(false);
    EXPECT_FALSE(state->Settings->IsSoundOn());
    EXPECT_FALSE(Game::Settings::AudioActivitySettings::IsSound());
    audio.PlaySound(SoundType::Purchase);
    audio.PlaySound(audio.ClickClip());
    // The three plays from before the switch are still listed, so an unchanged count means neither
    // later call reached the device.
    EXPECT_EQ(Engine::AudioDevice::Played().size(), 3u);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, MusicOffStopsBothAndOnGoesOnWhereItWas) {
    Audio& audio = Build();
    runtime.StepFrame(0.5);
    // The music started in the frame above, so twenty frames of 0.5 s bring it to about 10 s.
    for (int i = 0; i < 20; ++i) {
        runtime.StepFrame(0.5);
    }
    audio.SetActiveMusic(false);
    EXPECT_FALSE(state->Settings->IsMusicOn());
    EXPECT_FALSE(music->ActiveSource()->IsPlaying());
    EXPECT_FALSE(music->InactiveSource()->IsPlaying());
    // If the position ran on while switched off, it would be near 15 s, outside the 0.6 s
    // tolerance below.
    runtime.StepFrame(5.0);
    audio.SetActiveMusic(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->ActiveSource()->Time(), 10.0, 0.6);
}

TEST_F(AudioTest, SavedSwitchesDecideOverThePreferenceStore) {
    // The store says on and the saved settings say off, so the result shows which of them won.
    Engine::Preferences::SetInt("Music", 1);
    Game::Settings::Data::GameSettingsData saved;
    saved.IsInitialized = true;
    saved.IsMusicOn = false;
    saved.IsSoundOn = true;
    Audio& audio = Build(saved);
    runtime.StepFrame(0.5);
    EXPECT_FALSE(audio.IsPlayMusic());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(audio.IsPlaySound());
}

TEST(Preferences, KeepValuesInTheirFileAndSurviveADamagedOne) {
    UiTests::ScopedContent content;
    const std::string path = (content.Root() / "prefs" / "preferences.json").string();
    Engine::Preferences::SetPath(path);
    EXPECT_TRUE(Game::Settings::AudioActivitySettings::IsMusic()); // absent: stored as 1
    // The fallback of 7 would come back if the previous call had only returned true without
    // storing it.
    EXPECT_EQ(Engine::Preferences::GetInt("Music", 7), 1);
    Game::Settings::AudioActivitySettings::SetSound(false);
    Engine::Preferences::SetPath(path); // read again from the file
    EXPECT_FALSE(Game::Settings::AudioActivitySettings::IsSound());
    EXPECT_TRUE(Game::Settings::AudioActivitySettings::IsMusic());

    // Cut off after the comma, so it is not valid JSON. The readable 0 must not be used either:
    // music comes back as on.
    content.Write("prefs/preferences.json", "{\"Music\": 0,");
    Engine::Log::Capture log;
    Engine::Preferences::SetPath(path);
    EXPECT_TRUE(Game::Settings::AudioActivitySettings::IsMusic());
    EXPECT_TRUE(log.Contains("damaged"));
    Engine::Preferences::SetPath("");
}

} // namespace
