/*
 * Draws the battle's world from flat shapes: each builder makes a game object, hangs shape
 * renderers on it and sets their colour and drawing order. The arena, the walls, the tower and the
 * range ring are built at once in the scene, and pointers to the parts that others recolour or
 * animate are handed back. Enemies, projectiles and bursts become prefabs instead, whose build
 * functions run later and so carry copies of their settings. A dressing prefab runs the bare
 * prefab first, because the look is attached to objects and components which that one creates.
 */
#include "scenes/BattleWorld.h"

#include <cmath>
#include <string>

#include "combat/CirclePositionFunction.h"
#include "combat/EnemyAnimations.h"
#include "combat/EnemyHealth.h"
#include "combat/EnemyHealthContainer.h"
#include "combat/MainProjectile.h"
#include "combat/TowerSettings.h"
#include "platform/BoxCollider.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "scenes/BurstEffect.h"
#include "scenes/EnemyHealthBarView.h"
#include "scenes/EnemyView.h"
#include "scenes/Shapes.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::ShapeRenderer;
using platform::Vector2;
using platform::Vector3;
using Kind = ShapeRenderer::Kind;

// Drawing order of the world, bottom first.
enum Layer : int32_t {
    // The gaps leave room for the offsets added further down. The tower goes up to kTowerLayer + 8
    // = 48, still under the shots at 50, and the gate's braziers at 6 stay under the range disc at
    // 7. A larger offset would reach into the next band.
    kFloorLayer = 1,
    kFloorLinesLayer = 2,
    kPlazaLayer = 3,
    kArenaLinesLayer = 4,
    kGateLayer = 5,
    kRangeLayer = 7,
    kShadowLayer = 10,
    kAuraLayer = 12,
    kEnemyLayer = 20,
    kBarLayer = 30,
    kTowerLayer = 40,
    kShotLayer = 50,
    kBurstLayer = 56,
};

constexpr Color kFloor = Color::FromHex(0x223a30);
constexpr Color kPlaza = Color(1, 1, 1, 0.05f);  // lightens whatever floor a world has
constexpr Color kEdge = Color::FromHex(0x4d8a66);
constexpr Color kFloorLine = Color(1, 1, 1, 0.1f);
constexpr Color kGate = Color::FromHex(0xff5a4a);
constexpr Color kRock = Color::FromHex(0x3b4a44);
constexpr Color kBush = Color::FromHex(0x2f5d3f);
constexpr Color kStone = Color::FromHex(0x8792a2);
constexpr Color kStoneDark = Color::FromHex(0x4a515c);
constexpr Color kStoneLight = Color::FromHex(0xb3bcc8);
constexpr Color kSteel = Color::FromHex(0x394150);
constexpr Color kCore = Color::FromHex(0x5cc8ff);
constexpr Color kGold = Color::FromHex(0xf2b233);
constexpr Color kEye = Color::FromHex(0xfdfdf5);
constexpr Color kPupil = Color::FromHex(0x111111);
constexpr Color kRange = Color::FromHex(0x5fb8c9);

// Adds a renderer to an object that already exists, so one object can carry several, as health
// bars and enemy bodies do. They then share its transform, and sortingOrder settles which covers
// which.
ShapeRenderer* AddShape(GameObject* object, Kind kind, Color color, int32_t order) {
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->kind = kind;
    shape->color = color;
    shape->sortingOrder = order;
    return shape;
}

// Gives the shape an object of its own, placed relative to the parent. Use it where a part needs
// its own position; AddShape is enough where it can sit at its owner's origin.
ShapeRenderer* Shape(Scene& scene, const std::string& name, GameObject* parent, Kind kind, Color color, int32_t order,
                     Vector3 at = {}) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->transform().SetLocalPosition(at);
    return AddShape(object, kind, color, order);
}

ShapeRenderer* Disc(Scene& scene, const std::string& name, GameObject* parent, float radius, Color color, int32_t order,
                    Vector3 at = {}) {
    ShapeRenderer* disc = Shape(scene, name, parent, Kind::Circle, color, order, at);
    disc->radius = radius;
    return disc;
}

ShapeRenderer* Ring(Scene& scene, const std::string& name, GameObject* parent, float radius, float thickness,
                    Color color, int32_t order) {
    ShapeRenderer* ring = Shape(scene, name, parent, Kind::Ring, color, order);
    ring->radius = radius;
    ring->thickness = thickness;
    return ring;
}

