/*
 * Holds the reward tables of the chapter passes, grants each world's free and pass rewards once,
 * and drives the indication for unclaimed ones. LoadAsset checks the authored file and keeps every
 * pass as JSON text in jsonFiles, which must be filled before Start. Start offers those texts as
 * remote defaults, parses them into rewardData, then lays the configured values over them, and
 * does so again on OnConfigReady. Worlds are numbered from 1 across all passes, and both claimed
 * lists are indexed by world - 1.
 */
#include "rewards/BP_RewardManager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "rewards/RewardDisplay.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Searches from the last pass down. With 50 worlds per pass, world 50 belongs to pass 1 and world
// 51 to pass 2; worlds beyond the end count to the last pass, and zero or less to the first.
int32_t BP_RewardManager::PassOfWorld(int32_t world) {
    for (int32_t pass = kPassCount; pass > 1; --pass) {
        if (world > kWorldsPerPass * (pass - 1)) return pass;
    }
    return 1;
}

// All or nothing: members are assigned only after every check that can fail, so a bad file leaves
// the earlier tables and the enabled flag untouched.
bool BP_RewardManager::LoadAsset(const std::filesystem::path& file) {
    std::string error;
    const std::optional<nlohmann::json> json = platform::Json::TryLoadFile(file, error);
    const std::string source = file.filename().string();
    if (!json || !json->is_object()) {
        platform::Log::Error("Invalid data in " + source + ": " + (json ? "the text must be a JSON object" : error));
        return false;
    }
    const auto passes = json->find("passes");
    if (passes == json->end() || !passes->is_array() || passes->size() != kPassCount) {
        platform::Log::Error("Invalid data in " + source + ": \"passes\" must list " + std::to_string(kPassCount) +
                             " passes");
        return false;
    }
    std::vector<std::string> texts;
    for (size_t i = 0; i < passes->size(); ++i) {
        const std::string where = source + " passes[" + std::to_string(i) + "]";
        const std::optional<BP_RewardData> data = BP_RewardData::FromJson((*passes)[i], where);
        if (!data) return false;
        if (data->RewardEntries.size() != static_cast<size_t>(kWorldsPerPass)) {
            platform::Log::Error("Invalid data in " + where + ": \"RewardEntries\" must hold one entry per world (" +
                                 std::to_string(kWorldsPerPass) + ")");
            return false;
        }
        // Stored as text so that authored and remote tables later go through the same Parse.
        texts.push_back(data->ToJson().dump());
    }
    if (const auto enabled = json->find(kEnabledKey); enabled != json->end()) {
        if (!enabled->is_boolean()) {
            platform::Log::Error("Invalid data in " + source + ": \"chapterPassEnabled\" must be true or false");
            return false;
        }
        defaultChapterPassEnabled = enabled->get<bool>();
    }
    jsonFiles = std::move(texts);
    chapterPassEnabled = defaultChapterPassEnabled;
    return true;
}

// The order matters. LoadDefaultRewardData sizes rewardData, and ApplyConfigValues then writes
// into it by index. The indication is checked last, and again when the configuration arrives or a
// new world begins.
void BP_RewardManager::Start() {
    SetDefaultValues();
    LoadDefaultRewardData();
    ApplyConfigValues();
    if (ConfigManager::Instance) {
        ConfigManager::Instance->OnConfigReady.Add(this, [this] {
            ApplyConfigValues();
            if (playerData) CheckUnclaimedRewards(playerData->ReachedWorld);
        });
    }
    GameEvents::NextWorld.Add(this, [this] { StartCoroutine(IndicationCheck()); });
    if (playerData) CheckUnclaimedRewards(playerData->ReachedWorld);
}

platform::Routine BP_RewardManager::IndicationCheck() {
    // ReachedWorld is read after the wait, so the check uses its value one second after the event.
    co_await platform::WaitForSeconds(1);
    if (playerData) CheckUnclaimedRewards(playerData->ReachedWorld);
}

