/*
 * Silences the object's audio source on creation, then raises its volume each frame by deltaTime /
 * fadeTime, so a climb of 1 takes fadeTime seconds, and stops once maxVolume is reached.
 */
#include "settings/VolumeFadeIn.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "settings/AudioSource.h"

namespace rw {

void VolumeFadeIn::Awake() {
    source_ = GetComponent<AudioSource>();
    if (source_) source_->SetVolume(0);
}

void VolumeFadeIn::Start() { platform::Log::Info("Starting audio fade in"); }

void VolumeFadeIn::Update() {
    if (!source_ || source_->volume() >= maxVolume) return;
    source_->SetVolume(source_->volume() + platform::Time::deltaTime / fadeTime);
}

}  // namespace rw