// The points are relative to the new object's origin, which is the parent's origin until the
// caller moves it. With filled false the caller sets the line's thickness.
ShapeRenderer* Outline(Scene& scene, const std::string& name, GameObject* parent, std::vector<Vector2> points,
                       Color color, int32_t order, bool filled) {
    ShapeRenderer* shape = Shape(scene, name, parent, Kind::Polygon, color, order);
    shape->points = std::move(points);
    shape->filled = filled;
    return shape;
}

// Angles start at +z and grow towards +x, unlike the usual mathematical circle: 0 degrees gives
// (0, 0, radius) and 90 degrees gives (radius, 0, 0). Everything placed around the arena here
// relies on this.
Vector3 OnCircle(float degrees, float radius) {
    const float a = degrees * platform::Quaternion::kDegToRad;
    return {radius * std::sin(a), 0, radius * std::cos(a)};
}

BattleWorld::Arena BuildFloor(Scene& scene, GameObject* root) {
    BattleWorld::Arena arena;
    // The floor disc and, below, the edge ring are handed back for recolouring. The spokes, the
    // plaza and the inner rings are translucent white, so they suit whatever floor colour comes
    // later.
    arena.floor.push_back(Disc(scene, "Floor", root, BattleWorld::kArenaRadius, kFloor, kFloorLayer));
    // Spokes across the whole floor; the plaza covers their middle.
    constexpr int32_t kSpokes = 8;
    for (int32_t i = 0; i < kSpokes; ++i) {
        // Each spoke is a full diameter, so eight of them over half a turn make sixteen arms, 22.5
        // degrees apart. The added half step puts them at 11.25, 33.75 and so on up to 168.75
        // degrees, off both axes.
        const Vector3 end =
            OnCircle(180.f * (static_cast<float>(i) + 0.5f) / kSpokes, BattleWorld::kArenaRadius - 0.6f);
        ShapeRenderer* spoke = Shape(scene, "Spoke", root, Kind::Line, kFloorLine, kFloorLinesLayer);
        // Shape points are flat, so the world's x and z become x and y. The far end is the near
        // end mirrored through the centre.
        spoke->points = {{end.x, end.z}, {-end.x, -end.z}};
        spoke->thickness = 0.12f;
    }
    Disc(scene, "Plaza", root, 9, kPlaza, kPlazaLayer);
    arena.rings.push_back(Ring(scene, "Edge", root, BattleWorld::kArenaRadius, 0.5f, kEdge, kArenaLinesLayer));
    Ring(scene, "Middle Ring", root, 16.5f, 0.14f, kFloorLine, kArenaLinesLayer);
    Ring(scene, "Plaza Ring", root, 9, 0.22f, kFloorLine.WithAlpha(0.3f), kArenaLinesLayer);
    return arena;
}

// A fixed scatter, the same on every start, of rocks and bushes beyond the arena's edge.
void BuildScenery(Scene& scene, GameObject* root) {
    constexpr int32_t kPieces = 14;
    for (int32_t i = 0; i < kPieces; ++i) {
        // Steps of 77.3 degrees run round the circle more than once without landing on the same
        // spot: piece 5 is at 386.5, which is 26.5 degrees.
        const float degrees = static_cast<float>(i) * 77.3f;
        // From 1.8 to just under 9.8 units beyond the arena's radius. Piece 3 gets fmod(11.1, 8) =
        // 3.1 and so stands at 24 + 1.8 + 3.1 = 28.9.
        const float radius = BattleWorld::kArenaRadius + 1.8f + std::fmod(static_cast<float>(i) * 3.7f, 8.0f);
        const float size = 0.8f + std::fmod(static_cast<float>(i) * 0.37f, 1.1f);
        const Vector3 at = OnCircle(degrees, radius);
        // Pieces 0, 3, 6, 9 and 12 are bushes and the other nine are rocks. In the rock branch i %
        // 3 is 1 or 2, which gives six or seven corners.
        if (i % 3 == 0) {
            Disc(scene, "Bush", root, size, kBush, kFloorLayer, at);
        } else {
            ShapeRenderer* rock =
                Outline(scene, "Rock", root, Shapes::Regular(5 + i % 3, size, degrees), kRock, kFloorLayer, true);
            rock->transform().SetLocalPosition(at);
        }
    }
}

