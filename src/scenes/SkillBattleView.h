#pragma once
#include <cstdint>
#include <vector>

#include "platform/Audio.h"

namespace rw::platform {
class GameObject;
class Localization;
class Scene;
class Transform;
}  // namespace rw::platform

namespace rw {

class CardBonusSource;
class CirclePositionFunction;
class PlayerData;
struct SkillSettings;
struct TowerSettings;

// What the skill bar and the companions are wired to.
struct SkillBattleLinks {
    platform::GameObject* screen = nullptr;  // the battle canvas' safe area
    platform::Localization* words = nullptr;
    PlayerData* playerData = nullptr;
    const CardBonusSource* cards = nullptr;
    const SkillSettings* settings = nullptr;
    int32_t skillSlots = 0;  // the catalogue's skill slots: one button each
    const TowerSettings* tower = nullptr;
    const CirclePositionFunction* spawnArc = nullptr;
    platform::Transform* companionSlots = nullptr;  // moves with the tower's level
    platform::Audio* audio = nullptr;
};

// The skill buttons under the battle view ("SkillButton0" …) with the auto-skill switch ("AutoSkillButton"),
// one skill object per button with its pools of bombs, homing shots and blasts, and the companions' turrets
// at their slot points beside the tower.
void BuildSkillsAndCompanions(platform::Scene& scene, const SkillBattleLinks& links);

}  // namespace rw
