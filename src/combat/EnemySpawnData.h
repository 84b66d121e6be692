#pragma once
#include <cstdint>
#include <vector>

namespace rw {

class DataFile;
class ObjectPooler;

struct WorldSpawnData {
    std::vector<int32_t> spawnAmounts;  // one count per enemy type, in the order of enemyTypes
};

// The enemy mix of normal waves: how many of each enemy type a wave of a world holds, in shuffled order.
class EnemySpawnData {
public:
    std::vector<ObjectPooler*> enemyTypes;
    std::vector<WorldSpawnData> spawnAmountsPerWorld;
    std::vector<ObjectPooler*> enemySpawnArray;

    // Worlds past the last row use the last row; counts of types the scene has no pool for are left out.
    void GenerateSpawnArray(int32_t world);
    // The pool of the n-th enemy of a wave (n from 1): entry n, or entry 0 past the end; null when empty.
    ObjectPooler* PoolForEnemy(int32_t n) const;

    // Reads "spawnAmountsPerWorld": at least one row, counts at least 0, every row the same length
    // and holding at least one enemy. False (nothing changes) when faulty.
    bool Read(DataFile& data);
};

}  // namespace rw
