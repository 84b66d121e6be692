/*
 * Loads and validates the authored dungeon list, overlays remote balance values on a single
 * dungeon and works out what a clear pays. LoadAll turns the data file into definitions;
 * SetDefinition copies one into a Dungeon and snapshots its tunable fields in defaultConfig before
 * a remote record can replace them. Two frames after Start the dungeon looks up its own record and
 * passes it through ApplyConfig. CurrentConfig, ReadFields, WriteFields and ApplyConfig handle the
 * same eight fields, so a change to DungeonConfig has to reach all four.
 */
#include "dungeons/Dungeon.h"

#include <array>
#include <utility>

#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "services/ConfigManager.h"
#include "stats/Calculations.h"

namespace rw {
namespace {

// The names stand in the numeric order of their enumerations, because KeyTypeName uses the enum
// value as the index: KeyC is 2 and kKeyTypes[2] is "KeyC". Reordering one side alone would
// mislabel keys.
constexpr std::array<std::string_view, 4> kDungeonTypes{"Normal", "Boss", "Treasure", "RankChallenge"};
constexpr std::array<std::string_view, 5> kRewardTypes{"Coins", "Gems", "Rubies", "Challenge", "Dice"};
constexpr std::array<std::string_view, 4> kKeyTypes{"KeyA", "KeyB", "KeyC", "KeyD"};

// Reads every key before asking data.ok(), so one pass can report several faults of the same
// entry. A definition with a fault is dropped whole, never returned half filled.
std::optional<DungeonDefinition> ReadDefinition(DataFile& data) {
    DungeonDefinition d;
    data.Read("Name", d.Name);
    data.Read("Description", d.Description);
    data.ReadAtLeast("enemy", d.enemy, 0);
    data.ReadAtLeast("enemyCountPerWave", d.enemyCountPerWave, 1);
    data.ReadAtLeast("waves", d.waves, 1);
    data.ReadAbove("timeBetweenSpawns", d.timeBetweenSpawns, 0.0f);
    data.ReadAtLeast("timeBetweenWaves", d.timeBetweenWaves, 0.0f);
    data.ReadAbove("damageFromHealthDivider", d.damageFromHealthDivider, 0.0f);
    data.Read("showEnemyHealth", d.showEnemyHealth);
    data.Read("evenlySpawn", d.evenlySpawn);
    data.Read("useQuad", d.useQuad);
    data.ReadAbove("enemyBaseHealthFactor", d.enemyBaseHealthFactor, 0.0f);
    data.ReadAbove("enemyBaseHealthValue", d.enemyBaseHealthValue, 0.0);
    data.ReadAtLeast("maxDungeonLevel", d.maxDungeonLevel, 1);
    data.ReadAtLeast("rewardBaseValue", d.rewardBaseValue, 0.0f);
    data.ReadAtLeast("rewardAdditionLinear", d.rewardAdditionLinear, 0.0f);
    data.ReadAbove("rewardFactor", d.rewardFactor, 0.0f);
    data.ReadAtLeast("dungeonID", d.dungeonID, 1);
    data.ReadEnum("dungeonType", d.dungeonType, kDungeonTypes);
    data.ReadEnum("rewardType", d.rewardType, kRewardTypes);
    data.ReadEnum("keyType", d.keyType, kKeyTypes);
    data.ReadAtLeast("timer", d.timer, 1);
    data.Read("useAtkSCalculation", d.useAtkSCalculation);
    data.Read("environmentColor", d.environmentColor);
    if (!data.ok()) return std::nullopt;
    return d;
}

}  // namespace

// The cast to an unsigned type turns a negative value into a huge index, so the single upper-bound
// test rejects values on both sides of the range; 4 and -1 both give "None".
std::string_view KeyTypeName(DungeonDefinition::KeyType type) {
    const auto index = static_cast<size_t>(type);
    return index < kKeyTypes.size() ? kKeyTypes[index] : "None";
}

// The result is all or nothing: one bad or duplicate entry makes the whole list unusable, yet the
// loop runs to the end so that later faults are reported too. The file is read twice, as a
// DataFile for its error reports and as plain JSON for the array.
std::optional<std::vector<DungeonDefinition>> DungeonDefinition::LoadAll(const std::filesystem::path& file) {
    std::optional<DataFile> data = DataFile::Load(file);
    if (!data) return std::nullopt;
    const std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    // The empty iterator only fills the branch without JSON; the !json test below short-circuits
    // before it could be compared.
    const auto list = json ? json->find("dungeons") : nlohmann::json::const_iterator{};
    if (!json || list == json->end() || !list->is_array() || list->empty()) {
        data->Fail("dungeons", "must be a non-empty array of dungeon objects");
        return std::nullopt;
    }
    std::vector<DungeonDefinition> definitions;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        // Gives each entry its own label for error messages; the third one reads as the file's
        // path followed by " (dungeons[2])".
        const std::string source = file.string() + " (dungeons[" + std::to_string(i) + "])";
        std::optional<DataFile> entry = DataFile::FromJson((*list)[i], source);
        std::optional<DungeonDefinition> definition = entry ? ReadDefinition(*entry) : std::nullopt;
        if (!definition) {
            ok = false;
            continue;
        }
        // The id forms the remote key, so two dungeons with id 3 would both answer to "dungeon_3".
        // Entries that failed to read are not in the list and take no part in the comparison.
        for (const DungeonDefinition& other : definitions) {
            if (other.dungeonID == definition->dungeonID) {
                entry->Fail("dungeonID", "must differ from every other dungeon's (" + std::to_string(other.dungeonID) +
                                             " is taken)");
                ok = false;
            }
        }
        definitions.push_back(std::move(*definition));
    }
    if (!ok) return std::nullopt;
    return definitions;
}

