/*
 * Builds the battle's skill bar, the skill objects behind it and the companion turrets, and wires
 * them together from one SkillBattleLinks. BuildSkillsAndCompanions makes the bar, then
 * BuildSkills puts one button per skill slot on it and hands SkillsObjects the matching skill,
 * button and bomb manager. BuildAutoToggle adds the switch at the end of the same row, and
 * BuildCompanions works apart from the bar. The two holder objects stay inactive until their
 * fields and children are in place and are activated last. links.tower and links.settings must be
 * set; words, audio and companionSlots may be null.
 */
#include "scenes/SkillBattleView.h"

#include <memory>
#include <string>

#include "combat/Bomb.h"
#include "combat/BombManager.h"
#include "combat/CompanionObjects.h"
#include "combat/MainProjectile.h"
#include "combat/MainProjectileManager.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "combat/SkillButton.h"
#include "combat/SkillProjectileAnim.h"
#include "combat/SkillSettings.h"
#include "combat/SkillUIReferences.h"
#include "combat/SkillsEquippedUIPosition.h"
#include "combat/SkillsObjects.h"
#include "combat/ToggleAutoSkill.h"
#include "combat/TowerSettings.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "scenes/BattleWorld.h"
#include "scenes/BombView.h"
#include "scenes/Shapes.h"
#include "settings/LocalizedText.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::ShapeRenderer;
using platform::UIFactory;
using platform::Vector2;
using platform::Vector3;
using Kind = ShapeRenderer::Kind;

// A slot takes 150 plus the gap of 22, so 172 units of the bar. BarLeft, BuildSlot and
// BuildAutoToggle work from this same pitch, so a change here moves the buttons and the switch
// together.
constexpr float kButtonSize = 150;
constexpr float kButtonGap = 22;
// Above the row of the fight-boss and world-reward buttons, which sits on the menu bar.
constexpr float kBarBottom = -400;
constexpr float kToggleWidth = 150;
constexpr Color kSlotBack = Color::FromHex(0x0b1120, 0.85f);
constexpr Color kReadyGlow = Color::FromHex(0xffd84a);
constexpr Color kBomb = Color::FromHex(0x2a2d36);
constexpr Color kBombRim = Color::FromHex(0xff7a2a);
constexpr Color kMine = Color::FromHex(0x9a3550);
constexpr Color kMineRim = Color::FromHex(0xff3d6e);
constexpr Color kBlast = Color::FromHex(0xff9a3d);
constexpr Color kSkillShotCore = Color::FromHex(0xe8fbff);
constexpr Color kSkillShotGlow = Color::FromHex(0x4ad8ff, 0.45f);
constexpr Color kSkillShotTrail = Color::FromHex(0x2ab8ff, 0.6f);
constexpr Color kCompanionShotCore = Color::FromHex(0xeaffea);
constexpr Color kCompanionShotGlow = Color::FromHex(0x6dff8a, 0.35f);
constexpr Color kCompanionShotTrail = Color::FromHex(0x3ad66a, 0.55f);
constexpr Color kCompanionBase = Color::FromHex(0x4a515c);
constexpr Color kCompanionSteel = Color::FromHex(0x2b313c);
// First sorting order of a bomb: the blast disc takes 46, the body or mine 47 and the spark 48, so
// the spark shows over the body.
constexpr int32_t kBombLayer = 46;
// First sorting order of a companion, counted up from the shadow at 44 through base, barrel and
// head to the core at 48. The top three share their orders with the bombs.
constexpr int32_t kCompanionLayer = 44;

// Puts the shape on the given object itself, where Child makes a new object for it. Radius, size
// and points keep the component's defaults until the caller sets them.
ShapeRenderer* AddShape(GameObject* object, Kind kind, Color color, int32_t order) {
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->kind = kind;
    shape->color = color;
    shape->sortingOrder = order;
    return shape;
}

// The position is local to the parent, so the part moves with it.
ShapeRenderer* Child(Scene& scene, GameObject* parent, const char* name, Kind kind, Color color, int32_t order,
                     Vector3 at = {}) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->transform().SetLocalPosition(at);
    return AddShape(object, kind, color, order);
}

// Lays a panel over the parent with the same inset on all four sides; a negative inset lets it
// stick out. To stay round on a round button, the corner must be half the button's size less the
// inset: inset 6 on a button of 150 gives 75 - 6 = 69. raycastTarget is off so that the layer does
// not take the presses meant for the button.
Image* Fill(GameObject* parent, const std::string& name, Color color, float inset, float corner) {
    Image* image = UIFactory::CreatePanel(parent, name, color);
    UIFactory::RectOf(image)->Stretch(inset, inset, inset, inset);
    image->cornerRadius = corner;
    image->raycastTarget = false;
    return image;
}