// The glowing gate on the arc where enemies come in, with a brazier at each end.
void BuildGate(Scene& scene, GameObject* root, const CirclePositionFunction& arc) {
    // The lines and the braziers share this radius of 23.8 and the arc's two angles, so the
    // braziers stand at the ends of the gate.
    const float radius = BattleWorld::kArenaRadius - 0.2f;
    ShapeRenderer* glow = Shape(scene, "Gate Glow", root, Kind::Line, kGate.WithAlpha(0.2f), kGateLayer);
    glow->points = Shapes::Arc(radius, arc.minAngle, arc.maxAngle, 48);
    glow->thickness = 1.8f;
    ShapeRenderer* line = Shape(scene, "Gate", root, Kind::Line, kGate.WithAlpha(0.85f), kGateLayer);
    // The same curve drawn twice: wide and faint for the glow, narrow and strong for the gate
    // itself. The glow's points must be filled in before this copy.
    line->points = glow->points;
    line->thickness = 0.28f;
    for (float degrees : {arc.minAngle, arc.maxAngle}) {
        const Vector3 at = OnCircle(degrees, radius);
        Disc(scene, "Brazier Glow", root, 1.6f, kGate.WithAlpha(0.25f), kGateLayer, at);
        Disc(scene, "Brazier", root, 0.9f, kStoneDark, kGateLayer + 1, at);
        Disc(scene, "Brazier Fire", root, 0.5f, kGold, kGateLayer + 1, at);
    }
}

// Builds one complete model under its own root and adds three stones to the list that all levels
// share, so level n's stones are at 3n to 3n + 2. No level is switched off here; showing the right
// one is left to whoever holds the model.
GameObject* BuildTowerLevel(Scene& scene, GameObject* parent, int32_t level, float radius,
                            BattleWorld::TowerModel& model) {
    GameObject* root = scene.CreateGameObject("Tower Level " + std::to_string(level), parent);
    Disc(scene, "Shadow", root, radius + 0.6f, Color(0, 0, 0, 0.35f), kTowerLayer, {0.25f, 0, -0.35f})->isShadow = true;
    // Base and rim use the same points, so the dark outline follows the stone's edge. 22.5 is half
    // of the 45 degrees between neighbouring corners.
    const std::vector<Vector2> octagon = Shapes::Regular(8, radius, 22.5f);
    model.stones.push_back(Outline(scene, "Base", root, octagon, kStone, kTowerLayer + 1, true));
    ShapeRenderer* rim = Outline(scene, "Rim", root, octagon, kStoneDark, kTowerLayer + 2, false);
    rim->thickness = 0.2f;
    // The battlements: a zigzag wall just inside the rim, with more teeth on the bigger towers.
    ShapeRenderer* wall =
        Outline(scene, "Battlements", root, Shapes::Star(8 + 2 * level, radius * 0.9f, radius * 0.74f), kStoneLight,
                kTowerLayer + 2, false);
    wall->thickness = 0.3f;
    model.stones.push_back(wall);
    // Fits inside the battlements: for a radius of 2.5 the disc ends at 1.6, while the wall's
    // inner corners are at 1.85.
    model.stones.push_back(Disc(scene, "Floor", root, radius * 0.64f, kStoneDark, kTowerLayer + 2));
    // Levels count from 0, so the band first appears on the fourth model.
    if (level >= 3) Ring(scene, "Gold Band", root, radius * 0.7f, 0.16f, kGold, kTowerLayer + 3);
    return root;
}

