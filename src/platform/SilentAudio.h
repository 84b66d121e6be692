#pragma once
#include <map>
#include <string>

#include "platform/Audio.h"

namespace rw::platform {

// Plays nothing (headless runs). Every clip name is known, so game code behaves as with sound.
class SilentAudio : public Audio {
public:
    ClipId Clip(std::string_view name) override;
    void PlayOneShot(ClipId, float, float, int32_t) override {}
    void StopSource(int32_t) override {}
    void PlayMusic(ClipId, bool) override {}
    void StopMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    void SetMusicVolume(float) override {}
    void SetMixerParameter(std::string_view, float) override {}

    // The name Clip() gave `clip`; empty for an unknown id.
    std::string ClipName(ClipId clip) const;

private:
    std::map<std::string, ClipId, std::less<>> clips_;
};

}  // namespace rw::platform