// One slot of the bar: the button with its cooldown fill, the card's icon, the seconds left, the ready glow and
// the active and waiting marks.
// The bar's buttons and the switch after them, centred.
float BarLeft(int32_t count) { return -(static_cast<float>(count) * (kButtonSize + kButtonGap) + kToggleWidth) / 2; }

// The vector passed in owns the record and the returned pointer only refers to it. The pointer
// stays good when the vector grows, because the unique_ptr moves and the record does not, but the
// vector must live as long as anything that holds the pointer.
SkillUIReferences* BuildSlot(GameObject* bar, int32_t index, int32_t count,
                             std::vector<std::unique_ptr<SkillUIReferences>>& owned) {
    auto refs = std::make_unique<SkillUIReferences>();
    const std::string name = "SkillButton" + std::to_string(index);
    platform::Button* button = UIFactory::CreateButton(bar, name, "", kSlotBack);
    // Centre of the slot, counted from the bar's middle. With four slots the row is 4 * 172 + 150
    // = 838 wide, BarLeft gives -419, and the slots stand at -344, -172, 0 and 172.
    const float x = BarLeft(count) + kButtonSize / 2 + (kButtonSize + kButtonGap) * static_cast<float>(index);
    UIFactory::RectOf(button)->Place({0.5f, 1}, {x, 0}, {kButtonSize, kButtonSize});
    auto* back = button->GetComponent<Image>();
    if (back) back->cornerRadius = kButtonSize / 2;
    GameObject* root = button->gameObject();
    // The label that comes with the button is hidden, as the icon and the seconds text take its
    // place.
    if (GameObject* label = root->Find("Label")) label->SetActive(false);
    refs->button = button;
    // The panel is clear, so just its outline shows: a ring 8 units outside the button, with a
    // corner of 75 + 8 = 83 to stay round.
    refs->enabledFX = Fill(root, "Ready Glow", Color::clear(), -8, kButtonSize / 2 + 8)->gameObject();
    refs->enabledFX->GetComponent<Image>()->outlineColor = kReadyGlow;
    refs->enabledFX->GetComponent<Image>()->outlineWidth = 7;
    refs->cooldownImage = Fill(root, "Cooldown", Color::white().WithAlpha(0.35f), 6, kButtonSize / 2 - 6);
    // Filled with Radial360 lets the image be drawn in part as a pie, so the cooldown can sweep
    // round the button.
    refs->cooldownImage->type = Image::Type::Filled;
    refs->cooldownImage->fillMethod = Image::FillMethod::Radial360;
    refs->skillImage = UIFactory::CreateIcon(root, "Icon", "bolt");
    UIFactory::RectOf(refs->skillImage)->Place({0.5f, 0.5f}, {}, {92, 92});
    // A bare outline like the ready glow, but inside the button's edge, so the two rings do not
    // cover each other. It starts hidden, as does the waiting mark below.
    refs->isActiveIndication = Fill(root, "Active", Color::clear(), 2, kButtonSize / 2 - 2)->gameObject();
    refs->isActiveIndication->GetComponent<Image>()->outlineColor = Color::white();
    refs->isActiveIndication->GetComponent<Image>()->outlineWidth = 6;
    refs->isActiveIndication->SetActive(false);
    refs->cooldownText = UIFactory::CreateLabel(root, "Seconds", "", 56);
    refs->cooldownText->bold = true;
    UIFactory::RectOf(refs->cooldownText)->Stretch();
    // Waiting for an enemy in reach: a small clock on the button's shoulder.
    Image* waiting = UIFactory::CreateIcon(root, "Waiting", "clock");
    UIFactory::RectOf(waiting)->Place({1, 0}, {10, -10}, {56, 56});
    waiting->color = kReadyGlow;
    refs->waitingForEnemiesIndication = waiting->gameObject();
    refs->waitingForEnemiesIndication->SetActive(false);
    // Taken before the move, since refs is empty afterwards.
    SkillUIReferences* result = refs.get();
    owned.push_back(std::move(refs));
    return result;
}

// Keeps the slots' control records alive as long as the bar.
class SkillBarControls : public platform::Component {
public:
    // This component sits on the same object as SkillsObjects, which holds plain pointers to these
    // records in slotReferences.
    std::vector<std::unique_ptr<SkillUIReferences>> slots;
};

