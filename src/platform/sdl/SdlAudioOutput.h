#pragma once
#include <SDL.h>

#include "platform/sdl/SoftwareMixer.h"

namespace rw::platform::sdl {

// Feeds a SoftwareMixer to the default audio device. Without a device the game stays silent after
// one warning; when the device goes away or one appears, it reopens and raises the mixer's
// OutputChanged().
class SdlAudioOutput {
public:
    static constexpr int kSampleRate = 48000;

    explicit SdlAudioOutput(SoftwareMixer& mixer);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }
    SDL_AudioDeviceID device() const { return device_; }
    // Takes SDL_AUDIODEVICEADDED / SDL_AUDIODEVICEREMOVED; other events are ignored.
    void HandleEvent(const SDL_Event& event);

private:
    bool Open();
    void Close();
    static void Callback(void* userdata, Uint8* stream, int length);

    SoftwareMixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    bool warned_ = false;
};

}  // namespace rw::platform::sdl