// Assigning through the base class replaces the authored part alone; level, tries, the unlock
// state and the scene pointers keep their values.
void Dungeon::SetDefinition(const DungeonDefinition& definition) {
    static_cast<DungeonDefinition&>(*this) = definition;
    // This has to follow the copy and precede any ApplyConfig, or remote values would be
    // registered as the authored defaults.
    defaultConfig = CurrentConfig();
}

// The list fills DungeonConfig by position, so it must follow the member order there; swapping two
// neighbouring floats would still compile.
Dungeon::DungeonConfig Dungeon::CurrentConfig() const {
    return {enemyBaseHealthFactor, enemyBaseHealthValue, maxDungeonLevel,         rewardBaseValue,
            rewardAdditionLinear,  rewardFactor,         damageFromHealthDivider, useAtkSCalculation};
}

// Levels count from 1 but the curve counts from 0, so level 1 passes L = 0. Only Coins scale with
// the attack value: with a base of 200 and currentAtkS at 3, Coins pay 600 and Gems stay at 200.
// DungeonCardUI::UpdateUI refreshes currentAtkS.
double Dungeon::GetDungeonRewardAmount() const {
    const int32_t L = level - 1;
    const double base =
        Calculations::CalculateDungeonRewardValue(L, rewardBaseValue, rewardFactor, rewardAdditionLinear);
    if (rewardType == RewardType::Coins && useAtkSCalculation) return base * currentAtkS;
    return base;
}

void Dungeon::Start() { StartCoroutine(InitializeAfterFrames()); }

platform::Routine Dungeon::InitializeAfterFrames() {
    co_await platform::WaitFrames(2);
    // The key is built after the wait, from the dungeonID set by then, and its temporary string
    // lives until the call that views it returns.
    InitializeDungeon(ConfigKey());
}

// May run repeatedly: once after Start and again whenever DungeonConfigHandler applies an
// activation. Each record overwrites the values of the one before.
void Dungeon::InitializeDungeon(std::string_view configKey) {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    const std::optional<DungeonConfig> record = config->GetConfigRecord<DungeonConfig>(configKey, "dungeon config");
    if (record) ApplyConfig(*record, configKey);
}

void Dungeon::ApplyConfig(const DungeonConfig& config, std::string_view source) {
    // A record without a divider would give the enemies infinite damage, one without a level cap would max
    // the dungeon at once, and one without a health value would make its enemies fall to the first shot;
    // those fields keep their values.
    const auto refuse = [&](std::string_view key) {
        platform::Log::Warning("Remote " + std::string(source) + ": \"" + std::string(key) +
                               "\" must be above 0; keeping the current value");
    };
    enemyBaseHealthFactor = config.enemyBaseHealthFactor;
    // A refusal concerns one field, not the record: with a cap of 100 and a remote maxDungeonLevel
    // of 0, the 100 stays, a warning is logged and the other fields still apply. The value kept is
    // the current one, which may stem from an earlier record.
    if (config.enemyBaseHealthValue > 0) {
        enemyBaseHealthValue = config.enemyBaseHealthValue;
    } else {
        refuse("enemyBaseHealthValue");
    }
    if (config.maxDungeonLevel > 0) {
        maxDungeonLevel = config.maxDungeonLevel;
    } else {
        refuse("maxDungeonLevel");
    }
    rewardBaseValue = config.rewardBaseValue;
    rewardAdditionLinear = config.rewardAdditionLinear;
    rewardFactor = config.rewardFactor;
    if (config.damageFromHealthDivider > 0) {
        damageFromHealthDivider = config.damageFromHealthDivider;
    } else {
        refuse("damageFromHealthDivider");
    }
    useAtkSCalculation = config.useAtkSCalculation;
}

void ReadFields(const platform::JsonReader& reader, Dungeon::DungeonConfig& config) {
    reader.Read("enemyBaseHealthFactor", config.enemyBaseHealthFactor);
    reader.Read("enemyBaseHealthValue", config.enemyBaseHealthValue);
    reader.Read("maxDungeonLevel", config.maxDungeonLevel);
    reader.Read("rewardBaseValue", config.rewardBaseValue);
    reader.Read("rewardAdditionLinear", config.rewardAdditionLinear);
    reader.Read("rewardFactor", config.rewardFactor);
    reader.Read("damageFromHealthDivider", config.damageFromHealthDivider);
    reader.Read("useAtkSCalculation", config.useAtkSCalculation);
}

// Spells the keys exactly as ReadFields does, so a default written from defaultConfig reads back
// as the same values.
void WriteFields(platform::JsonWriter& writer, const Dungeon::DungeonConfig& config) {
    writer.Write("enemyBaseHealthFactor", config.enemyBaseHealthFactor);
    writer.Write("enemyBaseHealthValue", config.enemyBaseHealthValue);
    writer.Write("maxDungeonLevel", config.maxDungeonLevel);
    writer.Write("rewardBaseValue", config.rewardBaseValue);
    writer.Write("rewardAdditionLinear", config.rewardAdditionLinear);
    writer.Write("rewardFactor", config.rewardFactor);
    writer.Write("damageFromHealthDivider", config.damageFromHealthDivider);
    writer.Write("useAtkSCalculation", config.useAtkSCalculation);
}

}  // namespace rw
