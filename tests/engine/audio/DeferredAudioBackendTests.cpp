// The audio backend that stands in while a worker opens the sound device: what was asked for before
// the device is open reaches it afterwards, as it would have been by then.

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using Engine::AudioClip;
using Engine::DeferredAudioBackend;
using Engine::IAudioBackend;

// What the device was asked to do, one line per call.
struct DeviceJournal {
    std::vector<std::string> Calls;
};

// Stands in for the real device and journals every load, play and stop, so the tests can compare
// what reached it and in which order.
class FakeDevice final : public IAudioBackend {
public:
    explicit FakeDevice(DeviceJournal& journal) : _journal(journal) {}
    std::string Name() const override { return "fake"; }
    bool LoadSamples(const std::string& filePath, AudioClip& clip) override {
        _journal.Calls.push_back("load " + filePath);
        // Any path containing "broken" fails to load. The attempt is journaled first, so failed
        // loads show up too.
        if (filePath.find("broken") != std::string::npos) {
            return false;
        }
        // The path itself serves as the samples. Play casts the pointer back to the same string
        // type to tell which clip it got, so the two must change together.
        clip.BackendSamples = std::make_shared<std::string>(filePath);
        return true;
    }
    int Play(const AudioClip& clip, double offset) override {
        const auto* samples = static_cast<const std::string*>(clip.BackendSamples.get());
        // The offset is written in whole milliseconds, cut off rather than rounded: 0.75 becomes
        // 750.
        _journal.Calls.push_back("play " + (samples ? *samples : "?") + " at " +
                                 std::to_string(int(offset * 1000)));
        return _next++;
    }
    void Stop(int voice) override { _journal.Calls.push_back("stop " + std::to_string(voice)); }

private:
    DeviceJournal& _journal;
    // The first sound played gets voice 3 and the second voice 4; the expected journals rely on
    // these numbers.
    int _next = 3;
};

// A device that opens when the test says so.
class DeferredAudio : public testing::Test {
protected:
    void TearDown() override { Release(); }
    std::unique_ptr<DeferredAudioBackend> Make(bool hasDevice) {
        // A promise gives out its future only once, so a test can call Make only once. The shared
        // future can be copied, which keeps the lambda holding it copyable.
        auto future = gate.get_future().share();
        return std::make_unique<DeferredAudioBackend>(
            [this, future, hasDevice](std::string& note) -> std::unique_ptr<IAudioBackend> {
                // Holds the opening back until Release, so a test decides what happens before the
                // device exists.
                future.wait();
                if (!hasDevice) {
                    // The reason travels back through the note, next to the null result.
                    note = "No audio device (none here)";
                    return nullptr;
                }
                return std::make_unique<FakeDevice>(journal);
            });
    }
    void Release() {
        // Setting a promise twice throws, and TearDown calls this again after tests that have
        // already released the gate.
        if (!released) {
            released = true;
            gate.set_value();
        }
    }
    static AudioClip Clip(DeferredAudioBackend& audio, const std::string& path, double length) {
        AudioClip clip{path, length, nullptr};
        // Loading has to report success while the device is still opening, since its verdict is
        // not known yet. It does so with no device at all, too.
        EXPECT_TRUE(audio.LoadSamples(path, clip));
        return clip;
    }

    Engine::Runtime runtime; // its frames move the real-time clock
    DeviceJournal journal;
    std::promise<void> gate;
    bool released = false;
};

TEST_F(DeferredAudio, SoundsAskedForWhileOpeningStartWhereTheyHaveGotTo) {
    auto audio = Make(true);
    const AudioClip music = Clip(*audio, "Music", 60);
    const AudioClip click = Clip(*audio, "Click", 0.05);
    const AudioClip coin = Clip(*audio, "Coin", 1);
    // Starts half a second in. The frame of 0.25 below moves it on to 0.75, hence "play Music at
    // 750" once the device is there. The click lasts only 0.05, so it is over by then.
    const int musicVoice = audio->Play(music, 0.5);
    audio->Play(click, 0);             // over before the device opens
    audio->Stop(audio->Play(coin, 0)); // stopped before
    EXPECT_GE(musicVoice, DeferredAudioBackend::FirstEarlyVoice);
    audio->Update();
    EXPECT_FALSE(audio->Settled()) << "the device is still opening";
    runtime.StepFrame(0.25); // a frame of the window while the device opens

    Release();
    audio->Settle();
    // All three clips are loaded, in the order asked for, but only the music is still worth
    // playing.
    EXPECT_EQ(journal.Calls,
              (std::vector<std::string>{"load Music", "load Click", "load Coin", "play Music at 750"}));

    // The early voice reaches the device's own; later sounds go straight through.
    audio->Stop(musicVoice);
    // The music holds device voice 3, so this gets 4 straight from the device. The clip was loaded
    // before the opening, and its samples are found all the same.
    const int coinVoice = audio->Play(coin, 0.2);
    EXPECT_EQ(coinVoice, 4);
    audio->Stop(coinVoice);
    const AudioClip late = Clip(*audio, "Late", 1);
    audio->Play(late, 0);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"load Music", "load Click", "load Coin",
                                                       "play Music at 750", "stop 3", "play Coin at 200",
                                                       "stop 4", "load Late", "play Late at 0"}));
    EXPECT_EQ(audio->Name(), "fake");
}

TEST_F(DeferredAudio, AClipTheDeviceCannotReadStaysSilent) {
    auto audio = Make(true);
    const AudioClip early = Clip(*audio, "broken-early", 5);
    EXPECT_GE(audio->Play(early, 0), 0) << "not known yet while opening";
    Release();
    Engine::Log::Capture log;
    audio->Settle();
    EXPECT_TRUE(log.Contains("broken-early could not be loaded by fake"));
    // Once the device has refused the clip, playing it gives -1 and adds no "play" line to the
    // journal.
    EXPECT_EQ(audio->Play(early, 0), -1);
    AudioClip late{"broken-late", 5, nullptr};
    // With the device open the load goes straight to it, so the failure comes back at once.
    EXPECT_FALSE(audio->LoadSamples("broken-late", late));
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"load broken-early", "load broken-late"}));
}

TEST_F(DeferredAudio, NoDeviceLogsWhyOnTheMainThreadAndStaysSilent) {
    auto audio = Make(false);
    const AudioClip music = Clip(*audio, "Music", 60);
    audio->Play(music, 0);
    Release();
    // The capture starts before Settle, because that is the call in which the worker's note gets
    // logged.
    Engine::Log::Capture log;
    audio->Settle();
    EXPECT_TRUE(log.Contains("[Audio] No audio device (none here)"));
    EXPECT_EQ(audio->Play(Clip(*audio, "Late", 1), 0), -1);
    audio->Stop(0);
    EXPECT_EQ(audio->Name(), "no audio device");
}

TEST_F(DeferredAudio, ClosesWhileTheDeviceIsStillOpening) {
    auto audio = Make(true);
    const AudioClip music = Clip(*audio, "Music", 60);
    audio->Play(music, 0);
    Release();
    audio.reset(); // waits for the worker; the device it opened is closed unused
    // Neither Update nor Settle ran after the release, so the waiting load and play were never
    // handed to the device.
    EXPECT_TRUE(journal.Calls.empty());
}

} // namespace
