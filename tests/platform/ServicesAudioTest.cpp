/*
 * Checks that the recording audio object keeps what was asked of it, so that other tests can
 * inspect it. Clip turns a name into a stable id, the recorded calls carry that id, and ClipName
 * turns it back.
 */
#include <gtest/gtest.h>

#include "platform/RecordingAudio.h"

namespace rw::platform {
namespace {

TEST(RecordingAudioTest, RecordsSourceCallsInOrderWithClipNames) {
    RecordingAudio audio;
    const Audio::ClipId hit = audio.Clip("playerHitA");
    EXPECT_EQ(audio.Clip("playerHitA"), hit);
    EXPECT_NE(audio.Clip("ClickA"), hit);

    audio.StopSource(1);
    audio.PlayOneShot(hit, 1, 1.05f, 1);

    ASSERT_EQ(audio.SourceCalls().size(), 2u);
    EXPECT_TRUE(audio.SourceCalls()[0].isStop);
    EXPECT_EQ(audio.SourceCalls()[0].shot.source, 1);
    EXPECT_FALSE(audio.SourceCalls()[1].isStop);
    EXPECT_EQ(audio.SourceCalls()[1].shot.pitch, 1.05f);
    EXPECT_EQ(audio.ClipName(audio.SourceCalls()[1].shot.clip), "playerHitA");
    // An id that was not handed out gives an empty name.
    EXPECT_EQ(audio.ClipName(99), "");
}

TEST(RecordingAudioTest, MusicMixerAndOutputChanges) {
    RecordingAudio audio;
    EXPECT_FALSE(audio.MixerParameter(Audio::kMusicVolume));
    audio.SetMixerParameter(Audio::kMusicVolume, -80);
    audio.SetMixerParameter(Audio::kMusicVolume, -4);
    EXPECT_EQ(audio.MixerParameter("MusicVolume"), -4.0f);

    int restarts = 0;
    // The first raise finds music playing and does nothing; the second comes after StopMusic and
    // restarts it. That makes one restart and two starts in total.
    audio.OutputChanged().Add([&] {
        if (!audio.IsMusicPlaying()) {
            audio.PlayMusic(audio.Clip("soundtrack"), true);
            ++restarts;
        }
    });
    audio.PlayMusic(audio.Clip("soundtrack"), true);
    audio.OutputChanged().Raise();
    audio.StopMusic();
    audio.OutputChanged().Raise();

    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(audio.MusicStarts(), 2);
    EXPECT_TRUE(audio.MusicLoops());
}

}  // namespace
}  // namespace rw::platform
