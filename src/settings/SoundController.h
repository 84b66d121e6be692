#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Audio;
class Toggle;
}  // namespace rw::platform

namespace rw {

class AudioSource;
class PlayerData;

// The music and effects switches: each sets its mixer volume ("MusicVolume" -4 dB or -80 dB, "SfxVolume"
// 0 dB or -80 dB) and the player's musicOff / sfxOff.
class SoundController : public platform::Component {
public:
    static constexpr float kMusicOnDecibels = -4;
    static constexpr float kSfxOnDecibels = 0;
    static constexpr float kOffDecibels = -80;

    platform::Audio* audioMixer = nullptr;
    platform::Toggle* musicToggle = nullptr;
    platform::Toggle* fxToggle = nullptr;
    PlayerData* playerData = nullptr;
    // The soundtrack, started when music is switched on in a run that began with it off.
    AudioSource* soundtrack = nullptr;

    void ToggleMusic(bool value);
    void ToggleFX(bool value);

protected:
    void Start() override;
};

}  // namespace rw
