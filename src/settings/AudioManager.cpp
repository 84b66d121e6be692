/*
 * Plays game, skill and interface sounds by choosing a source and a clip for each request.
 * LoadLibraries turns a JSON file of sound and clip names into records, and SingletonAwake spreads
 * the manager's own libraries into arrays indexed by sound. The play methods then need one array
 * access per sound. They do nothing while the player has effects switched off, and a missing
 * source or library clip is logged, not fatal.
 */
#include "settings/AudioManager.h"

#include <algorithm>
#include <string>

#include "core/PlayerData.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "settings/AudioSource.h"

namespace rw {
namespace {
using platform::Audio;
using platform::Log;

// A name's position is its SFXSound value: ResolveLibrary turns the index into the enum and
// SFXSoundName goes the other way. A reordered or inserted name must be matched in the enum.
constexpr std::array<std::string_view, AudioManager::kSFXSoundCount> kSFXSoundNames{
    "arrowWoosh", "enemyHitA",    "enemyHitB",    "enemyHitC",  "enemyKillA", "enemyKillB",
    "enemyKillC", "enemyAttackA", "enemyAttackB", "playerHitA", "playerHitB",
};
// Follows the order of UISound in the same way.
constexpr std::array<std::string_view, AudioManager::kUISoundCount> kUISoundNames{
    "ClickA",    "ClickB",  "ClickC",        "Error",    "Success",
    "Celebrate", "LevelUp", "LevelUpB",      "GetCoins", "EquipA",
    "EquipB",    "Summon",  "SummonSpecial", "ClickD",   "ShortPositiveIndication",
    "RollDice",
};

// Effects vary a little so that a volley of shots does not sound mechanical.
float EffectPitch() { return platform::Random::Global().Range(0.95f, 1.1f); }

struct ClipEntry {
    std::string sound;
    std::string audioClip;
};

struct SoundsFile {
    std::vector<ClipEntry> SFXlibrary;
    std::vector<ClipEntry> UIlibrary;
};

void ReadFields(const platform::JsonReader& reader, ClipEntry& entry) {
    reader.Read("sound", entry.sound);
    reader.Read("audioClip", entry.audioClip);
}

void ReadFields(const platform::JsonReader& reader, SoundsFile& file) {
    reader.Read("SFXlibrary", file.SFXlibrary);
    reader.Read("UIlibrary", file.UIlibrary);
}

// Resolves one library; the first fault is returned as "<key> <problem>".
template <typename Record, size_t N>
std::string ResolveLibrary(const std::vector<ClipEntry>& entries, std::string_view key,
                           const std::array<std::string_view, N>& names, Audio& audio, std::vector<Record>& out) {
    // Stops at the first fault with the earlier records already in `out`, so the caller must
    // discard `out` when a fault is returned.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Faults point at the entry, counted from 0: the second interface sound is "UIlibrary[1]".
        const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        const auto name = std::find(names.begin(), names.end(), entries[i].sound);
        if (name == names.end()) return path + ".sound has the unknown value \"" + entries[i].sound + "\"";
        // An empty clip name counts as no clip without asking the audio device.
        const Audio::ClipId clip = entries[i].audioClip.empty() ? Audio::kNoClip : audio.Clip(entries[i].audioClip);
        if (clip == Audio::kNoClip) return path + ".audioClip names no clip: \"" + entries[i].audioClip + "\"";
        // The index found becomes the enum value: "enemyHitB" stands at index 2 and gives the
        // SFXSound with value 2.
        out.push_back({static_cast<decltype(Record::sound)>(name - names.begin()), clip});
    }
    return {};
}

// Sounds without a record keep kNoClip, which PlayClip reports when they are played. If a sound is
// listed twice, the later record wins.
template <typename Record, size_t N>
void BuildLookup(const std::vector<Record>& library, std::array<Audio::ClipId, N>& lookup) {
    lookup.fill(Audio::kNoClip);
    for (const Record& entry : library) lookup[static_cast<size_t>(entry.sound)] = entry.audioClip;
}

// A missing source is reported and the sound skipped.
bool Found(const AudioSource* source, std::string_view name) {
    if (source) return true;
    Log::Error(std::string(name) + " not found!");
    return false;
}

void PlayClip(AudioSource& source, Audio::ClipId clip, std::string_view soundName) {
    if (clip == Audio::kNoClip) {
        Log::Error("No audio clip for sound " + std::string(soundName));
        return;
    }
    source.PlayOneShot(clip);
}
}  // namespace

// The libraries must be filled before this runs, because the play methods read only the lookups
// built here.
void AudioManager::SingletonAwake() {
    BuildLookup(SFXlibrary, SFXAudioLookup);
    BuildLookup(UIlibrary, UIAudioLookup);
}

