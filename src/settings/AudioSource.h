#pragma once
#include <cstdint>

#include "platform/Audio.h"
#include "platform/Component.h"

namespace rw {

// A sound source in the scene: either one numbered channel of one-shots, or the music track. Its
// volume, mute and pitch apply to what it plays from then on.
class AudioSource : public platform::Component {
public:
    platform::Audio* audio = nullptr;
    int32_t channel = 0;
    bool music = false;                                       // plays on the music track instead of a one-shot channel
    platform::Audio::ClipId clip = platform::Audio::kNoClip;  // what Play starts
    bool loop = false;
    float pitch = 1;

    float volume() const { return volume_; }
    bool mute() const { return mute_; }
    void SetVolume(float value);
    void SetMute(bool value);

    void PlayOneShot(platform::Audio::ClipId oneShot);
    void Play();
    void Stop();
    // One-shot channels are fire-and-forget, so only the music track reports playing.
    bool isPlaying() const;

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void ApplyMusicVolume();

    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace rw
