/*
 * Shows the arena colours of the current world and handles the reward for finishing one. LoadAsset
 * supplies environments and reward tables, and Start registers those tables as remote defaults
 * before remote values may replace them. A world change sets the level index at once and swaps the
 * colours during the fade. SetRewards fills the preview or claim cells from the tables; opening a
 * claim sets claimOpen_, and ClaimRewards clears it, restarts the waves and pays what the cells
 * show. PlayerData must be wired before Start and must already hold the new world when a NextWorld
 * method is called.
 */
#include "combat/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "combat/HexColor.h"
#include "combat/Spawner.h"
#include "core/DataFile.h"
#include "core/PlayerData.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "platform/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "rewards/RewardDataHolder.h"
#include "services/ConfigJson.h"
#include "services/ConfigManager.h"
#include "settings/AnimateFX.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {
namespace {

constexpr std::string_view kWorldRewardsKey = "worldRewards";
constexpr std::string_view kRewardsEnabledKey = "worldRewardsEnabled";
constexpr std::string_view kRewardSource = "chapter_reward";
constexpr int32_t kDefaultChaptersPerWorld = 10;

// The reward tables in cell order, with the type each cell shows.
template <typename Tables>
auto RewardTables(Tables& tables) {
    // Works on both LevelManager and WorldRewardConfig because their six members share names; a
    // const argument yields pointers to const tables. The strings are also the JSON keys and the
    // types PayReward compares, so renaming one affects all three uses.
    return std::array<std::pair<decltype(&tables.Gems), std::string_view>, 6>{{
        {&tables.Gems, "Gems"},
        {&tables.Rubies, "Rubies"},
        {&tables.KeyA, "KeyA"},
        {&tables.KeyB, "KeyB"},
        {&tables.KeyC, "KeyC"},
        {&tables.Dice, "Dice"},
    }};
}

// Serves both directions, manager to record and back; equal indexes mean the same table because
// both lists come from RewardTables.
template <typename From, typename To>
void CopyTables(const From& from, To& to) {
    const auto source = RewardTables(from);
    const auto target = RewardTables(to);
    for (size_t i = 0; i < target.size(); ++i) *target[i].first = *source[i].first;
}

// The last entry stands for every world past the end of the table.
double AmountFor(const std::vector<double>& table, int32_t worldIndex) {
    if (table.empty()) return 0;
    // With three entries, index 7 reads entry 2. The index must not be negative: the cast would
    // make -1 huge and select the last entry.
    return table[std::min(static_cast<size_t>(worldIndex), table.size() - 1)];
}

// Whole keys only; an amount past the 32-bit range saturates instead of wrapping the count.
void AddKeys(int32_t& keys, double amount) {
    // Added as doubles, which hold every 32-bit integer exactly, so the sum cannot wrap before the
    // clamp. 5 keys plus 2.7 gives 7.
    const double total = static_cast<double>(keys) + std::trunc(amount);
    keys = static_cast<int32_t>(std::clamp(total, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void ShowPopup(platform::GameObject* popup) {
    if (popup) PopUpAnimationManager::ShowPanel(*popup, true, platform::Theme::shade.a);
}

void HidePopup(platform::GameObject* popup) {
    // A pop-up that is already closed is left alone, so its hide animation does not run.
    if (popup && popup->activeSelf()) PopUpAnimationManager::HidePanel(*popup, true, false);
}

std::optional<platform::Color> ReadColor(DataFile& data, std::string_view key) {
    std::string text;
    if (!data.Read(key, text)) return std::nullopt;
    std::optional<platform::Color> color = HexColor::Parse(text);
    // The fault has to be recorded in data, because ReadEnvironment checks only data->ok() before
    // it unwraps the colours.
    if (!color) data.Fail(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color;
}

std::optional<WorldEnvironment> ReadEnvironment(const nlohmann::json& object, const std::string& source) {
    std::optional<DataFile> data = DataFile::FromJson(object, source);
    if (!data) return std::nullopt;
    WorldEnvironment environment;
    data->Read("name", environment.name);
    // All four colours are read before the check, so that one load reports each faulty one.
    const std::optional<platform::Color> background = ReadColor(*data, "background");
    const std::optional<platform::Color> floor = ReadColor(*data, "floor");
    const std::optional<platform::Color> ring = ReadColor(*data, "ring");
    const std::optional<platform::Color> enemyTint = ReadColor(*data, "enemyTint");
    if (!data->ok()) return std::nullopt;
    environment.background = *background;
    environment.floor = *floor;
    environment.ring = *ring;
    environment.enemyTint = *enemyTint;
    return environment;
}

std::optional<std::vector<WorldEnvironment>> ReadEnvironments(DataFile& document, const nlohmann::json& json,
                                                              const std::string& source) {
    const auto list = json.find("environments");
    if (list == json.end() || !list->is_array() || list->empty()) {
        document.Fail("environments", "must be an array of at least one environment");
        return std::nullopt;
    }
    std::vector<WorldEnvironment> environments;
    // The loop goes on past a faulty entry so that later ones are reported too. One fault still
    // rejects the whole list, since dropping an entry would shift the worlds after it to other
    // environments.
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        std::optional<WorldEnvironment> environment =
            ReadEnvironment((*list)[i], source + " environments[" + std::to_string(i) + "]");
        if (environment) environments.push_back(std::move(*environment));
        ok = ok && environment.has_value();
    }
    if (!ok) return std::nullopt;
    return environments;
}

}  // namespace

void LevelManager::Start() {
    // Must come before ApplyRemoteConfig: the defaults are taken from the current tables, which
    // should still be the authored ones at this point.
    SetDefaultValues();
    ApplyRemoteConfig();
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyRemoteConfig(); });
    if (PreviewRewardButton) PreviewRewardButton->onClick.Add(this, [this] { ShowPreviewRewards(); });
    if (ClaimRewardButton) ClaimRewardButton->onClick.Add(this, [this] { ClaimRewards(); });
    currentLevelIndex = LevelIndexOf(playerData->CurrentWorld);
    ShowLevel(currentLevelIndex);
    UpdateTexts();
    if (offerUnclaimed_) StartCoroutine(ReofferClaim());
}

// After the battle's own start, which has begun the waves of the stage the save left.
platform::Routine LevelManager::ReofferClaim() {
    co_await platform::NextFrame();
    // Cleared before the attempt, so the offer is made once even if SetRewards refuses it.
    offerUnclaimed_ = false;
    // When no claim opens, the waves already running simply carry on. Otherwise they are stopped,
    // and ClaimRewards starts them again.
    if (!SetRewards(RewardState::Claim)) co_return;
    if (spawner) spawner->StopModes();
}

// The authored tables and switch are the remote keys' defaults, so that a document without them is no fault.
void LevelManager::SetDefaultValues() const {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config || !config->remoteConfig) return;
    config->remoteConfig->SetDefaults(
        {{std::string(kWorldRewardsKey), platform::JsonWriter::WriteRecord(CurrentRewardConfig()).dump()},
         {std::string(kRewardsEnabledKey), rewardsEnabled}});
}