void BuildAutoToggle(GameObject* bar, const SkillBattleLinks& links) {
    platform::Button* button = UIFactory::CreateButton(bar, "AutoSkillButton", "", kSlotBack);
    const int32_t count = links.skillSlots;
    // Starts where the last slot's gap ends. With four slots that is -419 + 688 + 75 = 344, so the
    // switch's right edge is at 419 and the row is centred.
    const float x = BarLeft(count) + static_cast<float>(count) * (kButtonSize + kButtonGap) + kToggleWidth / 2;
    UIFactory::RectOf(button)->Place({0.5f, 1}, {x, -14}, {kToggleWidth, 120});
    if (auto* back = button->GetComponent<Image>()) back->cornerRadius = 30;
    GameObject* root = button->gameObject();
    if (GameObject* label = root->Find("Label")) label->SetActive(false);
    auto* toggle = root->AddComponent<ToggleAutoSkill>();
    toggle->toggleAutoSkillButton = button;
    toggle->playerData = links.playerData;
    Image* on = Fill(root, "On", platform::Theme::positive, 6, 26);
    Image* off = Fill(root, "Off", Color::FromHex(0x3a4152), 6, 26);
    // Both looks carry the same words under the same key and differ in colour. Without links.words
    // their labels stay empty.
    for (Image* look : {on, off}) {
        platform::Text* text = UIFactory::CreateLabel(look->gameObject(), "Text", "", platform::Theme::smallFontSize);
        text->bold = true;
        UIFactory::RectOf(text)->Stretch();
        if (links.words) LocalizedText::Attach(*text, *links.words, "Main", "battle_auto_skill");
    }
    toggle->activeVisuals = on->gameObject();
    toggle->inactiveVisuals = off->gameObject();
}

// Returns a recipe that the pool runs when it needs a bomb. enemyLayer is captured by value,
// because the function can run after this call has returned. One recipe serves bombs and mines:
// both bodies are built, and BombView gets a pointer to each.
Prefab BombPrefab(int32_t enemyLayer) {
    return Prefab{"Skill Bomb", [enemyLayer](Scene& scene) {
                      GameObject* root = scene.CreateGameObject("Skill Bomb");
                      // Inactive from the start, so that the components are added and filled in
                      // before the bomb is enabled.
                      root->SetActive(false);
                      auto* collider = root->AddComponent<platform::SphereCollider>();
                      collider->SetRadius(0.6f);
                      // A trigger reports what it touches without pushing it away.
                      collider->isTrigger = true;
                      auto* bomb = root->AddComponent<Bomb>();
                      bomb->collisionMask = platform::Physics::LayerBit(enemyLayer);
                      auto* view = root->AddComponent<BombView>();
                      view->bombColor = kBlast;
                      view->mineColor = kMineRim;
                      // The blast disc sits on the root, while the bodies and the spark are
                      // children that can be shown or hidden on their own.
                      view->blast = AddShape(root, Kind::Circle, kBlast.WithAlpha(0.1f), kBombLayer);
                      view->body = Child(scene, root, "Body", Kind::Circle, kBomb, kBombLayer + 1);
                      view->mineBody = Child(scene, root, "Mine", Kind::Polygon, kMine, kBombLayer + 1);
                      view->mineBody->points = Shapes::Star(8, 1.2f, 0.7f);
                      view->spark = Child(scene, root, "Spark", Kind::Circle, kBombRim, kBombLayer + 2);
                      view->spark->radius = 0.34f;
                      return root;
                  }};
}

