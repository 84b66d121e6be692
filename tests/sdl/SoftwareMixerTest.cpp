/*
 * Drives the mixer by hand, without a device: time passes only when a test renders frames. Clips
 * hold one constant level, so an expected sample is simply the sum of level times volume over the
 * sounding voices. Tests start sounds, render, then look at single samples, the voice count or the
 * music state.
 */
#include "platform/sdl/SoftwareMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Log.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

class SoftwareMixerTest : public ::testing::Test {
protected:
    // A clip of `length` samples all at `level`.
    Audio::ClipId Flat(const std::string& name, size_t length, float level) {
        return mixer.AddClip(name, std::vector<float>(length, level));
    }

    // The left channel of the next `frames` frames.
    std::vector<float> Render(int frames) {
        // Two samples per frame, left and right interleaved. The filler 99 lies far outside the
        // audio range, so a frame the mixer leaves unwritten shows up in the result.
        std::vector<float> stereo(static_cast<size_t>(frames) * 2, 99.f);
        mixer.Render(stereo.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            // Both channels must match, so returning only the left one loses nothing.
            EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
            left.push_back(stereo[2 * i]);
        }
        return left;
    }

    SoftwareMixer mixer{48000};
};

TEST_F(SoftwareMixerTest, ClipsAreFoundByName) {
    const Audio::ClipId click = Flat("ClickA", 10, 0.5f);
    EXPECT_EQ(mixer.Clip("ClickA"), click);
    EXPECT_EQ(mixer.Clip("Nope"), Audio::kNoClip);
}

TEST_F(SoftwareMixerTest, AOneShotPlaysAtItsVolumeAndEnds) {
    mixer.PlayOneShot(Flat("Hit", 100, 0.5f), 0.5f, 1, 0);
    const std::vector<float> out = Render(150);
    // Level 0.5 times volume 0.5 gives 0.25. Frame 98 is still inside the 100-sample clip and
    // frame 120 is past its end.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[98], 0.25f);
    EXPECT_FLOAT_EQ(out[120], 0);
    EXPECT_EQ(mixer.PlayingVoices(), 0u);
}

TEST_F(SoftwareMixerTest, PitchChangesHowLongAOneShotLasts) {
    const Audio::ClipId clip = Flat("Shot", 100, 0.5f);
    // At pitch 2 the 100 samples last 50 frames, so frame 48 sounds and frame 60 is silent. At
    // pitch 0.5 below they last 200 frames, so frame 190 still sounds.
    mixer.PlayOneShot(clip, 1, 2, 0);
    std::vector<float> out = Render(100);
    EXPECT_GT(out[48], 0);
    EXPECT_FLOAT_EQ(out[60], 0);
    mixer.PlayOneShot(clip, 1, 0.5f, 0);
    out = Render(200);
    EXPECT_GT(out[190], 0);
}

TEST_F(SoftwareMixerTest, OneShotsOnASourceOverlapAndStopTogether) {
    const Audio::ClipId clip = Flat("Hit", 1000, 0.25f);
    // The last argument is the source. Two voices on source 1 and one on source 2 add up to 3 *
    // 0.25 = 0.75; stopping source 1 leaves 0.25.
    mixer.PlayOneShot(clip, 1, 1, 1);
    mixer.PlayOneShot(clip, 1, 1, 1);
    mixer.PlayOneShot(clip, 1, 1, 2);
    EXPECT_FLOAT_EQ(Render(10)[5], 0.75f);
    mixer.StopSource(1);
    EXPECT_FLOAT_EQ(Render(10)[5], 0.25f);
}

TEST_F(SoftwareMixerTest, TheMixStaysWithinFullScale) {
    const Audio::ClipId clip = Flat("Loud", 100, 0.9f);
    // Four voices would add up to 3.6, which has to be held at 1.
    for (int i = 0; i < 4; ++i) mixer.PlayOneShot(clip, 1, 1, 0);
    EXPECT_FLOAT_EQ(Render(10)[0], 1.f);
}

