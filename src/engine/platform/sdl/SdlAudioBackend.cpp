#include "engine/platform/sdl/SdlAudioBackend.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <dlfcn.h>

namespace Engine {
namespace {

constexpr int Channels = 16;

class SdlAudioBackend final : public IAudioBackend {
public:
    SdlAudioBackend(int frequency, int bytesPerFrame) : _frequency(frequency), _bytesPerFrame(bytesPerFrame) {
        Mix_AllocateChannels(Channels);
    }
    ~SdlAudioBackend() override {
        // Playback stops before the views are freed, and the device closes only after that.
        Mix_HaltChannel(-1);
        for (Mix_Chunk*& view : _views) {
            FreeView(view);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string Name() const override { return "SDL_mixer"; }

    bool LoadSamples(const std::string& filePath, AudioClip& clip) override {
        Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
        if (chunk == nullptr) {
            Log::Warning("[Audio] {}: {}", filePath, Mix_GetError());
            return false;
        }
        // The deleter runs when the last owner lets go, be it the clip or a channel still holding
        // the samples.
        clip.BackendSamples =
            std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        return true;
    }

    int Play(const AudioClip& clip, double offsetSeconds) override {
        auto* chunk = static_cast<Mix_Chunk*>(clip.BackendSamples.get());
        if (chunk == nullptr) {
            return -1;
        }
        // The time is cut to a whole sample frame before it becomes bytes, so the view never
        // starts in the middle of a frame. At 44100 Hz and 4 bytes per frame, 0.5 s gives 22050
        // frames, or 88200 bytes.
        Uint32 offset = static_cast<Uint32>(offsetSeconds * _frequency) * static_cast<Uint32>(_bytesPerFrame);
        if (offset >= chunk->alen) {
            return -1;
        }
        // A view of the samples from the offset on; the chunk's own buffer stays the owner.
        Mix_Chunk* view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (view == nullptr) {
            return -1;
        }
        int channel = Mix_PlayChannel(-1, view, 0);
        if (channel < 0) {
            // No channel was free, so the one playing longest is halted and reused.
            channel = Mix_GroupOldest(-1);
            if (channel >= 0) {
                Mix_HaltChannel(channel);
                channel = Mix_PlayChannel(channel, view, 0);
            }
        }
        if (channel < 0 || channel >= Channels) {
            Mix_FreeChunk(view);
            return -1;
        }
        FreeView(_views[channel]); // the channel was free, so its last view is done
        _views[channel] = view;
        // This may release the previous clip's samples, so the old view into them has to be freed
        // first.
        _clips[channel] = clip.BackendSamples;
        return channel;
    }

    // The range check also keeps out the -1 of a failed Play, which SDL_mixer would take as every
    // channel. The view and samples of a halted voice stay held until its channel is reused or the
    // backend ends.
    void Stop(int voice) override {
        if (voice >= 0 && voice < Channels) {
            Mix_HaltChannel(voice);
        }
    }

private:
    static void FreeView(Mix_Chunk*& view) {
        if (view != nullptr) {
            Mix_FreeChunk(view);
            view = nullptr;
        }
    }

    int _frequency;
    int _bytesPerFrame;
    std::array<Mix_Chunk*, Channels> _views{};
    std::array<std::shared_ptr<void>, Channels> _clips{}; // keeps the samples alive while a view plays
};

} // namespace

namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// ALSA prints its own complaints to standard error (eight lines where there is no sound card), while SDL
// reports the same failure to us. ALSA's handler is made silent in the library SDL then loads; the
// library stays loaded, so the handler stays.
void SilenceAlsa() {
#ifdef __EMSCRIPTEN__
    return; // a web page has no ALSA (nor dlopen)
#endif
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return; // no ALSA here, so no noise either
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaError);
    }
}

std::unique_ptr<IAudioBackend> OpenOnThisThread(std::string& note) {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        note = fmt::format("no sound device; playing silently ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        note = fmt::format("no sound device; playing silently ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    if (frequency <= 0 || bytesPerFrame <= 0) {
        note = "The audio device gives no usable format; the game stays silent";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioBackend>(frequency, bytesPerFrame);
}

} // namespace

std::unique_ptr<IAudioBackend> OpenSdlAudioBackend(std::string& note) {
    // SDL keeps data per thread (its error text) that only its own threads free when they end, so the
    // device is opened on one of those: a worker of another kind would leave it behind.
    struct Opening {
        std::unique_ptr<IAudioBackend> Backend;
        std::string Note;
    } opening;
    SDL_Thread* thread = SDL_CreateThread(
        [](void* data) {
            auto* open = static_cast<Opening*>(data);
            open->Backend = OpenOnThisThread(open->Note);
            return 0;
        },
        "audio-open", &opening);
    if (thread == nullptr) {
        return OpenOnThisThread(note);
    }
    // The thread writes into a local of this function, so it must end before the result is read or
    // the function returns.
    SDL_WaitThread(thread, nullptr);
    note = std::move(opening.Note);
    return std::move(opening.Backend);
}

} // namespace Engine
