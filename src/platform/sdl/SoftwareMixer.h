#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"

namespace rw::platform::sdl {

// The game's sound, mixed in software: clips are mono float samples at one rate, one-shots play on
// numbered sources (several at once on each), one music track loops, and the "MusicVolume" and
// "SfxVolume" mixer parameters scale the two groups. Render() is called from the audio thread;
// everything else from the main thread, so all state sits behind one lock.
class SoftwareMixer : public Audio {
public:
    static constexpr int kMaxVoices = 32;  // the oldest one-shot gives way beyond this
    static constexpr float kSilentDecibels = -80;

    explicit SoftwareMixer(int sampleRate);

    int SampleRate() const { return sampleRate_; }
    ClipId AddClip(std::string name, std::vector<float> samples);

    ClipId Clip(std::string_view name) override;
    void PlayOneShot(ClipId clip, float volume, float pitch, int32_t source) override;
    void StopSource(int32_t source) override;
    void PlayMusic(ClipId clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void SetMixerParameter(std::string_view name, float decibels) override;

    // Fills `frames` interleaved stereo frames, replacing what was there.
    void Render(float* stereo, int frames);
    size_t PlayingVoices() const;
    static float DecibelsToGain(float decibels);

private:
    struct Voice {
        ClipId clip;
        double position;
        float volume;
        float pitch;
        int32_t source;
    };
    struct Music {
        ClipId clip = kNoClip;
        double position = 0;
        bool loop = false;
        float volume = 1;
    };

    bool ValidClip(ClipId clip) const { return clip >= 0 && static_cast<size_t>(clip) < clips_.size(); }
    // Adds one voice into the buffer; false once the clip has ended.
    bool MixVoice(const std::vector<float>& samples, double& position, double step, float gain, bool loop,
                  float* stereo, int frames) const;

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<std::vector<float>> clips_;
    std::map<std::string, ClipId, std::less<>> names_;
    std::vector<Voice> voices_;
    Music music_;
    float musicGain_ = 1;
    float sfxGain_ = 1;
};

}  // namespace rw::platform::sdl
