#pragma once
#include <cstdint>
#include <string_view>

#include "platform/CallbackList.h"

namespace rw::platform {

// Sound output: clips found by name, one-shots on numbered sources with volume and pitch, one music
// track, and mixer volumes in dB. OutputChanged() is raised when the audio output device changes.
class Audio {
public:
    using ClipId = int32_t;
    static constexpr ClipId kNoClip = -1;
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kSfxVolume = "SfxVolume";

    virtual ~Audio() = default;

    // kNoClip when no clip has that name.
    virtual ClipId Clip(std::string_view name) = 0;
    // A pitch of 1 plays the clip as recorded; playing does not cut what the source already plays.
    virtual void PlayOneShot(ClipId clip, float volume, float pitch, int32_t source) = 0;
    virtual void StopSource(int32_t source) = 0;
    virtual void PlayMusic(ClipId clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    // 0 (silent) to 1 (full), on top of the mixer volume.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetMixerParameter(std::string_view name, float decibels) = 0;

    CallbackList<>& OutputChanged() { return outputChanged_; }

private:
    CallbackList<> outputChanged_;
};

}  // namespace rw::platform
