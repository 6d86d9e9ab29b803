#pragma once
// AudioSource: a player for one clip at a time, with its own play position.
//
// Supports: Play (the set clip from its position), PlayOneShot (a clip on a fresh voice, alongside),
// Stop (the position goes back to 0), IsPlaying, Time (seconds into the clip, counted on the
// unscaled clock, so a headless run with a fixed frame step is exact) and SetTime; a clip that
// reaches its end stops and its position reads 0 again. Destroying the source stops its voices.
// Does not support: looping by itself (the music loops with two sources), pitch, volume, pausing.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource final : public Component {
public:
    ~AudioSource() override;

    void SetClip(std::shared_ptr<const AudioClip> clip);
    const AudioClip* Clip() const { return _clip.get(); }

    void Play();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
    void Stop();
    bool IsPlaying() const;
    double Time() const;
    void SetTime(double seconds);

private:
    void Refresh() const; // notices the end of the clip

    std::shared_ptr<const AudioClip> _clip;
    mutable bool _playing = false;
    double _startPosition = 0.0; // seconds into the clip when play began
    double _startedAt = 0.0;     // Time::RealtimeSinceStartup then
    double _position = 0.0;      // while stopped
    int _voice = -1;
    std::vector<int> _oneShots;
};

} // namespace Engine
