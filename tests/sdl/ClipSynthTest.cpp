/*
 * Checks the sound clips that are synthesized in code: their names, loudness and length, the loop
 * point of the music, and whether the game's sound list can be served from them. The tests share
 * one set of clips, built at 48000 samples per second on first use.
 */
#include "platform/sdl/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/Log.h"
#include "platform/sdl/SoftwareMixer.h"
#include "settings/AudioManager.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

constexpr int kRate = 48000;

// Built once and returned by reference, so begin() and end() taken from separate calls belong to
// the same vector.
const std::vector<ClipSynth::NamedClip>& Clips() {
    static const std::vector<ClipSynth::NamedClip> clips = ClipSynth::BuildAll(kRate);
    return clips;
}

TEST(ClipSynth, EveryClipIsShortAudibleAndWithinFullScale) {
    std::set<std::string> names;
    for (const auto& clip : Clips()) {
        SCOPED_TRACE(clip.name);
        EXPECT_TRUE(names.insert(clip.name).second) << "named twice";
        ASSERT_FALSE(clip.samples.empty());
        // Compares by magnitude and takes the absolute value again afterwards, because the largest
        // swing may be negative: samples of 0.5 and -0.8 give a peak of 0.8.
        const float peak = std::abs(*std::max_element(clip.samples.begin(), clip.samples.end(),
                                                      [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.f);
        if (clip.name != ClipSynth::kMusic) {
            // Fewer than 96000 samples; the music is exempt.
            EXPECT_LT(clip.samples.size(), static_cast<size_t>(2 * kRate));
        }
    }
}

TEST(ClipSynth, TheMusicLoopsWithoutAClick) {
    const auto music =
        std::find_if(Clips().begin(), Clips().end(), [](const auto& c) { return c.name == ClipSynth::kMusic; });
    ASSERT_NE(music, Clips().end());
    EXPECT_GT(music->samples.size(), static_cast<size_t>(8 * kRate));
    // In a loop the last sample is followed by the first, and a jump between them would be heard
    // as a click.
    EXPECT_LT(std::abs(music->samples.front() - music->samples.back()), 0.02f);
}

TEST(ClipSynth, EverySoundTheGameListsHasAClip) {
    SoftwareMixer mixer(kRate);
    // The clips go into the mixer first, because the library loader is handed the mixer to work
    // with.
    for (const auto& clip : Clips()) mixer.AddClip(clip.name, clip.samples);
    // Starts capturing just before the load, so the error count below covers the loading.
    LogCapture log;
    const auto libraries =
        rw::AudioManager::LoadLibraries(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/sounds.json", mixer);
    ASSERT_TRUE(libraries.has_value());
    EXPECT_EQ(libraries->SFXlibrary.size(), rw::AudioManager::kSFXSoundCount);
    EXPECT_EQ(libraries->UIlibrary.size(), rw::AudioManager::kUISoundCount);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    // These three are checked by name, in addition to the two libraries.
    for (const char* extra : {"BossAlarm", "Victory", "Defeat"}) EXPECT_NE(mixer.Clip(extra), Audio::kNoClip) << extra;
}

}  // namespace