// Without player data, effects count as switched on.
bool AudioManager::EffectsOff() const { return playerData && playerData->sfxOff; }

void AudioManager::PlaySFXSound(SFXSound sfx) {
    if (EffectsOff()) return;
    if (!Found(SFXAudioSource, "SFXAudioSource")) return;
    AudioSource* source = SFXAudioSource;
    // A new tower hit cuts off the previous one instead of piling up.
    if (sfx == SFXSound::playerHitA) {
        // This sound has a source of its own so that stopping it does not cut off the other
        // effects.
        if (!Found(SFXRepeatingAudioSource, "SFXRepeatingAudioSource")) return;
        source = SFXRepeatingAudioSource;
        source->Stop();
    }
    // The pitch is drawn again for each play and set before the clip starts.
    source->pitch = EffectPitch();
    PlayClip(*source, SFXAudioLookup[static_cast<size_t>(sfx)], SFXSoundName(sfx));
}

// The caller supplies the clip, so neither the library nor the lookup is involved.
void AudioManager::PlayCustomSFXSound(platform::Audio::ClipId audioClip) {
    if (EffectsOff()) return;
    if (!Found(SFXAudioSource, "SFXAudioSource")) return;
    SFXAudioSource->pitch = EffectPitch();
    SFXAudioSource->PlayOneShot(audioClip);
}

void AudioManager::PlayCustomSkillSound(platform::Audio::ClipId audioClip) {
    if (EffectsOff()) return;
    if (!Found(SkillsAudioSource, "SkillsAudioSource")) return;
    SkillsAudioSource->pitch = EffectPitch();
    SkillsAudioSource->PlayOneShot(audioClip);
}

// The effects switch silences interface sounds as well. Unlike the game effects, they are played
// without a pitch change.
void AudioManager::PlayUISound(UISound UI) {
    if (EffectsOff()) return;
    if (!Found(UIAudioSource, "UIAudioSource")) return;
    AudioSource* source = UIAudioSource;
    // A quick series of rolls or level-ups restarts the sound instead of stacking it.
    if (UI == UISound::RollDice || UI == UISound::LevelUp) {
        if (!Found(UIRepeatingAudioSource, "UIRepeatingAudioSource")) return;
        source = UIRepeatingAudioSource;
        source->Stop();
    }
    PlayClip(*source, UIAudioLookup[static_cast<size_t>(UI)], UISoundName(UI));
}

void AudioManager::MuteAllSounds(bool mute) {
    // Sources left unset are skipped without an error, unlike in the play methods.
    for (AudioSource* source : {SFXAudioSource, UIAudioSource, ScoreAudioSource}) {
        if (source) source->SetMute(mute);
    }
}

void AudioManager::SetVolumeAllSounds(float volume) {
    for (AudioSource* source : {SFXAudioSource, UIAudioSource, ScoreAudioSource}) {
        if (source) source->SetVolume(volume);
    }
}

// The value indexes the table without a check, so it must be a real SFXSound below kSFXSoundCount.
std::string_view AudioManager::SFXSoundName(SFXSound sfx) { return kSFXSoundNames[static_cast<size_t>(sfx)]; }

std::string_view AudioManager::UISoundName(UISound UI) { return kUISoundNames[static_cast<size_t>(UI)]; }

// Gives both libraries or nothing. The shape of the file is checked first, then the names and
// clips are resolved.
std::optional<AudioManager::Libraries> AudioManager::LoadLibraries(const std::filesystem::path& file,
                                                                   platform::Audio& audio) {
    const std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    if (!json) return std::nullopt;
    const auto fail = [&](const std::string& fault) {
        Log::Error("Failed to load " + file.string() + ": " + fault);
        return std::nullopt;
    };
    // Checking here gives a fault that names the key. is_object has to come first, since at throws
    // on a value that is not an object.
    for (const char* key : {"SFXlibrary", "UIlibrary"}) {
        if (!json->is_object() || !json->contains(key) || !json->at(key).is_array()) {
            return fail(std::string(key) + " must be an array");
        }
    }
    const auto authored = platform::JsonReader::ReadRecord<SoundsFile>(*json, file.string());
    Libraries libraries;
    std::string fault = ResolveLibrary(authored.SFXlibrary, "SFXlibrary", kSFXSoundNames, audio, libraries.SFXlibrary);
    // The interface library is resolved only if the first one had no fault, so a single fault is
    // logged per load.
    if (fault.empty()) {
        fault = ResolveLibrary(authored.UIlibrary, "UIlibrary", kUISoundNames, audio, libraries.UIlibrary);
    }
    if (!fault.empty()) return fail(fault);
    return libraries;
}

}  // namespace rw
