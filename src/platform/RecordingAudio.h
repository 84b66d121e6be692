/*
 * Stands in for audible output by remembering calls and answering queries from what it stored.
 * One-shots and stops build up as a history, whereas music and mixer settings show only their
 * latest state.
 */
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/SilentAudio.h"

namespace rw::platform {

// Records what would have been played, for tests.
class RecordingAudio : public SilentAudio {
public:
    struct OneShot {
        ClipId clip = kNoClip;
        float volume = 1;
        float pitch = 1;
        int32_t source = 0;
    };
    // One entry per PlayOneShot or StopSource, in call order; a stop has clip kNoClip.
    struct SourceCall {
        OneShot shot;
        bool isStop = false;
    };

    void PlayOneShot(ClipId clip, float volume, float pitch, int32_t source) override;
    void StopSource(int32_t source) override;
    void PlayMusic(ClipId clip, bool loop) override;
    // Clip, loop flag and start count stay, so a test can still see what was playing before the
    // stop.
    void StopMusic() override { musicPlaying_ = false; }
    bool IsMusicPlaying() const override { return musicPlaying_; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void SetMixerParameter(std::string_view name, float decibels) override;

    const std::vector<SourceCall>& SourceCalls() const { return sourceCalls_; }
    ClipId MusicClip() const { return musicClip_; }
    bool MusicLoops() const { return musicLoops_; }
    int32_t MusicStarts() const { return musicStarts_; }
    float MusicVolume() const { return musicVolume_; }
    std::optional<float> MixerParameter(std::string_view name) const;

private:
    std::vector<SourceCall> sourceCalls_;
    ClipId musicClip_ = kNoClip;
    bool musicLoops_ = false;
    bool musicPlaying_ = false;
    int32_t musicStarts_ = 0;
    float musicVolume_ = 1;
    // The transparent comparator lets find take a string_view without building a string; a
    // parameter that was never set reads as nullopt.
    std::map<std::string, float, std::less<>> mixer_;
};

}  // namespace rw::platform