// The turning head on top of every level: the barrel, its flash and the glowing core.
void BuildTurretHead(Scene& scene, GameObject* character, float radius, float muzzleHeight,
                     BattleWorld::TowerModel& model) {
    // Tube, band and flash are children of this object and move with it. The muzzle below hangs on
    // the character instead, so moving the barrel does not shift the point where shots start.
    GameObject* barrel = scene.CreateGameObject("Barrel", character);
    // A length of 1.2 radii centred at 0.6 makes the tube start at the tower's centre. For a
    // radius of 2.5 it ends at 3, with the band at 2.75 and the flash beyond the tip at 3.375.
    ShapeRenderer* tube = Shape(scene, "Tube", barrel, Kind::Rectangle, kSteel, kTowerLayer + 5, {0, 0, radius * 0.6f});
    tube->size = {0.7f, radius * 1.2f};
    ShapeRenderer* band = Shape(scene, "Band", barrel, Kind::Rectangle, kGold, kTowerLayer + 6, {0, 0, radius * 1.1f});
    band->size = {0.85f, 0.22f};
    // Fully transparent until the tower's view raises its alpha.
    model.muzzleFlash =
        Disc(scene, "Muzzle Flash", barrel, 0.6f, kGold.WithAlpha(0), kTowerLayer + 7, {0, 0, radius * 1.35f});
    model.barrel = &barrel->transform();
    // Shots start inside the tower: an enemy pressed against its edge must not hold the start of the ray.
    GameObject* muzzle = scene.CreateGameObject("Muzzle", character);
    muzzle->transform().SetLocalPosition({0, muzzleHeight, radius * 0.4f});
    model.muzzle = &muzzle->transform();
    Disc(scene, "Head", character, radius * 0.46f, kSteel, kTowerLayer + 6);
    Disc(scene, "Core Glow", character, radius * 0.4f, kCore.WithAlpha(0.35f), kTowerLayer + 7);
    Disc(scene, "Core", character, radius * 0.22f, kCore, kTowerLayer + 8);
}

// Back and fill on the bar's own object: pooled enemies keep their trees shallow and small.
void DressHealthBar(GameObject* bar, float width) {
    auto* view = bar->AddComponent<EnemyHealthBarView>();
    // The container has to be on the object already, which is why HealthBarPrefab adds it before
    // calling this.
    view->bar = bar->GetComponent<EnemyHealthContainer>();
    view->width = width;
    // Back and fill both start with zero alpha, so a fresh bar shows nothing until its view
    // colours it. The back is 0.16 wider than the bar, a margin of 0.08 at each end.
    view->back = AddShape(bar, Kind::Rectangle, Color(0.05f, 0.05f, 0.08f, 0), kBarLayer);
    view->back->size = {width + 0.16f, 0.34f};
    view->fill = AddShape(bar, Kind::Polygon, Color::clear(), kBarLayer + 1);
    // Four corners at the origin: the fill has its points but no area until they are moved.
    view->fill->points.assign(4, {});
}

Prefab HealthBarPrefab(float width) {
    // The width is captured by value, since the bar is built long after this call has returned.
    // Each build makes a separate bar, switched off.
    return Prefab{"EnemyHealthBar", [width](Scene& scene) {
                      GameObject* bar = scene.CreateGameObject("HealthBar");
                      bar->SetActive(false);
                      bar->AddComponent<EnemyHealthContainer>();
                      DressHealthBar(bar, width);
                      return bar;
                  }};
}

// One look for each skin, in the catalogue's order; a kind without skins gives an empty list.
std::vector<EnemyView::Look> LooksOf(const EnemyKind& kind) {
    std::vector<EnemyView::Look> looks;
    for (const EnemyLook& look : kind.skins) looks.push_back({look.color, Shapes::Body(look.shape, look.size)});
    return looks;
}

// Parts that are made once for all skins, such as shadow, eyes and bar, are sized for the largest
// one. Without skins the result is 0 and those parts shrink to nothing.
float LargestSize(const EnemyKind& kind) {
    float size = 0;
    for (const EnemyLook& look : kind.skins) size = std::max(size, look.size);
    return size;
}

// A round spot drawn from its owner's origin, so that it needs no object of its own.
ShapeRenderer* Spot(GameObject* owner, Vector2 centre, float radius, Color color, int32_t order) {
    ShapeRenderer* spot = AddShape(owner, Kind::Polygon, color, order);
    spot->points = Shapes::Regular(radius > 1 ? 28 : 12, radius);  // big spots need more corners to look round
    // The renderer uses its owner's transform, so the offset is worked into the points themselves.
    // The spot therefore moves and turns with the owner.
    for (Vector2& p : spot->points) p = p + centre;
    return spot;
}

