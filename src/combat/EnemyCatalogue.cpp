/*
 * Reads the enemy kinds and one boss from a JSON asset and turns a kind into a prefab that builds
 * the complete enemy object. Load checks the values through DataFile and carries on after a fault,
 * so that one run can log several, but returns nothing if a part failed. MakePrefab wraps Build,
 * which assembles an inactive root with its children and components and connects them to each
 * other and to the shared pools and data of the wiring.
 */
#include "combat/EnemyCatalogue.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "combat/Animator.h"
#include "combat/Enemy.h"
#include "combat/EnemyAnimations.h"
#include "combat/EnemyAttack.h"
#include "combat/EnemyHealth.h"
#include "combat/EnemyHealthContainer.h"
#include "combat/EnemySkins.h"
#include "combat/HexColor.h"
#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

namespace rw {
namespace {
using platform::GameObject;

// Shape names are compared exactly, so upper and lower case matter.
constexpr std::array<std::string_view, 6> kShapes{"Circle", "Triangle", "Square", "Diamond", "Pentagon", "Hexagon"};

// Searches the sound names by enum value, which relies on the values running from 0 to
// kSFXSoundCount - 1 without gaps.
std::optional<AudioManager::SFXSound> ParseSound(const std::string& name) {
    for (size_t i = 0; i < AudioManager::kSFXSoundCount; ++i) {
        const auto sound = static_cast<AudioManager::SFXSound>(i);
        if (AudioManager::SFXSoundName(sound) == name) return sound;
    }
    return std::nullopt;
}

// Zips three parallel arrays into one skin per index. If one of them cannot be read or the lengths
// differ, no skin is added; a bad single entry is logged and the loop goes on, so the later
// entries are checked too.
void ReadLooks(DataFile& data, EnemyKind& kind) {
    std::vector<std::string> colors;
    std::vector<std::string> shapes;
    std::vector<float> sizes;
    if (!data.Read("skinColors", colors) || !data.Read("skinShapes", shapes) || !data.Read("skinSizes", sizes)) return;
    if (colors.empty()) {
        data.Fail("skinColors", "must name at least one look");
        return;
    }
    // Equal lengths make shapes[i] and sizes[i] valid in the loop below; two colours with three
    // sizes are refused here.
    if (shapes.size() != colors.size() || sizes.size() != colors.size()) {
        data.Fail("skinShapes", "and skinSizes must have one entry per entry of skinColors");
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        const std::optional<platform::Color> color = HexColor::Parse(colors[i]);
        if (!color) data.Fail("skinColors" + index, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (std::find(kShapes.begin(), kShapes.end(), shapes[i]) == kShapes.end()) {
            data.Fail("skinShapes" + index, "has the unknown shape \"" + shapes[i] + "\"");
        }
        // The negated comparison also refuses a NaN, which would slip through a test for <= 0.
        if (!(sizes[i] > 0)) data.Fail("skinSizes" + index, "must be above 0");
        // White only lets the loop continue after a bad colour, since the logged fault makes Load
        // return nothing.
        kind.skins.push_back({color.value_or(platform::Color::white()), shapes[i], sizes[i]});
    }
}

// Shared by the ordinary kinds and the boss. Most read results are ignored here because faults
// collect in data, and the caller asks ok() once at the end.
void ReadKind(DataFile& data, EnemyKind& kind) {
    data.ReadAtLeast("iD", kind.iD, 1);
    data.ReadAbove("moveSpeed", kind.moveSpeed, 0.0f);
    data.ReadAtLeast("deathCoinReward", kind.deathCoinReward, 0);
    data.ReadAtLeast("stoppingDistance", kind.stoppingDistance, 0.0f);
    data.ReadAtLeast("attackRadius", kind.attackRadius, 0.0f);
    data.ReadAbove("attackDelay", kind.attackDelay, 0.0f);
    data.ReadAtLeast("attackAnimationDelay", kind.attackAnimationDelay, 0.0f);
    data.Read("projectile", kind.projectile);
    data.Read("moveAround", kind.moveAround);
    // The orbit keys are looked at only for kinds that orbit. Their radii must be above 0 because
    // Enemy::Orbit divides by a length made from them.
    if (kind.moveAround) {
        data.ReadAbove("circleSpeedFactor", kind.circleSpeedFactor, 0.0f);
        data.ReadAbove("ovalRadiusX", kind.ovalRadiusX, 0.0f);
        data.ReadAbove("ovalRadiusZ", kind.ovalRadiusZ, 0.0f);
    }
    data.ReadAbove("AnimationSpeed", kind.AnimationSpeed, 0.0f);
    data.ReadAbove("colliderRadius", kind.colliderRadius, 0.0f);
    data.ReadAtLeast("aimHeight", kind.aimHeight, 0.0f);
    data.Read("showHealthBar", kind.showHealthBar);
    std::string sound;
    if (data.Read("attackSound", sound)) {
        const auto parsed = ParseSound(sound);
        if (parsed) {
            kind.attackSound = *parsed;
        } else {
            data.Fail("attackSound", "has the unknown sound \"" + sound + "\"");
        }
    }
    ReadLooks(data, kind);
}

Prefab HealthBarPrefab() {
    return Prefab{"EnemyHealthBar", [](platform::Scene& scene) {
                      GameObject* bar = scene.CreateGameObject("HealthBar");
                      bar->AddComponent<EnemyHealthContainer>();
                      return bar;
                  }};
}

// The position is relative to the parent, so the child moves along with it.
GameObject* Child(platform::Scene& scene, const char* name, GameObject* parent, const platform::Vector3& at) {
    GameObject* child = scene.CreateGameObject(name, parent);
    child->transform().SetLocalPosition(at);
    return child;
}

GameObject* Build(platform::Scene& scene, const EnemyKind& kind, const EnemyWiring& wiring) {
    GameObject* root = scene.CreateGameObject("Enemy - " + kind.name);
    // The root is made inactive before components are added, so their Awake runs at the first
    // activation, when the fields below are already set.
    root->SetActive(false);
    root->tag = "Enemy";
    root->layer = wiring.layer;
    auto* collider = root->AddComponent<platform::SphereCollider>();
    collider->SetRadius(kind.colliderRadius);
    collider->isTrigger = true;
    root->AddComponent<platform::Rigidbody>();

    GameObject* body = Child(scene, "Body", root, {});
    auto* animator = body->AddComponent<Animator>();
    auto* skins = root->AddComponent<EnemySkins>();
    skins->playerData = wiring.playerData;
    // One child per look, in the order of kind.skins, so index i means the same look in both
    // lists.
    for (size_t i = 0; i < kind.skins.size(); ++i) {
        skins->skins.push_back(Child(scene, ("Skin " + std::to_string(i)).c_str(), body, {}));
    }
    GameObject* aim = Child(scene, "Aim", root, {0, kind.aimHeight, 0});
    // The bar sits half a unit beyond the collider's edge towards +z: a radius of 0.5 puts it at z
    // = 1, level with the aim point.
    GameObject* barPosition = Child(scene, "Bar", root, {0, kind.aimHeight, kind.colliderRadius + 0.5f});

    auto* enemy = root->AddComponent<Enemy>();
    enemy->iD = kind.iD;
    enemy->moveSpeed = kind.moveSpeed;
    enemy->deathCoinReward = kind.deathCoinReward;
    enemy->stoppingDistance = kind.stoppingDistance;
    enemy->moveAround = kind.moveAround;
    enemy->circleSpeedFactor = kind.circleSpeedFactor;
    enemy->ovalRadiusX = kind.ovalRadiusX;
    enemy->ovalRadiusZ = kind.ovalRadiusZ;
    enemy->AnimationSpeed = kind.AnimationSpeed;
    enemy->UseWalkAnimation = true;
    enemy->playerData = wiring.playerData;
    // With the animator given here, Enemy::Awake skips its search through the children.
    enemy->animator = animator;
    enemy->aimPosition = &aim->transform();

    auto* health = root->AddComponent<EnemyHealth>();
    health->playerData = wiring.playerData;
    health->damageNumber = wiring.damageNumber;
    health->criticalDamageNumber = wiring.criticalDamageNumber;
    // The aim point serves three ends: projectiles aim at it, damage numbers appear at it and the
    // enemy's own shots start from it.
    health->numberSpawnPosition = &aim->transform();
    health->showHealthBar = kind.showHealthBar;
    health->barTemplate = HealthBarPrefab();
    health->barPosition = &barPosition->transform();

    // Damage and base health are not part of a kind; they arrive later through
    // Enemy::SetBaseAttributes.
    auto* attack = root->AddComponent<EnemyAttack>();
    attack->attackRadius = kind.attackRadius;
    attack->attackDelay = kind.attackDelay;
    attack->attackAnimationDelay = kind.attackAnimationDelay;
    attack->attackSound = kind.attackSound;
    attack->projectile = kind.projectile;
    // Both pools are handed over for melee kinds as well, but EnemyAttack uses them only when
    // projectile is set.
    attack->projectilePool = wiring.projectilePool;
    attack->projectileHitPool = wiring.projectileHitPool;
    attack->projectileSpawnPoint = &aim->transform();

    root->AddComponent<EnemyAnimations>();
    return root;
}
// The keys of the "enemies" object as the file lists them; the sorted keys when the file cannot be read again.
std::vector<std::string> KindNamesInFileOrder(const std::filesystem::path& file, const nlohmann::json& kinds) {
    std::vector<std::string> names;
    std::ifstream in(file, std::ios::binary);
    // The last argument turns parse exceptions off: a file that cannot be read gives a discarded
    // value, which is not an object and so leads to the sorted fallback.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(in, nullptr, false);
    // The sizes differ if the file gained or lost a kind between the two reads; the names then
    // come from the first parse, whose values are the ones being read.
    if (ordered.is_object() && ordered.contains("enemies") && ordered["enemies"].is_object() &&
        ordered["enemies"].size() == kinds.size()) {
        for (const auto& [name, value] : ordered["enemies"].items()) names.push_back(name);
        return names;
    }
    for (const auto& [name, value] : kinds.items()) names.push_back(name);
    return names;
}
}  // namespace

std::optional<EnemyCatalogue> EnemyCatalogue::Load(const std::filesystem::path& file) {
    std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    if (!json) return std::nullopt;
    std::optional<DataFile> document = DataFile::FromJson(*json, file.string());
    if (!document) return std::nullopt;
    EnemyCatalogue catalogue;
    bool ok = true;  // each part logs its own faults
    if (std::optional<DataFile> kinds = document->Object("enemies")) {
        // The per-world spawn columns name kinds by their place in the file, which a plain object (sorted
        // by key) loses; the names are taken in file order from an order-keeping parse of the same text.
        for (const std::string& name : KindNamesInFileOrder(file, json->at("enemies"))) {
            EnemyKind kind;
            kind.name = name;
            if (std::optional<DataFile> data = kinds->Object(name)) {
                ReadKind(*data, kind);
                // The verdict is folded in here because data goes out of scope at the end of this
                // pass.
                ok = ok && data->ok();
            }
            // A kind is added even when its values were faulty, so the emptiness check below
            // counts the keys in the file and not the readable kinds.
            catalogue.enemies.push_back(std::move(kind));
        }
        if (catalogue.enemies.empty()) document->Fail("enemies", "must hold at least one kind");
        ok = ok && kinds->ok();
    }
    // The boss has its own object outside the list of kinds, so its name is fixed here and not
    // taken from a key.
    catalogue.boss.name = "boss";
    if (std::optional<DataFile> boss = document->Object("boss")) {
        ReadKind(*boss, catalogue.boss);
        ok = ok && boss->ok();
    }
    if (!ok || !document->ok()) return std::nullopt;
    return catalogue;
}

Prefab EnemyCatalogue::MakePrefab(const EnemyKind& kind, const EnemyWiring& wiring) {
    // Kind and wiring are copied into the factory, so the prefab can outlive the catalogue. What
    // the wiring points to must still exist whenever the factory runs.
    return Prefab{kind.name, [kind, wiring](platform::Scene& scene) { return Build(scene, kind, wiring); }};
}

}  // namespace rw
