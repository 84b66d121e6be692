/*
 * Turns the session rows of a balance run into text: CSV, a fixed-width table, and a comparison of
 * two runs side by side. It keeps no state between calls and writes no files; each public method
 * returns a finished string. The CSV gets plain numbers that a program can parse, while the two
 * readable forms shorten amounts and show game time as a clock. Headings and values are built in
 * separate places and matched by position alone, so a column added to one has to be added at the
 * same place in the other.
 */
#include "tools/BalanceReport.h"

#include <algorithm>
#include <cstdio>

#include "stats/StringManager.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
// These names head the counts in SessionRow::cardsPerRarity by position, so order and length have
// to agree with that array.
constexpr std::array<const char*, 7> kRarities{"common", "uncommon", "rare", "epic", "legendary", "mythic", "arcane"};
// Abilities() uses an index into this list to read abilityTotals, so a name added here without a
// matching total would read past that array.
constexpr std::array<const char*, 9> kAbilities{"Attack",     "AttackTime", "CriticalFactor", "Health",  "HealthRegen",
                                                "BossDamage", "SkillDMG",   "CompanionATK",   "GoldRate"};

// The buffer holds 255 characters and a terminator, and snprintf cuts what goes beyond. Text of
// open length, such as the equipped set, is therefore appended outside. Strings must come in as
// c_str(); a temporary's pointer stays valid until the whole calling expression ends.
std::string Printf(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// Full precision, the same text on every machine for one value.
std::string Number(double value) { return Printf("%.10g", value); }

// The values 3, 0 and 12 with '/' give "3/0/12"; an empty list gives an empty string.
std::string Joined(const std::vector<int32_t>& values, char separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

// CSV escapes a quote inside a quoted cell by doubling it, so a "b" becomes "a ""b""". Commas in
// the text then stay within one cell.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Amount(double value) { return StringManager::FormatCashDouble(value); }

// The fraction is dropped and hours do not roll over into days: 3725.9 gives 1:02:05 and 90000
// gives 25:00:00.
std::string Clock(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return Printf("%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string Abilities(const SessionRow& row) {
    std::string out;
    for (size_t i = 0; i < kAbilities.size(); ++i) {
        // Abilities without a bonus are left out to keep the line short; when none remains the
        // caller gets "none".
        if (row.abilityTotals[i] == 0) continue;
        if (!out.empty()) out += ", ";
        out += Printf("%s %+.1f%%", kAbilities[i], row.abilityTotals[i]);
    }
    return out.empty() ? "none" : out;
}
}  // namespace

std::vector<std::string> BalanceReport::UpgradeNames() {
    std::vector<std::string> names;
    for (int32_t type = 0; type < UpgradesData::kUpgradeTypeCount; ++type) {
        names.emplace_back(UpgradesData::UpgradeTypeName(static_cast<UpgradesData::UpgradeType>(type)));
    }
    return names;
}

std::string BalanceReport::CsvHeader(size_t dungeons) {
    std::string header =
        "day,session,game_seconds,world,chapter,chapter_total,coins,gems,rubies,dice,key_a,key_b,key_c,key_d";
    for (const std::string& name : UpgradeNames()) header += ",upgrade_" + name;
    for (const char* rarity : kRarities) header += std::string(",cards_") + rarity;
    header += ",equipped";
    for (const char* ability : kAbilities) header += std::string(",ability_") + ability;
    header += ",rank";
    // Dungeon columns count from 1, so two dungeons add dungeon_1 and dungeon_2.
    for (size_t i = 1; i <= dungeons; ++i) header += ",dungeon_" + std::to_string(i);
    return header + ",achievements_claimed,quests_claimed,attack_estimate\n";
}

std::string BalanceReport::Csv(const std::vector<SessionRow>& rows) {
    // The first row decides how many dungeon columns the header gets, so the rows are expected to
    // hold equally many levels; otherwise the cells after them no longer line up. Without rows the
    // result is the header alone.
    std::string out = CsvHeader(rows.empty() ? 0 : rows.front().dungeonLevels.size());
    for (const SessionRow& row : rows) {
        out += Printf("%d,%d,%s,%d,%d,%d,", row.day, row.session, Number(row.gameSeconds).c_str(), row.world,
                      row.chapter, row.chapterTotal);
        out += Number(row.coins) + "," + Number(row.gems) + "," + Number(row.rubies) + "," + Number(row.dice);
        for (const int32_t key : row.keys) out += "," + std::to_string(key);
        // One cell per stored level, which has to equal the number of UpgradeNames() for the later
        // columns to stay under their headings.
        for (const int32_t level : row.upgradeLevels) out += "," + std::to_string(level);
        for (const int32_t count : row.cardsPerRarity) out += "," + std::to_string(count);
        out += "," + Quoted(row.equipped);
        for (const double total : row.abilityTotals) out += "," + Number(total);
        out += "," + std::to_string(row.rank);
        for (const int32_t level : row.dungeonLevels) out += "," + std::to_string(level);
        out += Printf(",%d,%d,", row.achievementsClaimed, row.questsClaimed) + Number(row.attackEstimate) + "\n";
    }
    return out;
}

std::string BalanceReport::Table(const std::vector<SessionRow>& rows) {
    // The widths here and in the row pattern below must match. They are minimums: a longer cell is
    // not cut but pushes the rest of its line to the right.
    std::string out = Printf("%-4s %-4s %-9s %-7s %-9s %-9s %-9s %-9s %-11s %-32s %-20s %-4s %-11s %-4s %-5s %s\n",
                             "day", "ses", "game", "stage", "coins", "gems", "rubies", "dice", "keys A/B/C/D",
                             "upgrade levels", "cards C/U/R/E/L/M/A", "rank", "dungeons", "ach", "quest", "attack");
    for (const SessionRow& row : rows) {
        std::vector<int32_t> cards(row.cardsPerRarity.begin(), row.cardsPerRarity.end());
        std::vector<int32_t> keys(row.keys.begin(), row.keys.end());
        out += Printf("%-4d %-4d %-9s %-7s %-9s %-9s %-9s %-9s %-11s %-32s %-20s %-4d %-11s %-4d %-5d %s\n", row.day,
                      row.session, Clock(row.gameSeconds).c_str(), Printf("%d-%d", row.world, row.chapter).c_str(),
                      Amount(row.coins).c_str(), Amount(row.gems).c_str(), Amount(row.rubies).c_str(),
                      Amount(row.dice).c_str(), Joined(keys, '/').c_str(), Joined(row.upgradeLevels, '/').c_str(),
                      Joined(cards, '/').c_str(), row.rank, Joined(row.dungeonLevels, '/').c_str(),
                      row.achievementsClaimed, row.questsClaimed, Amount(row.attackEstimate).c_str());
        out += "     equipped: " + (row.equipped.empty() ? std::string("none") : row.equipped) + "\n";
        out += "     abilities: " + Abilities(row) + "\n";
    }
    if (!rows.empty()) {
        // The levels in the table are joined by slashes without names, so this closing line tells
        // which position is which upgrade.
        out += "upgrade levels in the order:";
        for (const std::string& name : UpgradeNames()) out += " " + name;
        out += "\n";
    }
    return out;
}

std::string BalanceReport::Comparison(const std::vector<SessionRow>& first, const std::vector<SessionRow>& second,
                                      const std::string& firstName, const std::string& secondName) {
    std::string out = "comparison: A = " + firstName + ", B = " + secondName + "\n";
    out += Printf("%-4s %-4s %-7s %-7s %-7s %-9s %-9s %-9s %-9s %-9s %s\n", "day", "ses", "stage A", "stage B", "delta",
                  "coins A", "coins B", "gems A", "gems B", "attack A", "attack B");
    // Sessions are paired by their position in the two lists, not by day, and the loop runs to the
    // end of the longer run.
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        // Stands in for a session one run lacks: its stage reads 0-0 and its chapter total counts
        // as 0, so a run A at 40 against a missing B shows a delta of -40.
        const SessionRow none;
        const SessionRow& a = i < first.size() ? first[i] : none;
        const SessionRow& b = i < second.size() ? second[i] : none;
        // Day and session come from the run that has this row, so they stay right after the first
        // run has ended.
        const SessionRow& at = i < first.size() ? a : b;
        // The delta is B minus A with its sign always printed: totals of 12 and 15 give +3.
        out += Printf("%-4d %-4d %-7s %-7s %-+7d %-9s %-9s %-9s %-9s %-9s %s\n", at.day, at.session,
                      Printf("%d-%d", a.world, a.chapter).c_str(), Printf("%d-%d", b.world, b.chapter).c_str(),
                      b.chapterTotal - a.chapterTotal, Amount(a.coins).c_str(), Amount(b.coins).c_str(),
                      Amount(a.gems).c_str(), Amount(b.gems).c_str(), Amount(a.attackEstimate).c_str(),
                      Amount(b.attackEstimate).c_str());
    }
    return out;
}

}  // namespace rw
