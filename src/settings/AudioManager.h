#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Singleton.h"

namespace rw {

class AudioSource;
class PlayerData;

// The one way the game plays a named sound: game effects and interface sounds, looked up in two
// libraries of clips and played as one-shots, nothing at all while the player has effects off.
class AudioManager : public platform::Singleton<AudioManager> {
public:
    enum class SFXSound : int32_t {
        arrowWoosh = 0,
        enemyHitA = 1,
        enemyHitB = 2,
        enemyHitC = 3,
        enemyKillA = 4,
        enemyKillB = 5,
        enemyKillC = 6,
        enemyAttackA = 7,
        enemyAttackB = 8,
        playerHitA = 9,
        playerHitB = 10,
    };
    static constexpr size_t kSFXSoundCount = 11;

    enum class UISound : int32_t {
        ClickA = 0,
        ClickB = 1,
        ClickC = 2,
        Error = 3,
        Success = 4,
        Celebrate = 5,
        LevelUp = 6,
        LevelUpB = 7,
        GetCoins = 8,
        EquipA = 9,
        EquipB = 10,
        Summon = 11,
        SummonSpecial = 12,
        ClickD = 13,
        ShortPositiveIndication = 14,
        RollDice = 15,
    };
    static constexpr size_t kUISoundCount = 16;

    struct SoundAudioClip {
        SFXSound sound = SFXSound::arrowWoosh;
        platform::Audio::ClipId audioClip = platform::Audio::kNoClip;
    };
    struct UISoundAudioClip {
        UISound sound = UISound::ClickA;
        platform::Audio::ClipId audioClip = platform::Audio::kNoClip;
    };
    struct Libraries {
        std::vector<SoundAudioClip> SFXlibrary;
        std::vector<UISoundAudioClip> UIlibrary;
    };

    AudioSource* SFXAudioSource = nullptr;
    AudioSource* SFXRepeatingAudioSource = nullptr;  // the tower-hit effect
    AudioSource* SkillsAudioSource = nullptr;
    AudioSource* UIAudioSource = nullptr;
    AudioSource* UIRepeatingAudioSource = nullptr;  // LevelUp and RollDice
    AudioSource* ScoreAudioSource = nullptr;
    PlayerData* playerData = nullptr;
    // Read when the component is created; a sound listed twice keeps its last clip.
    std::vector<SoundAudioClip> SFXlibrary;
    std::vector<UISoundAudioClip> UIlibrary;

    std::array<platform::Audio::ClipId, kSFXSoundCount> SFXAudioLookup{};
    std::array<platform::Audio::ClipId, kUISoundCount> UIAudioLookup{};

    void PlaySFXSound(SFXSound sfx);
    void PlayUISound(UISound UI);
    void PlayCustomSFXSound(platform::Audio::ClipId audioClip);
    void PlayCustomSkillSound(platform::Audio::ClipId audioClip);
    // The effects, interface and score sources together.
    void MuteAllSounds(bool mute);
    void SetVolumeAllSounds(float volume);

    static std::string_view SFXSoundName(SFXSound sfx);
    static std::string_view UISoundName(UISound UI);
    // Clip names are resolved through `audio`. On a fault logs one error naming the file and the key
    // and returns nothing.
    static std::optional<Libraries> LoadLibraries(const std::filesystem::path& file, platform::Audio& audio);

protected:
    void SingletonAwake() override;

private:
    bool EffectsOff() const;
};

}  // namespace rw
