/*
 * Expands a world's enemy counts into a shuffled list of pools, one entry per enemy, and looks
 * pools up in it by enemy number. The counts must be in place before GenerateSpawnArray, which has
 * to run again before a new world or new counts show in PoolForEnemy.
 */
#include "combat/EnemySpawnData.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "combat/ObjectPooler.h"
#include "core/DataFile.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace rw {

void EnemySpawnData::GenerateSpawnArray(int32_t world) {
    enemySpawnArray.clear();
    if (spawnAmountsPerWorld.empty()) return;
    const size_t last = spawnAmountsPerWorld.size() - 1;
    // With three rows, world 5 gives min(4, 2) = 2; world 0 or below lands on row 0.
    const size_t row = std::min(static_cast<size_t>(std::max(world - 1, 0)), last);
    const std::vector<int32_t>& amounts = spawnAmountsPerWorld[row].spawnAmounts;
    for (size_t i = 0; i < std::min(enemyTypes.size(), amounts.size()); ++i) {
        enemySpawnArray.insert(enemySpawnArray.end(), static_cast<size_t>(std::max(amounts[i], 0)), enemyTypes[i]);
    }
    const auto size = static_cast<int32_t>(enemySpawnArray.size());
    // Each place swaps with one drawn from itself onwards, so places already settled stay put.
    for (int32_t p = 0; p < size; ++p) {
        std::swap(enemySpawnArray[p], enemySpawnArray[platform::Random::Global().Range(p, size)]);
    }
    std::string line = "Shuffled Enemy Spawn Array: ";
    for (const ObjectPooler* pool : enemySpawnArray) line += pool->gameObject()->name + ", ";
    platform::Log::Info(line);
}

ObjectPooler* EnemySpawnData::PoolForEnemy(int32_t n) const {
    if (enemySpawnArray.empty()) return nullptr;
    // n counts from 1 but indexes directly: a wave of five takes entries 1, 2, 3, 4 and then 0, so
    // each entry serves once.
    return n >= 0 && static_cast<size_t>(n) < enemySpawnArray.size() ? enemySpawnArray[n] : enemySpawnArray[0];
}

bool EnemySpawnData::Read(DataFile& data) {
    std::vector<std::vector<int32_t>> rows;
    if (!data.Read("spawnAmountsPerWorld", rows)) return false;
    const auto fail = [&](size_t row, const std::string& fault) {
        return data.Fail("spawnAmountsPerWorld[" + std::to_string(row) + "]", fault);
    };
    if (rows.empty()) return data.Fail("spawnAmountsPerWorld", "must hold at least one world");
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != rows[0].size()) return fail(r, "must have as many counts as the first row");
        if (std::any_of(rows[r].begin(), rows[r].end(), [](int32_t n) { return n < 0; })) {
            return fail(r, "must not hold a negative count");
        }
        // Summed in 64 bits so that large counts cannot overflow to a false zero.
        if (std::accumulate(rows[r].begin(), rows[r].end(), int64_t{0}) == 0) return fail(r, "must hold an enemy");
    }
    // The old table goes only once every row has passed.
    spawnAmountsPerWorld.clear();
    for (std::vector<int32_t>& row : rows) spawnAmountsPerWorld.push_back({std::move(row)});
    return true;
}

}  // namespace rw
