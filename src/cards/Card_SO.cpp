/*
 * Implements the catalogue's data types: copy costs per level, attribute lookups, the text form of
 * a card's picture and the exchange between live and default values. IconName and FromIconName are
 * two halves of one format and must change together. SetDefaultValues has to run before tuning
 * overwrites the live fields, since CopyValuesFromDefault can only restore what it stored.
 */
#include "cards/Card_SO.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/Log.h"

namespace rw {

// Looks for an exact row first, then extrapolates past the table. An empty table, or a level below
// the last row without a row of its own, logs an error and gives -1, which is not a cost.
int32_t LevelProgression_SO::GetCardsForReachingLevel(int32_t levelNumber) const {
    for (const LevelUpRequirement_SO& row : Levels) {
        if (row.LevelNumber == levelNumber) return row.RequiredAmount;
    }
    if (Levels.empty()) {
        platform::Log::Error("Invalid level request.");
        return -1;
    }
    const int32_t max = GetMaxLevel();
    // With a last row of level 10 and 50 copies, level 13 needs 50 + 3 * 8 = 74.
    if (levelNumber > max) return Levels.back().RequiredAmount + (levelNumber - max) * 8;
    platform::Log::Error("Invalid level request.");
    return -1;
}

int32_t LevelProgression_SO::GetMaxLevel() const { return Levels.empty() ? 0 : Levels.back().LevelNumber; }

std::string Attribute_SO::DisplayString() const { return DisplayName + ": " + std::to_string(Value); }

const Attribute_SO* AttributeList_SO::GetFirstAttribute() const {
    return Attributes.empty() ? nullptr : &Attributes.front();
}

std::string AttributeList_SO::GetFirstAttributeString() const {
    const Attribute_SO* first = GetFirstAttribute();
    return first ? first->DisplayString() : std::string();
}

bool AttributeList_SO::HasAttribute(const std::string& id) const {
    for (const Attribute_SO& a : Attributes) {
        if (a.Id == id) return true;
    }
    return false;
}

// The first entry wins when an id repeats. A stored -1 looks the same as a missing attribute;
// HasAttribute tells them apart.
int32_t AttributeList_SO::GetAttributeValue(const std::string& id) const {
    for (const Attribute_SO& a : Attributes) {
        if (a.Id == id) return a.Value;
    }
    return -1;
}

const std::vector<std::string>& CardLook::Shapes() {
    static const std::vector<std::string> shapes{"Circle",  "Triangle", "Square", "Diamond", "Pentagon",
                                                 "Hexagon", "Star",     "Shield", "Drop"};
    return shapes;
}

const std::vector<std::string>& CardLook::Marks() {
    static const std::vector<std::string> marks{"None",    "Dot",    "Ring", "Cross", "Bar",
                                                "Chevron", "Spikes", "Bolt", "Wave"};
    return marks;
}

std::string CardLook::IconName() const {
    // Whole degrees are enough for a picture and keep the name short and exact.
    return "cardlook:" + shape + ":" + mark + ":" + std::to_string(count) + ":" +
           std::to_string(static_cast<int32_t>(std::lround(rotation)));
}

// Reads "cardlook:Star:Dot:5:45" as shape Star, mark Dot, count 5 and 45 degrees. IconName writes
// a rotation of 22.5 as 23, so the look read back need not equal the one that was named.
std::optional<CardLook> CardLook::FromIconName(const std::string& name) {
    constexpr std::string_view kPrefix = "cardlook:";
    if (name.rfind(kPrefix, 0) != 0) return std::nullopt;
    std::vector<std::string> parts;
    std::stringstream stream(name.substr(kPrefix.size()));
    for (std::string part; std::getline(stream, part, ':');) parts.push_back(part);
    // A trailing colon adds no empty part, so "Star:Dot:5:" yields three parts and is refused.
    if (parts.size() != 4) return std::nullopt;
    CardLook look;
    look.shape = parts[0];
    look.mark = parts[1];
    int32_t count = 0;
    int32_t degrees = 0;
    // The return type is optional, so {} means no look rather than a default one.
    if (std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), count).ec != std::errc()) return {};
    if (std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), degrees).ec != std::errc()) return {};
    look.count = count;
    look.rotation = static_cast<float>(degrees);
    return look;
}

void Card_SO::SetDefaultValues() {
    DefaultATK = StartATK;
    DefaultATKForOwning = StartATKForOwning;
    DefaultHP = StartHP;
    DefaultHPForOwning = StartHPForOwning;
    DefaultHPRegen = StartHPRegen;
    DefaultHPRegenForOwning = StartHPRegenForOwning;
    defaultCooldown = Cooldown;
    defaultAoE = AoE;
    defaultDelayBtwAttacks = delayBtwAttacks;
    defaultLvlGrowthRateFactor = lvlGrowthRateFactor;
    defaultLvlGrowthRateForOwningFactor = lvlGrowthRateForOwningFactor;
}

// Restores only the inputs; ATK, HP and HPRegen keep their old values until the stats are
// recomputed.
void Card_SO::CopyValuesFromDefault() {
    StartATK = DefaultATK;
    StartATKForOwning = DefaultATKForOwning;
    StartHP = DefaultHP;
    StartHPForOwning = DefaultHPForOwning;
    StartHPRegen = DefaultHPRegen;
    StartHPRegenForOwning = DefaultHPRegenForOwning;
    Cooldown = defaultCooldown;
    AoE = defaultAoE;
    delayBtwAttacks = defaultDelayBtwAttacks;
    lvlGrowthRateFactor = defaultLvlGrowthRateFactor;
    lvlGrowthRateForOwningFactor = defaultLvlGrowthRateForOwningFactor;
}

}  // namespace rw
