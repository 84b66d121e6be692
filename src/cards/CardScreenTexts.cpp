/*
 * Composes the text lines of the card screens from localized labels and card figures. Names and
 * skill descriptions are looked up by a key that ends in the card's id, with the catalogue's text
 * as fallback; the stat lines put a label in front of a formatted number. Nothing is cached here,
 * so a caller must ask again after a language or stat change.
 */
#include "cards/CardScreenTexts.h"

#include "cards/CardStatTexts.h"
#include "cards/Card_SO.h"
#include "platform/Localization.h"
#include "stats/StringManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {

namespace {
constexpr const char* kTable = "Gear and Backup";

std::string Label(platform::Localization& words, const char* key) { return words.Get(kTable, key); }
}  // namespace

std::string CardScreenTexts::RarityName(platform::Localization& words, CardRarity rarity) {
    return words.Get(kTable, rw::RarityName(rarity));
}

std::string CardScreenTexts::CardName(platform::Localization& words, const Card_SO& card) {
    const std::string key = std::string(CategoryName(card.Category)) + "Name_" + std::to_string(card.Id);
    const std::string text = words.Get(kTable, key);
    // A missing entry comes back as its key.
    return text == key && !card.Name.empty() ? card.Name : text;
}

std::string CardScreenTexts::SkillDescription(platform::Localization& words, const Card_SO& card) {
    const std::string key = "SkillDesc_" + std::to_string(card.Id);
    std::string format = words.Get(kTable, key);
    // The test for a missing entry is the same as in CardName. If the card has no description
    // either, the key itself is formatted and shown.
    if (format == key && !card.Description.empty()) format = card.Description;
    const std::string attack = "<color=white><b>" + StringManager::FormatCashDouble(card.ATK) + "%</b></color>";
    return platform::Localization::Format(format, {attack});
}

std::string CardScreenTexts::SkillCooldown(platform::Localization& words, const Card_SO& card) {
    // Without the singleton or its cooldown entry, the upgrade counts as 0 percent.
    const UpgradesAllDataSingleton* stats = UpgradesAllDataSingleton::Instance;
    const float upgrade =
        stats && stats->skillCooldown ? static_cast<float>(stats->skillCooldown->value) : 0.0f;  // percent
    // The label must carry its own separator, since nothing is put between it and the time.
    return Label(words, "Cooldown") +
           StringManager::FormatTime(CardStatTexts::EffectiveCooldown(card.Cooldown, upgrade));
}

std::string CardScreenTexts::SkillArea(platform::Localization& words, const Card_SO& card) {
    return Label(words, "AoE") +
           StringManager::FormatNumber(card.AoE, NumberPattern{0, 2, false}, StringManager::CurrentCulture()) + "m";
}

std::string CardScreenTexts::CompanionSpeed(platform::Localization& words, const Card_SO& card) {
    return Label(words, "ATK Speed") + StringManager::FormatTime(card.delayBtwAttacks);
}

std::string CardScreenTexts::CompanionAttackPerSecond(platform::Localization& words, const Card_SO& card) {
    // An attack of 150 every 2 seconds gives 75; a delay of zero or less gives 0 and avoids the
    // division.
    const double perSecond = card.delayBtwAttacks > 0 ? card.ATK / card.delayBtwAttacks : 0;
    return CardStatTexts::Percent(Label(words, "ATK/s"), perSecond);
}

}  // namespace rw