// Does nothing without a ConfigManager or its remote service; the pass then runs on the authored
// tables.
void BP_RewardManager::SetDefaultValues() const {
    if (!ConfigManager::Instance || !ConfigManager::Instance->remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    for (size_t i = 0; i < jsonFiles.size(); ++i) {
        defaults.emplace(RemoteKey(static_cast<int32_t>(i)), jsonFiles[i].empty() ? std::string("{}") : jsonFiles[i]);
    }
    defaults.emplace(std::string(kEnabledKey), defaultChapterPassEnabled);
    ConfigManager::Instance->remoteConfig->SetDefaults(defaults);
}

// Numbers the rows by position, whatever the JSON said: with 50 worlds per pass, the first row of
// pass 2 gets 50 * 1 + 0 + 1 = 51. It has to run after each parse, because the screen's rows use
// Index as their world. A pass without data is skipped.
void BP_RewardManager::Index(int32_t pass) {
    std::optional<BP_RewardData>& data = rewardData[static_cast<size_t>(pass - 1)];
    if (!data) return;
    for (size_t k = 0; k < data->RewardEntries.size(); ++k) {
        data->RewardEntries[k].Index = kWorldsPerPass * (pass - 1) + static_cast<int32_t>(k) + 1;
    }
}

void BP_RewardManager::LoadDefaultRewardData() {
    rewardData.assign(jsonFiles.size(), std::nullopt);
    for (size_t i = 0; i < jsonFiles.size(); ++i) {
        rewardData[i] = BP_RewardData::Parse(jsonFiles[i].empty() ? "{}" : jsonFiles[i], "the chapter pass tables");
        Index(static_cast<int32_t>(i) + 1);
    }
    onChanged.Raise();
}

// An empty text drops the pass, so GetRewardEntries returns null for it and claims on it are
// refused. Listeners get one onChanged after all passes are done, not one for each.
void BP_RewardManager::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    chapterPassEnabled = config->GetBool(kEnabledKey, defaultChapterPassEnabled);
    for (size_t i = 0; i < jsonFiles.size(); ++i) {
        const std::string key = RemoteKey(static_cast<int32_t>(i));
        const std::string text = config->GetString(key, jsonFiles[i]);
        if (text.empty()) {
            platform::Log::Error("JSON data not found for key: " + key);
            rewardData[i] = std::nullopt;
            continue;
        }
        // A broken remote table keeps the one in use: a pass the player sees should not empty out.
        if (std::optional<BP_RewardData> data = BP_RewardData::Parse(text, "remote key " + key)) {
            rewardData[i] = std::move(data);
            Index(static_cast<int32_t>(i) + 1);
        }
    }
    onChanged.Raise();
}

// pass counts from 1. The pointer leads into rewardData, whose contents are replaced when
// configuration is applied, so fetch it again after onChanged instead of keeping it.
const std::vector<BP_RewardEntry>* BP_RewardManager::GetRewardEntries(int32_t pass) const {
    if (pass <= 0 || static_cast<size_t>(pass) > rewardData.size() || !rewardData[pass - 1]) return nullptr;
    return &rewardData[pass - 1]->RewardEntries;
}

const std::vector<std::string>* BP_RewardManager::GetRewardTypes(int32_t pass) const {
    if (pass <= 0 || static_cast<size_t>(pass) > rewardData.size() || !rewardData[pass - 1]) return nullptr;
    return &rewardData[pass - 1]->RewardTypes;
}

// The lists grow only as claims are made, so a world past the end simply counts as unclaimed.
bool BP_RewardManager::IsChapterClaimed(int32_t world, bool isPass) const {
    const std::vector<bool>& claimed = isPass ? claimedPassRewardsChapters : claimedFreeRewardsChapters;
    return world >= 1 && static_cast<size_t>(world) <= claimed.size() && claimed[world - 1];
}

