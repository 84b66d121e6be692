#pragma once
#include "platform/Component.h"

namespace rw {

class AudioSource;

// Brings the music source on the same object up from silence when the scene starts.
class VolumeFadeIn : public platform::Component {
public:
    float fadeTime = 1;
    float maxVolume = 1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    AudioSource* source_ = nullptr;
};

}  // namespace rw