TEST_F(SoftwareMixerTest, TheOldestOneShotGivesWayWhenTooManyPlay) {
    const Audio::ClipId clip = Flat("Tick", 1000, 0.01f);
    // Nothing is rendered in between, so no voice ends by itself and the count can stay at the
    // limit only if older ones are dropped.
    for (int i = 0; i < SoftwareMixer::kMaxVoices + 8; ++i) mixer.PlayOneShot(clip, 1, 1, 0);
    EXPECT_EQ(mixer.PlayingVoices(), static_cast<size_t>(SoftwareMixer::kMaxVoices));
}

TEST_F(SoftwareMixerTest, UnknownClipsAndBadPitchesPlayNothing) {
    mixer.PlayOneShot(Audio::kNoClip, 1, 1, 0);
    mixer.PlayOneShot(42, 1, 1, 0);
    // With a pitch of 0 a voice would never move forward and so never end.
    mixer.PlayOneShot(Flat("Hit", 10, 1), 1, 0, 0);
    mixer.PlayMusic(7, true);
    EXPECT_EQ(mixer.PlayingVoices(), 0u);
    EXPECT_FALSE(mixer.IsMusicPlaying());
}

TEST_F(SoftwareMixerTest, MusicLoopsOrEndsAndFollowsItsVolume) {
    const Audio::ClipId bed = Flat("Music", 50, 0.5f);
    mixer.PlayMusic(bed, true);
    mixer.SetMusicVolume(0.5f);
    // Frame 175 falls in the fourth pass of the 50-sample clip, which proves the loop. The volume
    // was set after the music started and still applies: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Render(200)[175], 0.25f);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    mixer.PlayMusic(bed, false);
    // 80 frames outlast the 50 samples, so music that does not loop is over.
    Render(80);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    mixer.PlayMusic(bed, true);
    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_FLOAT_EQ(Render(10)[0], 0);
}

// A mixer setting and the linear gain expected from it, 10^(decibels / 20): -20 gives 0.1 and
// -6.0206 gives 0.5. The lowest settings are expected to be silent.
struct VolumeCase {
    float decibels;
    float gain;
};

class SoftwareMixerVolumeTest : public SoftwareMixerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoftwareMixerVolumeTest, MixerVolumesAreDecibelsPerGroup) {
    mixer.SetMixerParameter(Audio::kSfxVolume, GetParam().decibels);
    mixer.PlayOneShot(Flat("Hit", 100, 0.5f), 1, 1, 0);
    mixer.PlayMusic(Flat("Music", 100, 0.25f), true);
    // At -20 decibels this is 0.5 * 0.1 + 0.25 = 0.3: the effect is quieter and the music
    // untouched.
    EXPECT_NEAR(Render(1)[0], 0.5f * GetParam().gain + 0.25f, 1e-4f);
    mixer.SetMixerParameter(Audio::kSfxVolume, 0);
    mixer.SetMixerParameter(Audio::kMusicVolume, GetParam().decibels);
    // Now the other way round, 0.5 + 0.25 * 0.1 = 0.525. Both clips still sound, as only one frame
    // has been rendered so far.
    EXPECT_NEAR(Render(1)[0], 0.5f + 0.25f * GetParam().gain, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Levels, SoftwareMixerVolumeTest,
                         ::testing::Values(VolumeCase{0, 1}, VolumeCase{-6.0206f, 0.5f}, VolumeCase{-20, 0.1f},
                                           VolumeCase{-80, 0}, VolumeCase{-200, 0}));

TEST_F(SoftwareMixerTest, AnUnknownMixerParameterIsReported) {
    LogCapture log;
    mixer.SetMixerParameter("MasterVolume", -3);
    EXPECT_TRUE(log.Contains("The audio mixer has no parameter \"MasterVolume\""));
}

}  // namespace
