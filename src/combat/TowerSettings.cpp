/*
 * Loads the tower's scene values from a JSON file and turns projectile settings into spawnable
 * prefabs. Load starts from the defaults in TowerSettings, lets each section overwrite them
 * through range-checked reads, and returns the result only if nothing failed. Reading goes on
 * after a fault, so one run can report several. The layers have to be read before the projectiles,
 * whose collision masks are built from them. ProjectilePrefab later copies one projectile's
 * settings into a factory that creates inactive objects.
 */
#include "combat/TowerSettings.h"

#include <string>

#include "combat/HexColor.h"
#include "combat/MainProjectile.h"
#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

namespace rw {
namespace {
// Levels 0 to 5, hence the exact length required of "stoppingDistances".
constexpr size_t kTowerLevels = 6;

// `color` changes only when the text parses. If Read yields no text or the text is malformed, the
// earlier value stays, and the malformed case is also reported.
void ReadColor(DataFile& data, std::string_view key, platform::Color& color) {
    std::string text;
    if (!data.Read(key, text)) return;
    const std::optional<platform::Color> parsed = HexColor::Parse(text);
    if (parsed) {
        color = *parsed;
    } else {
        data.Fail(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

// The upper limit is 31 because a layer is used as a bit position in the 32-bit collision mask.
void ReadLayer(DataFile& data, std::string_view key, int32_t& layer) {
    if (data.ReadAtLeast(key, layer, 0) && layer > 31) data.Fail(key, "must be a layer from 0 to 31");
}

// The mask of the layers named under "hits".
void ReadMask(DataFile& data, const TowerSettings& tower, ProjectileSettings& projectile) {
    std::vector<std::string> hits;
    if (!data.Read("hits", hits)) return;
    // Cleared only once a list was read, so the names replace the earlier mask instead of adding
    // to it. An empty list therefore leaves a mask of 0. With the default layers, "Enemy" and
    // "WorldEdge" set bits 8 and 10.
    projectile.collisionMask = 0;
    for (const std::string& name : hits) {
        // Names map to the layer numbers read from this same file, so renumbering a layer there
        // moves its mask bit too. The -1 stands for an unknown name, which is reported without
        // ending the loop, so further bad names are reported as well.
        const int32_t layer = name == "Enemy"       ? tower.enemyLayer
                              : name == "Player"    ? tower.playerLayer
                              : name == "WorldEdge" ? tower.worldEdgeLayer
                                                    : -1;
        if (layer < 0) {
            data.Fail("hits", "names the unknown layer \"" + name + "\" (Enemy, Player or WorldEdge)");
        } else {
            projectile.collisionMask |= platform::Physics::LayerBit(layer);
        }
    }
}

void ReadProjectile(DataFile& data, const TowerSettings& tower, ProjectileSettings& projectile) {
    data.ReadAbove("moveSpeed", projectile.moveSpeed, 0.0f);
    data.Read("useRaycast", projectile.useRaycast);
    data.Read("useSpherecast", projectile.useSpherecast);
    data.ReadAbove("sphereCastRadius", projectile.sphereCastRadius, 0.0f);
    data.ReadAtLeast("raycastLengthModifier", projectile.raycastLengthModifier, 0.0f);
    data.ReadAbove("colliderRadius", projectile.colliderRadius, 0.0f);
    data.Read("spawnHitEffect", projectile.spawnHitEffect);
    data.Read("shakeCamera", projectile.shakeCamera);
    data.Read("targetPlayer", projectile.targetPlayer);
    data.Read("waitForEnemy", projectile.waitForEnemy);
    ReadMask(data, tower, projectile);
}

// Runs `read` on the object under `key`. The result is false when there is no such object or when
// any check inside it failed; the caller has to combine it with the results of the other sections.
bool ReadSection(DataFile& document, std::string_view key, const std::function<void(DataFile&)>& read) {
    std::optional<DataFile> section = document.Object(key);
    if (!section) return false;
    read(*section);
    return section->ok();
}
}  // namespace

std::optional<TowerSettings> TowerSettings::Load(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> raw = platform::Json::LoadFile(file);
    if (!raw) return std::nullopt;
    std::optional<DataFile> document = DataFile::FromJson(*raw, file.string());
    if (!document) return std::nullopt;
    TowerSettings s;
    // Must stay the first section: ReadMask looks up enemyLayer, playerLayer and worldEdgeLayer
    // while the projectile sections are read, and would otherwise use the defaults.
    bool ok = ReadSection(*document, "layers", [&](DataFile& d) {
        ReadLayer(d, "Enemy", s.enemyLayer);
        ReadLayer(d, "Player", s.playerLayer);
        ReadLayer(d, "WorldEdge", s.worldEdgeLayer);
        ReadLayer(d, "Projectile", s.projectileLayer);
    });
    // The call stands to the left of `&& ok` on purpose. With the operands swapped,
    // short-circuiting would skip this section after an earlier failure and its faults would go
    // unreported.
    ok = ReadSection(
             *document, "turret",
             [&](DataFile& d) {
                 d.ReadAbove("lookAtSpeed", s.lookAtSpeed, 0.0f);
                 if (d.Read("stoppingDistances", s.stoppingDistances) && s.stoppingDistances.size() != kTowerLevels) {
                     d.Fail("stoppingDistances", "must hold one radius per tower level 0 .. 5");
                 }
                 for (float radius : s.stoppingDistances) {
                     // Written as a negated comparison so that a NaN is refused along with
                     // negative numbers; `radius < 0` would let it through.
                     if (!(radius >= 0)) d.Fail("stoppingDistances", "must not be negative");
                 }
                 d.ReadAbove("worldEdgeRadius", s.worldEdgeRadius, 0.0f);
             }) &&
         ok;
    ok = ReadSection(*document, "towerProjectile", [&](DataFile& d) { ReadProjectile(d, s, s.towerProjectile); }) && ok;
    ok = ReadSection(*document, "enemyProjectile", [&](DataFile& d) { ReadProjectile(d, s, s.enemyProjectile); }) && ok;
    ok = ReadSection(*document, "effects",
                     [&](DataFile& d) {
                         d.ReadAbove("indicationDuration", s.indicationDuration, 0.0f);
                         ReadColor(d, "damageEmissionColor", s.damageEmissionColor);
                         d.ReadAtLeast("shakeStrong", s.shakeStrong, 0.0f);
                         d.ReadAtLeast("shakeLight", s.shakeLight, 0.0f);
                         d.ReadAbove("shakeDuration", s.shakeDuration, 0.0f);
                         d.ReadAtLeast("attackRangeOpacity", s.attackRangeOpacity, 0.0f);
                         if (s.attackRangeOpacity > 1) d.Fail("attackRangeOpacity", "must be at most 1");
                         d.ReadAbove("numberLifetime", s.numberLifetime, 0.0f);
                         d.ReadAtLeast("numberRiseSpeed", s.numberRiseSpeed, 0.0f);
                         d.ReadAbove("numberSize", s.numberSize, 0.0f);
                         ReadColor(d, "numberColor", s.numberColor);
                         ReadColor(d, "criticalNumberColor", s.criticalNumberColor);
                     }) &&
         ok;
    // Taken from the raw JSON because Curve::FromJson works on a JSON value and not on a DataFile.
    const auto curve = raw->find("cameraSizeCurve");
    std::optional<platform::Curve> parsed;
    if (curve != raw->end()) parsed = platform::Curve::FromJson(*curve, file.string() + " cameraSizeCurve");
    // A missing key, a curve that does not parse and a curve without keys all end in the same
    // failure, so a loaded TowerSettings has at least one camera key.
    if (parsed && !parsed->Keys().empty()) {
        s.cameraSizeCurve = std::move(*parsed);
    } else {
        document->Fail("cameraSizeCurve", "must be a curve with keys");
    }
    // Both tests are needed: `ok` gathers the four kinds of section result, while the curve's
    // failure is recorded on the document itself.
    if (!ok || !document->ok()) return std::nullopt;
    return s;
}

// The factory captures its own copies of the name, the settings and the layer, and not `this`, so
// it can still run after the TowerSettings object or the caller's string is gone. Later changes to
// the settings do not reach a prefab already made.
Prefab TowerSettings::ProjectilePrefab(const char* name, const ProjectileSettings& projectile) const {
    const int32_t layer = projectileLayer;
    return Prefab{name, [name = std::string(name), projectile, layer](platform::Scene& scene) {
                      platform::GameObject* object = scene.CreateGameObject(name);
                      // Deactivated before any component is added, so the collider and the
                      // projectile are fully set up before someone activates the object.
                      object->SetActive(false);
                      object->layer = layer;
                      auto* collider = object->AddComponent<platform::SphereCollider>();
                      collider->SetRadius(projectile.colliderRadius);
                      collider->isTrigger = true;
                      auto* shot = object->AddComponent<MainProjectile>();
                      // A new field in ProjectileSettings has to be copied here by hand to reach
                      // the shot; colliderRadius goes to the collider instead.
                      shot->moveSpeed = projectile.moveSpeed;
                      shot->useRaycast = projectile.useRaycast;
                      shot->useSpherecast = projectile.useSpherecast;
                      shot->sphereCastRadius = projectile.sphereCastRadius;
                      shot->raycastLengthModifier = projectile.raycastLengthModifier;
                      shot->spawnHitEffect = projectile.spawnHitEffect;
                      shot->shakeCamera = projectile.shakeCamera;
                      shot->targetPlayer = projectile.targetPlayer;
                      shot->waitForEnemy = projectile.waitForEnemy;
                      shot->collisionMask = projectile.collisionMask;
                      return object;
                  }};
}

}  // namespace rw
