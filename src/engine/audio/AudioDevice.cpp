/*
 * Loads WAV clips by resource path and passes play and stop calls to one replaceable backend. The
 * static methods share one state: the backend, a cache of clips by path and a journal of started
 * sounds. LoadClip measures the file with WavLength, then lets the backend attach its samples, and
 * caches the outcome, failures included. Replacing the backend empties the cache, so clips have to
 * be loaded again afterwards.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace Engine {
namespace {

class RecordingAudioBackend final : public IAudioBackend {
public:
    std::string Name() const override { return "recording"; }
    bool LoadSamples(const std::string&, AudioClip&) override { return true; }
    // Ids count up from 0, so each one passes the voice >= 0 test in AudioDevice::Stop.
    int Play(const AudioClip&, double) override { return _next++; }
    void Stop(int) override {}

private:
    int _next = 0;
};

struct DeviceState {
    // Declared before Clips, so at exit the cached clips are destroyed first, while their backend
    // still exists.
    std::unique_ptr<IAudioBackend> Backend = std::make_unique<RecordingAudioBackend>();
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> Clips;
    std::vector<PlayedSound> Played;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::uint32_t Le32(const unsigned char* p) {
    // The top byte is cast before its shift because a value of 0x80 or more would not fit a signed
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

constexpr std::size_t MaxPlayed = 512;

} // namespace

void AudioDevice::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    State().Clips.clear(); // samples belong to the backend that loaded them
    State().Backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

IAudioBackend& AudioDevice::Backend() {
    return *State().Backend;
}

double AudioDevice::WavLength(const std::string& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    unsigned char header[12];
    if (!file.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return -1.0;
    }
    std::uint32_t byteRate = 0;
    bool pcm = false;
    // The cap bounds the walk through a file made of endless small chunks.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char chunk[8];
        if (!file.read(reinterpret_cast<char*>(chunk), 8)) {
            return -1.0;
        }
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!file.read(reinterpret_cast<char*>(format), 16)) {
                return -1.0;
            }
            // Format tag 1 is plain PCM; the byte rate lies 8 bytes into the chunk.
            pcm = Le16(format) == 1;
            byteRate = Le32(format + 8);
            // Skips what is left of the chunk: size 18 leaves 2 bytes. RIFF pads odd sizes to an
            // even boundary, hence the extra byte.
            file.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk must have come first. For example, 176400 data bytes at 88200 bytes
            // per second give 2.0 seconds.
            return pcm && byteRate > 0 ? static_cast<double>(size) / byteRate : -1.0;
        } else {
            file.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return -1.0;
}

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(std::string_view path) {
    DeviceState& state = State();
    if (const auto it = state.Clips.find(path); it != state.Clips.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> result;
    if (!Resources::IsSafePath(path)) {
        // Checked before any file is opened, like every other resource path.
        Log::Warning("[Audio] The sound path '{}' leaves the content folder; it stays silent", path);
        // Caching the null means later requests return at the lookup above, without another
        // warning.
        state.Clips.emplace(std::string(path), result);
        return result;
    }
    const std::filesystem::path file =
        std::filesystem::path(Resources::ContentRoot()) / (std::string(path) + ".wav");
    const double length = WavLength(file.string());
    if (length < 0.0) {
        Log::Warning("[Audio] {} is not a PCM WAV sound; it stays silent", file.string());
    } else {
        auto clip = std::make_shared<AudioClip>();
        clip->Name = std::string(path);
        clip->Length = length;
        if (state.Backend->LoadSamples(file.string(), *clip)) {
            result = std::move(clip);
        } else {
            Log::Warning("[Audio] {} could not be loaded by {}; it stays silent", file.string(),
                         state.Backend->Name());
        }
    }
    state.Clips.emplace(std::string(path), result);
    return result;
}

int AudioDevice::Play(const AudioClip& clip, double offsetSeconds) {
    std::vector<PlayedSound>& played = State().Played;
    if (played.size() >= MaxPlayed) {
        // At 512 entries the oldest 256 go at once, so the shift is paid once per 256 sounds and
        // not on every call.
        played.erase(played.begin(), played.begin() + MaxPlayed / 2); // a long run keeps the recent ones
    }
    // Noted before the backend is asked, so a sound it refuses with -1 is listed too.
    played.push_back({clip.Name, offsetSeconds, Time::RealtimeSinceStartup()});
    return State().Backend->Play(clip, offsetSeconds);
}

void AudioDevice::Stop(int voice) {
    // Lets callers pass on the -1 of a failed Play.
    if (voice >= 0) {
        State().Backend->Stop(voice);
    }
}

// This is the live list, not a copy: later Play and ClearPlayed calls change it.
const std::vector<PlayedSound>& AudioDevice::Played() {
    return State().Played;
}

void AudioDevice::ClearPlayed() {
    State().Played.clear();
}

} // namespace Engine