// Every activation of remote values applies again, so a configuration that arrives late still counts.
void LevelManager::ApplyRemoteConfig() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    WorldRewardConfig remote;
    if (ConfigJson::Parse(kWorldRewardsKey, config->GetString(kWorldRewardsKey, ""), remote)) {
        // Replaces all six tables together; the remote record starts out empty and is not merged
        // with the present tables.
        ApplyRewardConfig(remote);
    }
    // The present switch is the fallback, so a missing value changes nothing.
    rewardsEnabled = config->GetBool(kRewardsEnabledKey, rewardsEnabled);
}

bool LevelManager::NextWorldWithRewards(bool fadeIn) {
    SwitchWorld(fadeIn);
    // Reads the already advanced world number, which is why the claim index there is two lower
    // instead of one.
    const bool claiming = SetRewards(RewardState::Claim);
    UpdateTexts();
    return claiming;
}

void LevelManager::NextWorldNoRewards(bool fadeIn) {
    SwitchWorld(fadeIn);
    UpdateTexts();
}

void LevelManager::SwitchWorld(bool fadeIn) {
    // Drops a swap still waiting from an earlier fade, so that only the latest one recolours the
    // arena.
    StopAllCoroutines();
    // Takes effect before the fade: CurrentEnvironment already returns the new world while the old
    // colours are still on screen.
    currentLevelIndex = LevelIndexOf(playerData->CurrentWorld);
    // Without a fade the world is the same one, and so is its environment.
    if (!fadeIn) return;
    if (FadeInOut) FadeInOut->Play();
    StartCoroutine(SwapEnvironmentInFade());
}