// The spikes go on the look object and follow its movement; the aura, skull and crown belong to
// the root and do not. For a size of 4 the aura's radius is 3.4 and the spikes reach 2.72.
void DressBoss(Scene& scene, GameObject* root, GameObject* look, float size, EnemyView& view) {
    ShapeRenderer* aura = Spot(root, {}, size * 0.85f, kGate.WithAlpha(0.22f), kAuraLayer);
    ShapeRenderer* spikes = AddShape(look, Kind::Polygon, Color::FromHex(0x2a0f12), kEnemyLayer + 1);
    spikes->points = Shapes::Star(10, size * 0.68f, size * 0.5f);
    spikes->filled = false;
    spikes->thickness = 0.22f;
    ShapeRenderer* skull = Shape(scene, "Skull", root, Kind::Icon, Color::white(), kEnemyLayer + 3, {0, 0, -0.1f});
    skull->icon = "skull";
    skull->size = {size * 0.45f, size * 0.45f};
    ShapeRenderer* crown = Shape(scene, "Crown", root, Kind::Icon, kGold, kEnemyLayer + 3, {0, 0, size * 0.42f});
    crown->icon = "star";
    crown->size = {size * 0.3f, size * 0.3f};
    view.details.insert(view.details.end(), {aura, spikes, skull, crown});
}

void DressMinion(GameObject* look, float size, EnemyView& view) {
    for (float side : {-1.0f, 1.0f}) {
        // For a size of 2 the eyes are at x = -0.34 and 0.34, y = 0.32, with a radius of 0.22. The
        // pupil, of radius 0.1 and raised by 0.06, reaches 0.16 from the eye's centre and so stays
        // within the white.
        const Vector2 eye{side * size * 0.17f, size * 0.16f};
        view.details.push_back(Spot(look, eye, size * 0.11f, kEye, kEnemyLayer + 2));
        view.details.push_back(Spot(look, eye + Vector2(0, size * 0.03f), size * 0.05f, kPupil, kEnemyLayer + 3));
    }
}

// Expects the root of a bare enemy with a child named "Body". The boss flag changes the death
// time, the rim's thickness and the decoration; the rest is common to both.
void Dress(Scene& scene, GameObject* root, const EnemyKind& kind, bool boss) {
    const float size = LargestSize(kind);
    auto* view = root->AddComponent<EnemyView>();
    view->looks = LooksOf(kind);
    view->size = size;
    view->deathSeconds = boss ? EnemyAnimations::kBossDeathSeconds : EnemyAnimations::kDeathSeconds;
    view->details.push_back(Spot(root, {0.15f, -0.25f}, size * 0.55f, Color(0, 0, 0, 0.3f), kShadowLayer));
    // Marks the spot added on the line above, so no other detail may be inserted in between.
    view->details.back()->isShadow = true;
    GameObject* look = scene.CreateGameObject("Look", root->Find("Body"));
    // Body and rim start white and without points; the colours and outlines of the skins are in
    // view->looks.
    view->body = AddShape(look, Kind::Polygon, Color::white(), kEnemyLayer);
    view->rim = AddShape(look, Kind::Polygon, Color::white(), kEnemyLayer + 1);
    view->rim->filled = false;
    view->rim->thickness = boss ? 0.3f : 0.14f;
    if (boss) {
        DressBoss(scene, root, look, size, *view);
    } else {
        DressMinion(look, size, *view);
    }
    // An enemy without EnemyHealth gets no bar. The bar is handed over as a prefab and is not
    // built here.
    if (auto* health = root->GetComponent<EnemyHealth>()) health->barTemplate = HealthBarPrefab(size * 0.9f);
}
}  // namespace

// Gathers everything under one "Arena" object. The gate and the scenery are not in the result, so
// they keep the colours given here.
BattleWorld::Arena BattleWorld::BuildArena(Scene& scene, const CirclePositionFunction& arc) {
    GameObject* root = scene.CreateGameObject("Arena");
    Arena arena = BuildFloor(scene, root);
    BuildScenery(scene, root);
    BuildGate(scene, root, arc);
    return arena;
}

void BattleWorld::BuildWorldEdge(Scene& scene, const TowerSettings& tower) {
    constexpr int32_t kWalls = 12;
    GameObject* root = scene.CreateGameObject("World Edge");
    // The side of a regular twelve-sided ring around the radius is 2 * r * tan(15 degrees); the
    // extra 1 makes neighbours overlap at the corners, so no shot slips through a gap. A radius of
    // 30 gives about 16.1 + 1 = 17.1.
    const float width = 2 * tower.worldEdgeRadius * std::tan(3.14159265f / kWalls) + 1;
    for (int32_t i = 0; i < kWalls; ++i) {
        const float degrees = 360.f * static_cast<float>(i) / kWalls;
        GameObject* wall = scene.CreateGameObject("Wall", root);
        wall->tag = "WorldEdge";
        wall->layer = tower.worldEdgeLayer;
        wall->transform().SetLocalPosition(OnCircle(degrees, tower.worldEdgeRadius));
        wall->transform().SetLocalRotation(platform::Quaternion::Yaw(degrees));
        auto* box = wall->AddComponent<platform::BoxCollider>();
        box->SetSize({width, 40, 1});
    }
}

