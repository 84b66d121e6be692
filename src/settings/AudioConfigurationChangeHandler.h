#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"

namespace rw {

class AudioSource;

// Restarts the music when the device's audio output changes, which silences running tracks.
class AudioConfigurationChangeHandler : public platform::Component {
public:
    explicit AudioConfigurationChangeHandler(platform::Audio* audio) : audio_(audio) {}

    AudioSource* soundtrack = nullptr;
    AudioSource* ambientFX = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAudioConfigurationChanged();

    platform::Audio* audio_;
    platform::CallbackList<>::Token token_ = 0;
};

}  // namespace rw
