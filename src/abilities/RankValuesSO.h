#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "stats/RankBonusSource.h"

namespace rw {

// The rank table (assets/data/ranks.json): at rank level i the permanent attack and health percentages and
// the chapter figure of the challenge enemies. Index 0 is the state before any clear.
struct RankValuesSO : public RankBonusSource {
    std::vector<float> rankATKValues;
    std::vector<float> rankHPValues;
    std::vector<int32_t> bossHealthFromChapter;
    std::vector<float> default_rankATKValues;
    std::vector<float> default_rankHPValues;
    std::vector<int32_t> default_bossHealthFromChapter;

    // Levels past the end of a table read its last entry, so a short remote table never reads outside it.
    float RankATKPercent(int32_t rankChallengeLevel) const override { return At(rankATKValues, rankChallengeLevel); }
    float RankHPPercent(int32_t rankChallengeLevel) const override { return At(rankHPValues, rankChallengeLevel); }
    int32_t BossHealthFromChapter(int32_t rankChallengeLevel) const {
        return bossHealthFromChapter.empty() ? 1 : At(bossHealthFromChapter, rankChallengeLevel);
    }
    // The rank levels that can still be challenged: one below the end of every table's reach.
    int32_t RankCount() const;

    static std::optional<RankValuesSO> Load(const std::filesystem::path& file);

private:
    template <typename T>
    static T At(const std::vector<T>& table, int32_t level) {
        if (table.empty()) return T{};
        if (level < 0) return table.front();
        return static_cast<size_t>(level) < table.size() ? table[static_cast<size_t>(level)] : table.back();
    }
};

}  // namespace rw
