/*
 * Plays sounds through AudioManager and reads back what a recording audio backend received: which
 * source, which clip, at what pitch and volume, and whether the call was a stop. The fixture wires
 * six sources and a clip for every sound onto an inactive object; a test may alter these, then
 * calls Activate to set the manager up. The remaining tests cover the sound library file, the
 * music fade-in and the restart after an output change.
 */
#include "settings/AudioManager.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "settings/AudioConfigurationChangeHandler.h"
#include "settings/AudioSource.h"
#include "settings/VolumeFadeIn.h"

using namespace rw;
using platform::Log;
using platform::LogCapture;
using platform::RecordingAudio;
using SFX = AudioManager::SFXSound;
using UI = AudioManager::UISound;

namespace {

// The values just have to differ, so that a recorded call can be traced to the source it came
// from.
enum Channel : int32_t { kSfx = 0, kSfxRepeating, kSkills, kUi, kUiRepeating, kScore };

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::Reset();
        auto* root = scene.CreateGameObject("Audio");
        // Kept inactive until Activate, so the libraries and sources are in place, and can still
        // be changed by a test, when the manager sets itself up.
        root->SetActive(false);
        manager = root->AddComponent<AudioManager>();
        manager->SFXAudioSource = Source(root, kSfx);
        manager->SFXRepeatingAudioSource = Source(root, kSfxRepeating);
        manager->SkillsAudioSource = Source(root, kSkills);
        manager->UIAudioSource = Source(root, kUi);
        manager->UIRepeatingAudioSource = Source(root, kUiRepeating);
        manager->ScoreAudioSource = Source(root, kScore);
        manager->playerData = &playerData;
        for (size_t i = 0; i < AudioManager::kSFXSoundCount; ++i) {
            const auto sound = static_cast<SFX>(i);
            // Each clip is named after its sound, so the name of a recorded clip tells which sound
            // was played.
            manager->SFXlibrary.push_back({sound, audio.Clip(AudioManager::SFXSoundName(sound))});
        }
        for (size_t i = 0; i < AudioManager::kUISoundCount; ++i) {
            const auto sound = static_cast<UI>(i);
            manager->UIlibrary.push_back({sound, audio.Clip(AudioManager::UISoundName(sound))});
        }
    }

    AudioSource* Source(platform::GameObject* root, int32_t channel) {
        // Each source gets an object of its own below the root, and so stays inactive until the
        // root is activated.
        auto* source = scene.CreateGameObject("Source", root)->AddComponent<AudioSource>();
        source->audio = &audio;
        source->channel = channel;
        return source;
    }

    void Activate() { manager->gameObject()->SetActive(true); }
    std::string ClipName(platform::Audio::ClipId clip) const { return audio.ClipName(clip); }

    // Declared before the scene, which is therefore destroyed first: its sources and manager hold
    // pointers to the backend and the player data.
    RecordingAudio audio;
    PlayerData playerData;
    platform::Scene scene;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EffectsPlayAsOneShotsOnTheEffectsSourceAtAVariedPitch) {
    Activate();
    // The pitch varies from call to call, so many plays are checked against the range instead of
    // one against a fixed value.
    for (int i = 0; i < 50; ++i) manager->PlaySFXSound(SFX::arrowWoosh);
    ASSERT_EQ(audio.SourceCalls().size(), 50u);
    for (const auto& call : audio.SourceCalls()) {
        EXPECT_FALSE(call.isStop);
        EXPECT_EQ(call.shot.source, kSfx);
        EXPECT_EQ(ClipName(call.shot.clip), "arrowWoosh");
        EXPECT_GE(call.shot.pitch, 0.95f);
        EXPECT_LE(call.shot.pitch, 1.1f);
    }
}

TEST_F(AudioManagerTest, InterfaceSoundsKeepTheirSourcesPitch) {
    Activate();
    // A value outside the range used for effects. Getting exactly 0.8 back shows that the source's
    // pitch is used without variation.
    manager->UIAudioSource->pitch = 0.8f;
    manager->PlayUISound(UI::ClickA);
    ASSERT_EQ(audio.SourceCalls().size(), 1u);
    EXPECT_EQ(audio.SourceCalls()[0].shot.source, kUi);
    EXPECT_EQ(audio.SourceCalls()[0].shot.pitch, 0.8f);
    EXPECT_EQ(ClipName(audio.SourceCalls()[0].shot.clip), "ClickA");
}

