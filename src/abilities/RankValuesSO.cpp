/*
 * Loads the rank table from a data file and tells how many ranks it can support. Load is strict
 * about the array lengths, while RankCount also handles the uneven tables that a later remote
 * update may put in place.
 */
#include "abilities/RankValuesSO.h"

#include <algorithm>

#include "core/DataFile.h"

namespace rw {

int32_t RankValuesSO::RankCount() const {
    // Clearing rank i + 1 needs its chapter figure at i and its percentages at i + 1.
    const size_t percentages = std::min(rankATKValues.size(), rankHPValues.size());
    // The zero check keeps an empty table from wrapping the unsigned subtraction. Eleven
    // percentages with ten chapter figures give 10 ranks; with only six chapter figures they give
    // 6.
    const size_t ranks = std::min(percentages == 0 ? 0 : percentages - 1, bossHealthFromChapter.size());
    return static_cast<int32_t>(ranks);
}

std::optional<RankValuesSO> RankValuesSO::Load(const std::filesystem::path& file) {
    std::optional<DataFile> data = DataFile::Load(file);
    if (!data) return std::nullopt;
    RankValuesSO ranks;
    bool ok = data->Read("rankATKValues", ranks.rankATKValues);
    // The read stands left of &&, so each field is tried even after an earlier one failed.
    ok = data->Read("rankHPValues", ranks.rankHPValues) && ok;
    ok = data->Read("bossHealthFromChapter", ranks.bossHealthFromChapter) && ok;
    if (ok && (ranks.rankATKValues.size() < 2 || ranks.rankHPValues.size() != ranks.rankATKValues.size()))
        ok = data->Fail("rankHPValues", "must hold as many entries as rankATKValues, at least 2");
    if (ok && ranks.bossHealthFromChapter.size() + 1 != ranks.rankATKValues.size())
        ok = data->Fail("bossHealthFromChapter", "must hold one entry less than rankATKValues");
    if (ok && std::any_of(ranks.bossHealthFromChapter.begin(), ranks.bossHealthFromChapter.end(),
                          [](int32_t chapter) { return chapter < 1; }))
        ok = data->Fail("bossHealthFromChapter", "must hold chapter figures of at least 1");
    if (!ok) return std::nullopt;
    // The defaults are copied only from a table that passed every check, and stay behind when the
    // live arrays are replaced.
    ranks.default_rankATKValues = ranks.rankATKValues;
    ranks.default_rankHPValues = ranks.rankHPValues;
    ranks.default_bossHealthFromChapter = ranks.bossHealthFromChapter;
    return ranks;
}

}  // namespace rw
