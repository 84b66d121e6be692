/*
 * Applies the player's music and effects choices to the mixer and keeps the toggles and PlayerData
 * in step with them. Start and the toggle handlers share the same two methods, so a stored choice
 * and a tap have the same effect. The stored flags mean "off", so they are the inverse of the
 * toggle values.
 */
#include "settings/SoundController.h"

#include "core/PlayerData.h"
#include "platform/Audio.h"
#include "platform/ui/Toggle.h"
#include "settings/AudioSource.h"

namespace rw {

void SoundController::Start() {
    if (musicToggle) musicToggle->onValueChanged.Add(this, [this](bool on) { ToggleMusic(on); });
    if (fxToggle) fxToggle->onValueChanged.Add(this, [this](bool on) { ToggleFX(on); });
    // Without player data both sounds count as on.
    const bool musicOn = !playerData || !playerData->musicOff;
    const bool fxOn = !playerData || !playerData->sfxOff;
    // Set without notifying, since the handlers are already attached and the direct calls below
    // apply the values once.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(musicOn);
    if (fxToggle) fxToggle->SetIsOnWithoutNotify(fxOn);
    ToggleMusic(musicOn);
    ToggleFX(fxOn);
}

void SoundController::ToggleMusic(bool value) {
    if (audioMixer)
        audioMixer->SetMixerParameter(platform::Audio::kMusicVolume, value ? kMusicOnDecibels : kOffDecibels);
    if (playerData) playerData->musicOff = !value;
    // Switching off only lowers the volume, so a soundtrack already playing carries on from its
    // current place instead of restarting.
    if (value && soundtrack && !soundtrack->isPlaying()) soundtrack->Play();
}

void SoundController::ToggleFX(bool value) {
    if (audioMixer) audioMixer->SetMixerParameter(platform::Audio::kSfxVolume, value ? kSfxOnDecibels : kOffDecibels);
    if (playerData) playerData->sfxOff = !value;
}

}  // namespace rw