// Slot i adds its entry to slotReferences, slotViews and Skills in the same turn of the loop, so
// an index means the same slot in the three lists. The buttons go under the bar, the skills under
// the holder object and the pools to the scene's root.
void BuildSkills(Scene& scene, const SkillBattleLinks& links, GameObject* bar) {
    GameObject* object = scene.CreateGameObject("SkillsObjects");
    // Held inactive through the loop, so that SkillsObjects is not enabled while its lists are
    // still being filled.
    object->SetActive(false);
    auto* skills = object->AddComponent<SkillsObjects>();
    auto* controls = object->AddComponent<SkillBarControls>();
    skills->cards = links.cards;
    skills->settings = links.settings;
    skills->playerData = links.playerData;
    const TowerSettings& tower = *links.tower;
    // The two clips are looked up once and shared by the slots; without audio both are kNoClip.
    const platform::Audio::ClipId explosion =
        links.audio ? links.audio->Clip("bombExplosion") : platform::Audio::kNoClip;
    const platform::Audio::ClipId launch = links.audio ? links.audio->Clip("skillLaunch") : platform::Audio::kNoClip;
    for (int32_t i = 0; i < links.skillSlots; ++i) {
        SkillUIReferences* ui = BuildSlot(bar, i, links.skillSlots, controls->slots);
        skills->slotReferences.push_back(ui);
        skills->slotViews.push_back(ui->button->gameObject());
        // Activating the holder at the end does not change this button, which hangs from the bar,
        // nor the skill's own inactive flag, so a slot stays off until something turns it on.
        ui->button->gameObject()->SetActive(false);

        GameObject* skill = scene.CreateGameObject("Skill " + std::to_string(i), object);
        skill->SetActive(false);
        // The pools get no parent, so switching off the skill or the holder does not switch them
        // off.
        auto* pools = scene.CreateGameObject("Skill Pools " + std::to_string(i));
        auto* manager = skill->AddComponent<BombManager>();
        auto* button = skill->AddComponent<SkillButton>();
        button->bombManager = manager;
        button->playerData = links.playerData;
        manager->skillButton = button;
        manager->spawnArc = links.spawnArc;
        manager->enemyMask = platform::Physics::LayerBit(tower.enemyLayer);
        manager->explosionSound = explosion;
        // Made before the shots, because DressProjectile below is given this pool.
        manager->particlePooler =
            pools->AddComponent<ObjectPooler>(BattleWorld::Burst("Skill Blast", kBlast, 0.2f, 1, 0.35f));
        manager->bombPooler = pools->AddComponent<ObjectPooler>(BombPrefab(tower.enemyLayer));
        // A copy, so that the changes below reach the skill's shots and leave the tower's own
        // projectile settings, which the companions use too, as they are.
        ProjectileSettings shot = tower.towerProjectile;
        shot.moveSpeed = links.settings->projectile.moveSpeed;
        shot.waitForEnemy = true;
        shot.spawnHitEffect = true;
        const Prefab dressed = BattleWorld::DressProjectile(
            tower.ProjectilePrefab("Skill Shot", shot), {kSkillShotCore, kSkillShotGlow, kSkillShotTrail},
            {kSkillShotCore, kSkillShotGlow, kSkillShotTrail}, manager->particlePooler);
        // Wraps the dressed prefab's build function to add the launch animation and its sound.
        // dressed and launch are captured by value, because these locals end with the loop's turn
        // while the pool keeps the function.
        manager->projectilePooler =
            pools->AddComponent<ObjectPooler>(Prefab{dressed.name, [dressed, launch](Scene& s) {
                                                         GameObject* root = dressed.build(s);
                                                         auto* anim = root->AddComponent<SkillProjectileAnim>();
                                                         // The projectile script is looked up on the root, so
                                                         // the dressed prefab has to carry it there and not
                                                         // on a child.
                                                         anim->scriptToEnable = root->GetComponent<MainProjectile>();
                                                         anim->spawnSound = launch;
                                                         return root;
                                                     }});
        skills->Skills.push_back({skill, button, manager, 0});
    }
    object->SetActive(true);
}

// Builds one inactive companion out of flat shapes, with turret and gun on the same object.
// BuildCompanions finds the child "Core" by its name, so the two must change together.
GameObject* BuildCompanion(Scene& scene, GameObject* parent, int32_t index, ObjectPooler* shots,
                           const SkillBattleLinks& links) {
    GameObject* object = scene.CreateGameObject("Companion " + std::to_string(index), parent);
    object->SetActive(false);
    ShapeRenderer* shadow =
        Child(scene, object, "Shadow", Kind::Circle, Color(0, 0, 0, 0.35f), kCompanionLayer, {0.15f, 0, -0.2f});
    shadow->radius = 1.15f;
    shadow->isShadow = true;
    ShapeRenderer* base = Child(scene, object, "Base", Kind::Polygon, kCompanionBase, kCompanionLayer + 1);
    base->points = Shapes::Regular(6, 1.05f, 30);
    ShapeRenderer* barrel =
        Child(scene, object, "Barrel", Kind::Rectangle, kCompanionSteel, kCompanionLayer + 2, {0, 0, 0.75f});
    barrel->size = {0.36f, 1.1f};
    Child(scene, object, "Head", Kind::Circle, kCompanionSteel, kCompanionLayer + 3)->radius = 0.58f;
    Child(scene, object, "Core", Kind::Circle, Color::white(), kCompanionLayer + 4)->radius = 0.34f;
    GameObject* muzzle = scene.CreateGameObject("Muzzle", object);
    // The gun keeps the address of this transform as its spawn point; as a child it follows the
    // companion when that moves or turns.
    muzzle->transform().SetLocalPosition({0, 0.5f, 0.4f});
    auto* turret = object->AddComponent<PlayerTurret>();
    turret->isCompanion = true;
    auto* gun = object->AddComponent<MainProjectileManager>();
    gun->projectilePool = shots;
    gun->projectileSpawnPosition = &muzzle->transform();
    gun->useRaycast = links.tower->towerProjectile.useRaycast;
    gun->playerData = links.playerData;
    return object;
}

