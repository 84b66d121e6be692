/*
 * Turns a source's volume, mute and pitch into calls on the audio device: one-shots go to the
 * source's channel, a music source's clip to the music track. Volume and mute changes are sent on
 * to the music track at once, while a one-shot is given its volume only when it starts.
 */
#include "settings/AudioSource.h"

namespace rw {

void AudioSource::SetVolume(float value) {
    volume_ = value;
    ApplyMusicVolume();
}

void AudioSource::SetMute(bool value) {
    mute_ = value;
    ApplyMusicVolume();
}

void AudioSource::PlayOneShot(platform::Audio::ClipId oneShot) {
    if (!audio || oneShot == platform::Audio::kNoClip) return;
    audio->PlayOneShot(oneShot, EffectiveVolume(), pitch, channel);
}

void AudioSource::Play() {
    if (!audio || clip == platform::Audio::kNoClip) return;
    if (!music) {
        PlayOneShot(clip);
        return;
    }
    audio->PlayMusic(clip, loop);
    // PlayMusic takes no volume, so the source's own is sent after it; a muted source sends 0.
    ApplyMusicVolume();
}

void AudioSource::Stop() {
    if (!audio) return;
    if (music) {
        audio->StopMusic();
    } else {
        audio->StopSource(channel);
    }
}

bool AudioSource::isPlaying() const { return music && audio && audio->IsMusicPlaying(); }

void AudioSource::ApplyMusicVolume() {
    if (music && audio) audio->SetMusicVolume(EffectiveVolume());
}

}  // namespace rw