BattleWorld::TowerModel BattleWorld::BuildTowerModels(Scene& scene, GameObject* tower, GameObject* character,
                                                      const std::vector<float>& radii, float muzzleHeight) {
    TowerModel model;
    for (size_t level = 0; level < radii.size(); ++level) {
        model.levels.push_back(BuildTowerLevel(scene, tower, static_cast<int32_t>(level), radii[level], model));
    }
    // There is one head for all levels, sized from the first radius, so it does not grow with the
    // tower. With no radii there are no levels and the head is sized for 2.5.
    BuildTurretHead(scene, character, radii.empty() ? 2.5f : radii.front(), muzzleHeight, model);
    return model;
}

ShapeRenderer* BattleWorld::BuildRangeRing(Scene& scene) {
    GameObject* object = scene.CreateGameObject("Attack Range");
    // Radius 0.5 at scale 1, so that the range display's scale (the range) makes the radius the reach.
    Disc(scene, "Reach", object, 0.5f, kRange.WithAlpha(0.05f), kRangeLayer);
    // The ring is on the root and the disc on a child, so scaling the object of the returned ring
    // resizes both.
    ShapeRenderer* ring = AddShape(object, Kind::Ring, kRange.WithAlpha(0.3f), kRangeLayer + 1);
    ring->radius = 0.5f;
    ring->thickness = 0.006f;
    return ring;
}

// The bare prefab and the kind are copied into the build function, so the caller's own may go
// away. The name is kept.
Prefab BattleWorld::DressEnemy(Prefab bare, const EnemyKind& kind, bool boss) {
    return Prefab{bare.name, [bare, kind, boss](Scene& scene) {
                      // Must come first: Dress looks up the "Body" child and the health component
                      // that this creates.
                      GameObject* root = bare.build(scene);
                      Dress(scene, root, kind, boss);
                      return root;
                  }};
}

Prefab BattleWorld::DressProjectile(Prefab bare, const ProjectileView::Palette& normal,
                                    const ProjectileView::Palette& critical, ObjectPooler* hitEffects) {
    return Prefab{bare.name, [bare, normal, critical, hitEffects](Scene& scene) {
                      GameObject* root = bare.build(scene);
                      // The pooler is held as a plain pointer and has to outlive every build of
                      // this prefab.
                      if (auto* shot = root->GetComponent<MainProjectile>()) shot->hitEffectPooler = hitEffects;
                      auto* view = root->AddComponent<ProjectileView>();
                      view->normal = normal;
                      view->critical = critical;
                      // The trail has no points yet, and its palette colour is just the starting
                      // one; the view holds both palettes.
                      view->trail = Shape(scene, "Trail", root, Kind::Line, normal.trail, kShotLayer);
                      view->trail->thickness = 0.26f;
                      view->glow = Disc(scene, "Glow", root, 0.65f, normal.glow, kShotLayer + 1);
                      view->core = Disc(scene, "Core", root, 0.26f, normal.core, kShotLayer + 2);
                      view->trailLength = 3;
                      return root;
                  }};
}

Prefab BattleWorld::Burst(const char* name, Color color, float startRadius, float endRadius, float duration) {
    // The name is copied into a string, because the caller's characters may be gone by the time
    // the prefab is built.
    return Prefab{name, [name = std::string(name), color, startRadius, endRadius, duration](Scene& scene) {
                      GameObject* root = scene.CreateGameObject(name);
                      root->SetActive(false);
                      auto* burst = root->AddComponent<BurstEffect>();
                      // Flash and ring share the root and so its centre. Neither gets a radius
                      // here; the effect carries the start and end values.
                      burst->flash = AddShape(root, Kind::Circle, color.WithAlpha(0.45f), kBurstLayer);
                      burst->ring = AddShape(root, Kind::Ring, color, kBurstLayer + 1);
                      burst->ring->thickness = 0.22f;
                      burst->startRadius = startRadius;
                      burst->endRadius = endRadius;
                      burst->duration = duration;
                      return root;
                  }};
}

}  // namespace rw
