#pragma once
#include <cstdint>

namespace rw {

class ObjectPooler;

// A dungeon or rank-challenge run as the spawner sees it; the dungeon implements it.
class DungeonRun {
public:
    virtual ~DungeonRun() = default;

    virtual bool IsRankChallenge() const = 0;
    virtual ObjectPooler* EnemyPooler() const = 0;
    virtual int32_t EnemyCountPerWave() const = 0;
    virtual int32_t Waves() const = 0;
    virtual float TimeBetweenSpawns() const = 0;
    virtual int32_t Timer() const = 0;  // seconds allowed
    virtual bool EvenlySpawn() const = 0;
    virtual bool UseQuad() const = 0;
    // Inputs of the dungeon enemy formula (not used for the rank challenge).
    virtual int32_t Level() const = 0;
    virtual double EnemyBaseHealthValue() const = 0;
    virtual float EnemyBaseHealthFactor() const = 0;
    virtual float DamageFromHealthDivider() const = 0;
};

}  // namespace rw
