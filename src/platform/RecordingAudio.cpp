/*
 * Turns audio calls into stored state: one-shots and source stops share one list, which keeps
 * their relative order, while music and mixer calls overwrite the last value.
 */
#include "platform/RecordingAudio.h"

namespace rw::platform {

void RecordingAudio::PlayOneShot(ClipId clip, float volume, float pitch, int32_t source) {
    sourceCalls_.push_back({{clip, volume, pitch, source}, false});
}

void RecordingAudio::StopSource(int32_t source) { sourceCalls_.push_back({{kNoClip, 0, 0, source}, true}); }

void RecordingAudio::PlayMusic(ClipId clip, bool loop) {
    musicClip_ = clip;
    musicLoops_ = loop;
    musicPlaying_ = true;
    // Counts every call, so starting the clip that is already playing shows up as a restart.
    ++musicStarts_;
}

void RecordingAudio::SetMixerParameter(std::string_view name, float decibels) {
    mixer_.insert_or_assign(std::string(name), decibels);
}

std::optional<float> RecordingAudio::MixerParameter(std::string_view name) const {
    const auto it = mixer_.find(name);
    if (it == mixer_.end()) return std::nullopt;
    return it->second;
}

}  // namespace rw::platform