bool BP_RewardManager::ClaimChapterRewards(int32_t world, bool isPass, int32_t pass) {
    // Position within the pass, counted from 1: with 50 worlds per pass, world 53 of pass 2 gives
    // k = 3 and so entry 2.
    const int32_t k = world - kWorldsPerPass * (pass - 1);
    const std::vector<BP_RewardEntry>* entries = GetRewardEntries(pass);
    if (!entries) {
        platform::Log::Error("Battle pass number " + std::to_string(pass) +
                             " is out of range or reward data is not loaded.");
        return false;
    }
    if (k <= 0 || static_cast<size_t>(k) > entries->size()) {
        platform::Log::Error("Chapter index " + std::to_string(k) + " (adjusted for battle pass " +
                             std::to_string(pass) + ") is out of range.");
        return false;
    }
    const BP_RewardEntry& entry = (*entries)[k - 1];
    const std::vector<int32_t>& amounts = isPass ? entry.PassRewards : entry.FreeRewards;
    std::vector<bool>& claimed = isPass ? claimedPassRewardsChapters : claimedFreeRewardsChapters;
    // The checks above guarantee a pass and a k of at least 1, so world is at least 1 here and
    // world - 1 is a valid index after the resize.
    if (claimed.size() < static_cast<size_t>(world)) claimed.resize(world, false);
    if (claimed[world - 1]) {
        platform::Log::Warning("Rewards for chapter " + std::to_string(world) + " have already been claimed.");
        return false;
    }
    // Cannot be null: GetRewardEntries has already passed the same test for this pass.
    const std::vector<std::string>& kinds = *GetRewardTypes(pass);
    RewardDisplay::RewardMap shown;
    // Bounded by both lists because a row may come without amounts; such a claim grants nothing
    // but is still recorded.
    for (size_t j = 0; j < kinds.size() && j < amounts.size(); ++j) {
        const int32_t amount = amounts[j];
        // Kinds are matched in lower case, so "PremiumCurrency" and "premiumcurrency" grant the
        // same, while the display receives the table's own spelling.
        const std::string kind = Lower(kinds[j]);
        if (playerData) {
            // The icon set names coins "Coin"; either spelling grants them.
            if (kind == "coins" || kind == "coin") {
                playerData->AddCoins(amount);
            } else if (kind == "premiumcurrency") {
                playerData->AddPremiumCurrency(amount, kSource);
            } else if (kind == "ruby") {
                playerData->AddRubies(amount, kSource);
            } else if (kind == "dice") {
                playerData->AddDices(amount, kSource);
            } else if (kind == "keya") {
                playerData->keyA += amount;
            } else if (kind == "keyb") {
                playerData->keyB += amount;
            } else if (kind == "keyc") {
                playerData->keyC += amount;
            }
        }
        shown.emplace_back(kinds[j], amount);  // the display leaves out what pays nothing
    }
    // Recorded before the indication check and onChanged, so both already see this world as
    // claimed.
    claimed[world - 1] = true;
    if (RewardDisplay::Instance) RewardDisplay::Instance->DisplayRewards(shown, 0);
    if (playerData) CheckUnclaimedRewards(playerData->ReachedWorld);
    onChanged.Raise();
    return true;
}

// Stops at the first world with either side open: if worlds 1 to 3 are reached and only the pass
// side of 3 is left, the answer is true. The world is capped at the last one that has rewards, and
// 0 gives false.
bool BP_RewardManager::CheckUnclaimedRewards(int32_t world) {
    bool unclaimed = false;
    const int32_t last = std::min(world, kWorldsPerPass * kPassCount);
    for (int32_t w = 1; w <= last && !unclaimed; ++w) {
        unclaimed = !IsChapterClaimed(w, false) || !IsChapterClaimed(w, true);
    }
    // The return value ignores chapterPassEnabled; only the indication is held back while the pass
    // is off.
    if (rewardIndication) rewardIndication->SetActive(unclaimed && chapterPassEnabled);
    return unclaimed;
}

// Replaces all recorded claims. A player who has reached world 5 gets the free rewards of worlds 1
// to 4 marked as claimed, leaving world 5 open, and every pass reward is open again. The
// indication stays as it is until the next CheckUnclaimedRewards.
void BP_RewardManager::InitializeOldPlayerRewards(int32_t reachedWorld) {
    claimedFreeRewardsChapters.assign(static_cast<size_t>(std::max(reachedWorld - 1, 0)), true);
    claimedPassRewardsChapters.clear();
}

}  // namespace rw
