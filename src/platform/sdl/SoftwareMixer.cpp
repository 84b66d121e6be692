/*
 * Mixes one-shots and a music track into a stereo buffer on demand. The main thread adds clips and
 * edits the voices, the music state and the gains; Render walks the same state on the audio
 * thread, advances positions and drops what has ended. Clips are only appended, so an id stays a
 * valid index for any voice that holds it. ValidClip and MixVoice do not lock, because their
 * callers already hold the mutex and it is not recursive.
 */
#include "platform/sdl/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace rw::platform::sdl {

SoftwareMixer::SoftwareMixer(int sampleRate) : sampleRate_(sampleRate) {}

Audio::ClipId SoftwareMixer::AddClip(std::string name, std::vector<float> samples) {
    std::lock_guard lock(mutex_);
    const auto id = static_cast<ClipId>(clips_.size());
    clips_.push_back(std::move(samples));
    // Adding a name again points it at the new clip; the old clip can still be played by its id.
    names_.insert_or_assign(std::move(name), id);
    return id;
}

Audio::ClipId SoftwareMixer::Clip(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto it = names_.find(name);
    return it == names_.end() ? kNoClip : it->second;
}

void SoftwareMixer::PlayOneShot(ClipId clip, float volume, float pitch, int32_t source) {
    std::lock_guard lock(mutex_);
    // Render indexes clips_ without a check, so bad ids must stop here. A pitch of zero or less
    // would never carry the voice to its end.
    if (!ValidClip(clip) || pitch <= 0) return;
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({clip, 0.0, std::max(volume, 0.f), pitch, source});
}

void SoftwareMixer::StopSource(int32_t source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

void SoftwareMixer::PlayMusic(ClipId clip, bool loop) {
    std::lock_guard lock(mutex_);
    if (!ValidClip(clip)) return;
    music_.clip = clip;
    music_.position = 0;
    music_.loop = loop;
}

void SoftwareMixer::StopMusic() {
    std::lock_guard lock(mutex_);
    music_.clip = kNoClip;
}

bool SoftwareMixer::IsMusicPlaying() const {
    std::lock_guard lock(mutex_);
    return music_.clip != kNoClip;
}

void SoftwareMixer::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    music_.volume = std::clamp(volume, 0.f, 1.f);
}

void SoftwareMixer::SetMixerParameter(std::string_view name, float decibels) {
    std::lock_guard lock(mutex_);
    if (name == kMusicVolume) {
        musicGain_ = DecibelsToGain(decibels);
    } else if (name == kSfxVolume) {
        sfxGain_ = DecibelsToGain(decibels);
    } else {
        Log::Warning("The audio mixer has no parameter \"" + std::string(name) + "\"");
    }
}

float SoftwareMixer::DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0;  // NaN counts as silent too
    // 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1, and anything above 20 stays at 10.
    return std::pow(10.f, std::min(decibels, 20.f) / 20.f);
}

size_t SoftwareMixer::PlayingVoices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool SoftwareMixer::MixVoice(const std::vector<float>& samples, double& position, double step, float gain, bool loop,
                             float* stereo, int frames) const {
    const double length = static_cast<double>(samples.size());
    if (length < 1) return false;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) return false;
            // Keeps the overshoot, so a loop does not lose its sub-sample offset: 100.5 in a clip
            // of 100 becomes 0.5.
            position = std::fmod(position, length);
        }
        const auto index = static_cast<size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(index));  // sub-sample offset
        // Position 2.25 gives three quarters of sample 2 and one quarter of sample 3. After the
        // last sample a loop blends into its first, a one-shot into silence.
        const float next = index + 1 < samples.size() ? samples[index + 1] : (loop ? samples[0] : 0.f);
        const float value = (samples[index] + (next - samples[index]) * frac) * gain;
        stereo[2 * i] += value;
        stereo[2 * i + 1] += value;
        position += step;
    }
    return loop || position < length;
}

void SoftwareMixer::Render(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * static_cast<size_t>(std::max(frames, 0)), 0.f);
    std::lock_guard lock(mutex_);
    // The predicate does the mixing: it adds the voice to the buffer, and the voice leaves the
    // list when MixVoice reports its end.
    std::erase_if(voices_, [&](Voice& v) {
        return !MixVoice(clips_[static_cast<size_t>(v.clip)], v.position, v.pitch, v.volume * sfxGain_, false, stereo,
                         frames);
    });
    if (music_.clip != kNoClip && !MixVoice(clips_[static_cast<size_t>(music_.clip)], music_.position, 1.0,
                                            music_.volume * musicGain_, music_.loop, stereo, frames)) {
        music_.clip = kNoClip;
    }
    // Summed voices can exceed full scale, so the limit comes after the last one.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.f, 1.f);
}

}  // namespace rw::platform::sdl
