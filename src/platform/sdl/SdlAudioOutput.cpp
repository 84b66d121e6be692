/*
 * Opens SDL's default playback device and lets SDL's audio thread pull sound from the mixer
 * through a static callback. Losing the device in use, or gaining one while there is none, leads
 * through Close to a new Open. The callback holds a bare pointer to the mixer, so the mixer must
 * outlive this object.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <string>

#include "platform/Log.h"

namespace rw::platform::sdl {

SdlAudioOutput::SdlAudioOutput(SoftwareMixer& mixer) : mixer_(mixer) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_ || !Open()) {
        Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        warned_ = true;
    }
}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
    SDL_AudioSpec want{};
    want.freq = mixer_.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: a click answers the finger at once
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    // SDL opens devices paused; the callback runs only after this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudioOutput::HandleEvent(const SDL_Event& event) {
    const bool deviceEvent = event.type == SDL_AUDIODEVICEADDED || event.type == SDL_AUDIODEVICEREMOVED;
    if (!subsystem_ || !deviceEvent || event.adevice.iscapture != 0) return;
    // For a removal `which` is the id of an opened device, but for an addition it is an index, so
    // only removals are compared with device_.
    const bool lost = event.type == SDL_AUDIODEVICEREMOVED && event.adevice.which == device_;
    const bool found = event.type == SDL_AUDIODEVICEADDED && device_ == 0;
    if (!lost && !found) return;
    Close();
    if (Open()) {
        warned_ = false;
        mixer_.OutputChanged().Raise();
    } else if (!warned_) {
        Log::Warning(std::string("The audio device went away, the game runs silent: ") + SDL_GetError());
        warned_ = true;
    }
}

// `length` counts bytes: 4096 bytes at 8 per stereo frame are 512 frames.
void SdlAudioOutput::Callback(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<SoftwareMixer*>(userdata);
    // AUDIO_F32SYS with no allowed changes: SDL converts, so the buffer always holds stereo floats.
    mixer->Render(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace rw::platform::sdl