platform::Routine LevelManager::SwapEnvironmentInFade() {
    co_await platform::WaitForSeconds(kEnvironmentSwapDelay);
    ShowLevel(currentLevelIndex);
}

// Worlds past the end of the list start it over; a world below 1 from a damaged record counts back
// from the end rather than indexing outside it.
int32_t LevelManager::LevelIndexOf(int32_t world) const {
    const auto count = static_cast<int32_t>(levels.size());
    if (count == 0) return 0;
    // The remainder keeps the sign of its left side, hence the second step. With five levels,
    // world 7 gives 1, and world 0 gives (-1 + 5) % 5 = 4.
    return ((world - 1) % count + count) % count;
}

const WorldEnvironment* LevelManager::CurrentEnvironment() const {
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int32_t>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(currentLevelIndex)];
}

// Recolours only the background, floor and rings; enemyTint is left for readers of
// CurrentEnvironment. The shape lists must not hold null, as their entries are not checked.
void LevelManager::ShowLevel(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) return;
    const WorldEnvironment& environment = levels[static_cast<size_t>(index)];
    if (arenaCamera) arenaCamera->backgroundColor = environment.background;
    for (platform::ShapeRenderer* shape : floorShapes) shape->color = environment.floor;
    for (platform::ShapeRenderer* shape : ringShapes) shape->color = environment.ring;
}

void LevelManager::UpdateTexts() const {
    if (WorldText) WorldText->text = std::to_string(playerData->CurrentWorld);
    if (ChapterText) ChapterText->text = std::to_string(playerData->CurrentChapter);
    if (ChaptersPerWorldText) {
        ChaptersPerWorldText->text = std::to_string(spawner ? spawner->chaptersPerWorld : kDefaultChaptersPerWorld);
    }
}

void LevelManager::ShowPreviewRewards() { SetRewards(RewardState::Preview); }

bool LevelManager::SetRewards(RewardState state) {
    const bool preview = state == RewardState::Preview;
    // With rewards off a claim is refused, which tells the caller to start the waves itself. A
    // preview still opens, but without its rewards part.
    if (!rewardsEnabled) {
        if (!preview) return false;
        ShowPopup(PreviewRewardPopup);
        if (RewardsParent) RewardsParent->SetActive(false);
        return true;
    }
    // The claim comes after the chapter advance has already moved on to the next world.
    const int32_t worldIndex = playerData->CurrentWorld - (preview ? 1 : 2);
    // A claim while CurrentWorld is 1 gives -1: no world has been finished, so nothing opens.
    if (worldIndex < 0) {
        platform::Log::Error("World index is out of bounds");
        return false;
    }
    if (preview) {
        ShowPopup(PreviewRewardPopup);
        HidePopup(ClaimRewardPopup);
        // Rewards are paid once per world, so the preview shows them only in the highest world
        // reached.
        if (RewardsParent) RewardsParent->SetActive(playerData->CurrentWorld == playerData->ReachedWorld);
        UpdateTexts();
        FillCells(PreviewCells(), worldIndex);
    } else {
        HidePopup(PreviewRewardPopup);
        ShowPopup(ClaimRewardPopup);
        FillCells(ClaimCells(), worldIndex);
        // Arms ClaimRewards for one payment; ClaimWaiting reports true from here until then.
        claimOpen_ = true;
    }
    return true;
}

void LevelManager::FillCells(const std::array<RewardDataHolder*, 6>& cells, int32_t worldIndex) const {
    // Cell i shows table i, so the order of the cell arrays decides which reward appears where.
    const auto tables = RewardTables(*this);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const double amount = AmountFor(*tables[i].first, worldIndex);
        // Hiding a cell also keeps it from being paid: ClaimRewards skips inactive cells, so a
        // value left in one from an earlier claim does not count.
        cells[i]->gameObject()->SetActive(amount > 0);
        if (amount > 0) cells[i]->SetReward(amount, std::string(tables[i].second));
    }
}

