/*
 * Listens for output changes while enabled and starts the two tracks again if they have stopped.
 */
#include "settings/AudioConfigurationChangeHandler.h"

#include "settings/AudioSource.h"

namespace rw {

void AudioConfigurationChangeHandler::OnEnable() {
    if (audio_) token_ = audio_->OutputChanged().Add([this] { OnAudioConfigurationChanged(); });
}

void AudioConfigurationChangeHandler::OnDisable() {
    if (audio_) audio_->OutputChanged().Remove(token_);
}

void AudioConfigurationChangeHandler::OnAudioConfigurationChanged() {
    for (AudioSource* source : {soundtrack, ambientFX}) {
        // A track still playing is left alone, so it does not jump back to its start.
        if (source && !source->isPlaying()) {
            source->Stop();
            source->Play();
        }
    }
}

}  // namespace rw