// Colours the core of each companion in its card's rarity once it stands.
class CompanionLook : public platform::Component {
public:
    PlayerTurret* turret = nullptr;
    ShapeRenderer* core = nullptr;

protected:
    // The colour is read just on being enabled, so companionCard has to be set before the
    // companion is activated. A card changed on an active companion shows its colour after the
    // next enabling.
    void OnEnable() override {
        if (turret && core) core->color = turret->companionCard.color;
    }
};

void BuildCompanions(Scene& scene, const SkillBattleLinks& links) {
    GameObject* object = scene.CreateGameObject("CompanionObjects");
    object->SetActive(false);
    auto* companions = object->AddComponent<CompanionObjects>();
    companions->cards = links.cards;
    const TowerSettings& tower = *links.tower;
    // One pool serves the companions together, with the tower's projectile settings unchanged. The
    // skills pass their blast pool as the last argument; here it is nullptr.
    ObjectPooler* shots = scene.CreateGameObject("Companion Shots")
                              ->AddComponent<ObjectPooler>(BattleWorld::DressProjectile(
                                  tower.ProjectilePrefab("Companion Shot", tower.towerProjectile),
                                  {kCompanionShotCore, kCompanionShotGlow, kCompanionShotTrail},
                                  {kCompanionShotCore, kCompanionShotGlow, kCompanionShotTrail}, nullptr));
    // With companionSlots set, the slot points hang from it and move along with it; otherwise they
    // hang from the holder. Their positions are local in both cases.
    GameObject* slots = links.companionSlots ? links.companionSlots->gameObject() : object;
    for (const CompanionSlotPoint& point : links.settings->companionSlots) {
        GameObject* slot = scene.CreateGameObject(point.SlotId, slots);
        slot->transform().SetLocalPosition(point.position);
        companions->SlotPositions.push_back(&slot->transform());
    }
    // One companion is built per slot point, so the settings decide how many exist. They are
    // children of the holder, not of the points, and CompanionObjects gets both lists.
    for (size_t i = 0; i < links.settings->companionSlots.size(); ++i) {
        GameObject* companion = BuildCompanion(scene, object, static_cast<int32_t>(i), shots, links);
        // Added while the companion is inactive, so that OnEnable finds both pointers set.
        auto* look = companion->AddComponent<CompanionLook>();
        look->turret = companion->GetComponent<PlayerTurret>();
        look->core = companion->Find("Core")->GetComponent<ShapeRenderer>();
        companions->Companions.push_back({companion, companion->GetComponent<PlayerTurret>(), 0});
    }
    object->SetActive(true);
}
}  // namespace

// The components keep pointers taken from links, such as playerData, cards and spawnArc, so those
// objects must outlive them.
void BuildSkillsAndCompanions(Scene& scene, const SkillBattleLinks& links) {
    platform::RectTransform* barRect = UIFactory::CreateRect(links.screen, "Skill Bar");
    // With four slots the row takes 838 of these 1000 units; five would take 1010.
    barRect->Place({0.5f, 1}, {0, kBarBottom}, {1000, kButtonSize});
    GameObject* bar = barRect->gameObject();
    auto* position = bar->AddComponent<SkillsEquippedUIPosition>();
    position->yPosOutsideMenu = kBarBottom;
    // An open page leaves the battle view too short for the bar beside the tower's bar and the reward button,
    // so the bar stays down under the page; the skills keep firing by themselves when auto skill is on.
    position->yPosInMenu = kBarBottom;
    position->yPosInAwakeningMenu = position->yPosInMenu;
    BuildSkills(scene, links, bar);
    BuildAutoToggle(bar, links);
    BuildCompanions(scene, links);
}

}  // namespace rw
