#pragma once
#include <vector>

#include "combat/EnemyCatalogue.h"
#include "combat/ObjectPooler.h"
#include "platform/Color.h"
#include "scenes/ProjectileView.h"

namespace rw::platform {
class GameObject;
class Scene;
class ShapeRenderer;
class Transform;
}  // namespace rw::platform

namespace rw {

class CirclePositionFunction;
struct TowerSettings;

// The battle's world as the player sees it: the arena, the tower's models, and the dressed prefabs of
// enemies, projectiles and effects. Layout is in world units; +z is up the screen.
class BattleWorld {
public:
    // What the tower's view animates.
    struct TowerModel {
        std::vector<platform::GameObject*> levels;  // one model per tower level
        std::vector<platform::ShapeRenderer*> stones;
        platform::Transform* barrel = nullptr;
        platform::ShapeRenderer* muzzleFlash = nullptr;
        platform::Transform* muzzle = nullptr;  // where shots leave the barrel
    };

    // The arena's parts that take each world's colours.
    struct Arena {
        std::vector<platform::ShapeRenderer*> floor;
        std::vector<platform::ShapeRenderer*> rings;
    };

    static constexpr float kArenaRadius = 24;

    // The floor sits on the camera's background, which is the ground beyond it.
    static Arena BuildArena(platform::Scene& scene, const CirclePositionFunction& arc);
    // Walls tagged "WorldEdge" around the arena, where stray shots end.
    static void BuildWorldEdge(platform::Scene& scene, const TowerSettings& tower);
    // The tower's model for each level (radius `radii[level]`) under `tower`, and the turning head with the
    // barrel under `character`.
    static TowerModel BuildTowerModels(platform::Scene& scene, platform::GameObject* tower,
                                       platform::GameObject* character, const std::vector<float>& radii,
                                       float muzzleHeight);
    // The ring that shows the tower's reach: radius 0.5, scaled to the range by the range display.
    static platform::ShapeRenderer* BuildRangeRing(platform::Scene& scene);

    // The catalogue's enemy with its look, shadow and over-head bar; bosses get their crown and aura.
    static Prefab DressEnemy(Prefab bare, const EnemyKind& kind, bool boss);
    static Prefab DressProjectile(Prefab bare, const ProjectileView::Palette& normal,
                                  const ProjectileView::Palette& critical, ObjectPooler* hitEffects);
    static Prefab Burst(const char* name, platform::Color color, float startRadius, float endRadius, float duration);
};

}  // namespace rw