TEST_F(AudioManagerTest, EffectsSwitchSilencesEffectsAndInterfaceButNotMusic) {
    Activate();
    auto* music = Source(manager->gameObject(), 99);
    music->music = true;
    music->clip = audio.Clip("Music");
    // Switched off after activation, so the flag has to be looked up when a sound is played, not
    // once during setup.
    playerData.sfxOff = true;
    manager->PlaySFXSound(SFX::enemyHitA);
    manager->PlaySFXSound(SFX::playerHitA);
    manager->PlayUISound(UI::ClickA);
    manager->PlayUISound(UI::LevelUp);
    manager->PlayCustomSFXSound(audio.Clip("enemyKillA"));
    manager->PlayCustomSkillSound(audio.Clip("enemyKillB"));
    music->Play();
    // Music is tracked apart from the source calls, so this list stays empty although the
    // soundtrack has started.
    EXPECT_TRUE(audio.SourceCalls().empty());
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(AudioManagerTest, RepeatingSoundsCutOffTheirPredecessor) {
    struct Case {
        std::function<void(AudioManager&)> play;
        int32_t channel;
    };
    const Case cases[] = {
        {[](AudioManager& m) { m.PlaySFXSound(SFX::playerHitA); }, kSfxRepeating},
        {[](AudioManager& m) { m.PlayUISound(UI::LevelUp); }, kUiRepeating},
        {[](AudioManager& m) { m.PlayUISound(UI::RollDice); }, kUiRepeating},
    };
    Activate();
    for (const Case& c : cases) {
        // The recording is not cleared between cases, so each case counts from where the previous
        // one ended.
        const size_t first = audio.SourceCalls().size();
        c.play(*manager);
        c.play(*manager);
        const auto& calls = audio.SourceCalls();
        ASSERT_EQ(calls.size(), first + 4);
        for (size_t i = 0; i < 4; ++i) {
            // Each play records a stop and then a shot, so entries 0 and 2 are stops and 1 and 3
            // are shots. The stop is sent even on the first play, when there is no predecessor to
            // cut off. Both go to the same source, since a stop elsewhere would let the sounds
            // overlap.
            EXPECT_EQ(calls[first + i].isStop, i % 2 == 0);
            EXPECT_EQ(calls[first + i].shot.source, c.channel);
        }
    }
}

TEST_F(AudioManagerTest, MissingSourcesAreReportedAndTheSoundSkipped) {
    manager->SFXAudioSource = nullptr;
    manager->UIAudioSource = nullptr;
    Activate();
    // Opened after activation, so the two errors counted below come from the two attempts to play.
    LogCapture log;
    manager->PlaySFXSound(SFX::enemyHitA);
    manager->PlayUISound(UI::ClickA);
    EXPECT_TRUE(log.Contains("SFXAudioSource not found!"));
    EXPECT_TRUE(log.Contains("UIAudioSource not found!"));
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(audio.SourceCalls().empty());
}

TEST_F(AudioManagerTest, ASoundListedTwiceKeepsItsLastClip) {
    // The fixture has already listed this sound with its own clip; this entry comes later and
    // replaces it when the manager sets itself up.
    manager->SFXlibrary.push_back({SFX::enemyHitA, audio.Clip("enemyHitC")});
    Activate();
    manager->PlaySFXSound(SFX::enemyHitA);
    ASSERT_EQ(audio.SourceCalls().size(), 1u);
    EXPECT_EQ(ClipName(audio.SourceCalls()[0].shot.clip), "enemyHitC");
}

TEST_F(AudioManagerTest, ASoundWithoutAClipIsReportedInsteadOfPlayed) {
    // The sources are still present, so the missing clip is the sole reason for the silence.
    manager->UIlibrary.clear();
    Activate();
    LogCapture log;
    manager->PlayUISound(UI::Summon);
    EXPECT_TRUE(log.Contains("No audio clip for sound Summon"));
    EXPECT_TRUE(audio.SourceCalls().empty());
}

TEST_F(AudioManagerTest, MuteAndVolumeReachEffectsInterfaceAndScoreSourcesOnly) {
    Activate();
    manager->SetVolumeAllSounds(0.5f);
    manager->PlaySFXSound(SFX::arrowWoosh);
    manager->PlayCustomSkillSound(audio.Clip("enemyKillA"));
    manager->MuteAllSounds(true);
    manager->PlayUISound(UI::ClickA);
    manager->PlaySFXSound(SFX::playerHitA);
    const auto& calls = audio.SourceCalls();
    // Four sounds make five calls, because playerHitA goes to the repeating source and records a
    // stop at index 3 before its shot at index 4. That shot's volume of 1 shows that the earlier
    // change to 0.5 did not reach the repeating source either.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].shot.volume, 0.5f);  // effects
    EXPECT_EQ(calls[1].shot.volume, 1.0f);  // skills keep their own volume
    EXPECT_EQ(calls[2].shot.volume, 0.0f);  // interface, muted
    EXPECT_EQ(calls[4].shot.volume, 1.0f);  // the tower-hit source is not muted with the others
    EXPECT_TRUE(manager->ScoreAudioSource->mute());
    // Muting is kept apart from the volume: the source still reports 0.5 and could return to it
    // when unmuted.
    EXPECT_EQ(manager->ScoreAudioSource->volume(), 0.5f);
}

// Knows every clip name but "missing".
class NamedClipsAudio : public RecordingAudio {
public:
    ClipId Clip(std::string_view name) override { return name == "missing" ? kNoClip : RecordingAudio::Clip(name); }
};

class SoundLibraryFileTest : public ::testing::Test {
protected:
    rw::platform::testing::TempDir dir_;  // one per test: ctest runs tests in parallel
    std::filesystem::path Write(const std::string& text) {
        const auto path = dir_ / "sounds.json";
        std::ofstream(path) << text;
        return path;
    }
    NamedClipsAudio audio;
};

TEST_F(SoundLibraryFileTest, ShippedLibrariesNameEverySound) {
    const auto libraries = AudioManager::LoadLibraries(std::string(RW_SOURCE_DIR) + "/assets/data/sounds.json", audio);
    // Fatal, as the lists are read through this result.
    ASSERT_TRUE(libraries);
    EXPECT_EQ(libraries->SFXlibrary.size(), AudioManager::kSFXSoundCount);
    EXPECT_EQ(libraries->UIlibrary.size(), AudioManager::kUISoundCount);
    // The library keeps the order of the file, so this position is tied to the shipped data.
    // Checking both halves of one entry shows that sound and clip are paired correctly, which the
    // sizes alone would not.
    EXPECT_EQ(audio.ClipName(libraries->UIlibrary[15].audioClip), "RollDice");
    EXPECT_EQ(libraries->UIlibrary[15].sound, UI::RollDice);
}

TEST_F(SoundLibraryFileTest, FaultsNameTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // A fault inside a list is located by its index. An absent audioClip is reported like an
    // unknown one, with an empty name. In the last case the empty SFXlibrary is accepted and the
    // missing UIlibrary is what fails.
    const Case cases[] = {
        {R"({"SFXlibrary": [], "UIlibrary": [{"sound": "Clack", "audioClip": "ClickA"}]})",
         "UIlibrary[0].sound has the unknown value \"Clack\""},
        {R"({"SFXlibrary": [{"sound": "enemyHitA", "audioClip": "missing"}], "UIlibrary": []})",
         "SFXlibrary[0].audioClip names no clip: \"missing\""},
        {R"({"SFXlibrary": [{"sound": "enemyHitA"}], "UIlibrary": []})", "SFXlibrary[0].audioClip names no clip: \"\""},
        {R"({"SFXlibrary": []})", "UIlibrary must be an array"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto path = Write(c.text);
        EXPECT_FALSE(AudioManager::LoadLibraries(path, audio)) << c.text;
        EXPECT_TRUE(log.Contains("Failed to load " + path.string() + ": " + c.fault)) << c.text;
    }
}

TEST(VolumeFadeIn, RisesFromSilenceToTheMaximumInAboutTheFadeTime) {
    platform::Time::Reset();
    RecordingAudio audio;
    LogCapture log;
    platform::Scene scene;
    auto* object = scene.CreateGameObject("Music");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->audio = &audio;
    source->music = true;
    source->clip = audio.Clip("Music");
    auto* fade = object->AddComponent<VolumeFadeIn>();
    fade->maxVolume = 0.8f;
    object->SetActive(true);
    source->Play();
    // The fade has already set the source to silence on activation, so the music does not start
    // with a burst at full volume.
    EXPECT_EQ(audio.MusicVolume(), 0.0f);
    scene.Tick(0.5f);
    EXPECT_TRUE(log.Contains("Starting audio fade in"));
    // The volume climbs by about 1 per second whatever the maximum is: half a second gives 0.5,
    // not half of 0.8.
    EXPECT_NEAR(audio.MusicVolume(), 0.5f, 0.02f);
    scene.Tick(1.0f);
    EXPECT_GE(source->volume(), 0.8f);
    // The rise ends once the volume has reached the maximum, so it may overshoot by one frame's
    // step, 1/60; the last term allows for rounding.
    EXPECT_LT(source->volume(), 0.8f + 1.0f / 60.0f + 1e-4f);  // stops at the first frame past the maximum
}

TEST(AudioConfigurationChangeHandler, RestartsTheSoundtrackOnlyWhenTheOutputChangeStoppedIt) {
    RecordingAudio audio;
    platform::Scene scene;
    auto* object = scene.CreateGameObject("Music");
    object->SetActive(false);
    auto* soundtrack = object->AddComponent<AudioSource>();
    soundtrack->audio = &audio;
    soundtrack->music = true;
    soundtrack->loop = true;
    soundtrack->clip = audio.Clip("Music");
    auto* handler = object->AddComponent<AudioConfigurationChangeHandler>(&audio);
    handler->soundtrack = soundtrack;
    object->SetActive(true);
    soundtrack->Play();

    audio.OutputChanged().Raise();
    EXPECT_EQ(audio.MusicStarts(), 1);  // still playing: left alone
    // Imitates an output change that silenced the music: it is stopped first, then the change is
    // announced, and the handler starts it again with looping kept.
    audio.StopMusic();
    audio.OutputChanged().Raise();
    EXPECT_EQ(audio.MusicStarts(), 2);
    EXPECT_TRUE(audio.MusicLoops());
    audio.StopMusic();
    // A disabled handler does not react, so the count stays at 2 although the music is stopped,
    // the very state that led to a restart above.
    handler->SetEnabled(false);
    audio.OutputChanged().Raise();
    EXPECT_EQ(audio.MusicStarts(), 2);
}

}  // namespace