// Pays once per opened claim pop-up: a second press while it closes pays nothing and starts no
// second set of waves.
void LevelManager::ClaimRewards() {
    if (!claimOpen_) return;
    claimOpen_ = false;
    if (spawner) spawner->StartNormalMode();
    for (const RewardDataHolder* cell : ClaimCells()) {
        // Pays from the cells and not from the tables, so remote values that arrive while the
        // pop-up is open cannot change what the player was shown.
        if (cell && cell->gameObject()->activeSelf()) PayReward(*cell);
    }
}

// Matches the type text a cell got from RewardTables. A new reward needs a branch here as well as
// a table there, or it ends in the error below and pays nothing.
void LevelManager::PayReward(const RewardDataHolder& cell) const {
    const std::string& type = cell.rewardType;
    const double amount = cell.rewardValue;
    if (type == "Gems") {
        if (amount > 0) playerData->AddPremiumCurrency(amount, kRewardSource);
    } else if (type == "Rubies") {
        if (amount > 0) playerData->AddRubies(amount, kRewardSource);
    } else if (type == "Dice") {
        if (amount > 0) playerData->AddDices(amount, kRewardSource);
    } else if (type == "KeyA") {
        // Keys are counted as 32-bit integers, so they go through AddKeys, which drops the
        // fraction and saturates.
        AddKeys(playerData->keyA, amount);
    } else if (type == "KeyB") {
        AddKeys(playerData->keyB, amount);
    } else if (type == "KeyC") {
        AddKeys(playerData->keyC, amount);
    } else {
        platform::Log::Error("Unsupported reward type: " + type);
    }
}

// The order must follow RewardTables: item 1 shows Gems, item 6 Dice. ClaimCells keeps the same
// order.
std::array<RewardDataHolder*, 6> LevelManager::PreviewCells() const {
    return {PreviewRewardItem1, PreviewRewardItem2, PreviewRewardItem3,
            PreviewRewardItem4, PreviewRewardItem5, PreviewRewardItem6};
}

std::array<RewardDataHolder*, 6> LevelManager::ClaimCells() const {
    return {ClaimRewardItem1, ClaimRewardItem2, ClaimRewardItem3, ClaimRewardItem4, ClaimRewardItem5, ClaimRewardItem6};
}

// Overwrites the tables only; cells already filled keep their amounts until SetRewards fills them
// again.
void LevelManager::ApplyRewardConfig(const WorldRewardConfig& config) { CopyTables(config, *this); }

LevelManager::WorldRewardConfig LevelManager::CurrentRewardConfig() const {
    WorldRewardConfig config;
    CopyTables(*this, config);
    return config;
}

void LevelManager::CopyWorldRewardConfigToClipboard() const {
    if (!app) return;
    app->SetClipboard(platform::JsonWriter::WriteRecord(CurrentRewardConfig()).dump(4));
    platform::Log::Info("WorldRewardConfig copied to clipboard.");
}

// Reads everything into locals and assigns the members only after both sections have passed, so a
// faulty file leaves the manager as it was.
bool LevelManager::LoadAsset(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    if (!json) return false;
    std::optional<DataFile> document = DataFile::FromJson(*json, file.string());
    if (!document) return false;
    std::optional<DataFile> data = document->Object("levelManager");
    // Runs before the check of data, so that faults in the environments are reported even when
    // "levelManager" is missing.
    std::optional<std::vector<WorldEnvironment>> environments = ReadEnvironments(*document, *json, file.string());
    if (!data) return false;
    bool enabled = rewardsEnabled;
    WorldRewardConfig tables;
    data->Read("rewardsEnabled", enabled);
    for (const auto& [table, name] : RewardTables(tables)) data->Read(name, *table);
    if (!data->ok() || !environments) return false;
    rewardsEnabled = enabled;
    ApplyRewardConfig(tables);
    levels = std::move(*environments);
    return true;
}

// Reading and writing both walk RewardTables, so the keys of the two directions cannot drift
// apart.
void ReadFields(const platform::JsonReader& reader, LevelManager::WorldRewardConfig& config) {
    for (const auto& [table, name] : RewardTables(config)) reader.Read(name, *table);
}

void WriteFields(platform::JsonWriter& writer, const LevelManager::WorldRewardConfig& config) {
    for (const auto& [table, name] : RewardTables(config)) writer.Write(name, *table);
}

}  // namespace rw
