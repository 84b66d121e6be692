#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace rw {

// How one kind of skill drops its volley: the per-skill scene values of bombs, mines and homing shots.
struct SkillDropSettings {
    float delayBetweenSpawns = 0.15f;
    float delay = 0.5f;  // a bomb's fuse; a mine's countdown once an enemy is near
    float yOffset = 0;
    float spawnRadius = 5;  // projectile skills keep theirs; the others drop within half the range
    float moveSpeed = 30;   // projectile skills only
};

// One point beside the tower where a companion stands, named by the slot id it serves.
struct CompanionSlotPoint {
    std::string SlotId;
    platform::Vector3 position;
};

// The skills' and companions' scene values (assets/data/skills.json).
struct SkillSettings {
    float activeDuration = 3;
    float activeDurationAdd = 1;
    SkillDropSettings bomb;
    SkillDropSettings mine;
    SkillDropSettings projectile;
    std::vector<CompanionSlotPoint> companionSlots;

    // On a fault logs an error naming the file and the key and returns nothing.
    static std::optional<SkillSettings> Load(const std::filesystem::path& file);
};

}  // namespace rw
