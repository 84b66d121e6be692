/*
 * Assigns the equipped skill cards to a fixed set of skill objects. Equipment, stat and player
 * data events lead to HandleEquipmentChanged, which frees the objects of cards that left, finds or
 * claims one for each card still equipped, and lets Prepare copy the card's values into it. A
 * cardId of 0 marks a free object throughout.
 */
#include "combat/SkillsObjects.h"

#include "combat/BombManager.h"
#include "combat/SkillButton.h"
#include "combat/SkillSettings.h"
#include "combat/SkillUIReferences.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

namespace rw {

void SkillsObjects::Start() {
    // Must be set before the call at the end of Start, since HandleEquipmentChanged returns at
    // once without it.
    started_ = true;
    // Equipment changes arrive as card events, level and ability changes as stat updates; both re-read the cards.
    GameEvents::StatsUpdate.Add(this, [this] { HandleEquipmentChanged(); });
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { HandleEquipmentChanged(); });
    GameEventsAbz::OnSkillEquipped.Add(this, [this](Card*, SkillUIReferences*) { HandleEquipmentChanged(); });
    GameEventsAbz::OnCardUnequipped.Add(this, [this](Card*) { HandleEquipmentChanged(); });
    HandleEquipmentChanged();
}

void SkillsObjects::SingletonDestroy() {
    GameEvents::StatsUpdate.RemoveAll(this);
    GameEventsAbz::OnPlayerDataChanged.RemoveAll(this);
    GameEventsAbz::OnSkillEquipped.RemoveAll(this);
    GameEventsAbz::OnCardUnequipped.RemoveAll(this);
}

// Id 0 finds nothing, because it would otherwise match the free objects.
SkillsObjects::Skill* SkillsObjects::SkillOfCard(int32_t cardId) {
    for (Skill& skill : Skills) {
        if (skill.cardId == cardId && cardId != 0) return &skill;
    }
    return nullptr;
}

void SkillsObjects::Prepare(Skill& skill, const SkillCardStats& card) const {
    BombManager& bombs = *skill.bombManager;
    bombs.skillCard = card;
    bombs.isProjectile = card.isProjectile;
    // A card flagged as both projectile and mine counts as a projectile, so exactly one of the
    // three drop settings below applies.
    bombs.isMine = card.isMine && !card.isProjectile;
    bombs.hitEnemies = card.targetsEnemy;
    // Without settings the drop and button values stay as they were; the card's own values above
    // are set regardless.
    if (!settings) return;
    const SkillDropSettings& drop = bombs.isProjectile ? settings->projectile
                                    : bombs.isMine     ? settings->mine
                                                       : settings->bomb;
    bombs.delayBetweenSpawns = drop.delayBetweenSpawns;
    bombs.bombDelay = drop.delay;
    bombs.yOffset = drop.yOffset;
    if (bombs.isProjectile) bombs.spawnRadius = drop.spawnRadius;
    skill.button->activeDuration = settings->activeDuration;
    skill.button->activeDurationAdd = settings->activeDurationAdd;
}

void SkillsObjects::HandleEquipmentChanged() {
    if (!started_) return;  // the first start reads them all
    const int32_t count = cards->EquippedSkillCount();
    // First pass: mark the objects whose card is still equipped. With objects holding cards 5 and
    // 7 and the bar now showing 7 and 9, the second is marked, the first is freed, and card 9 then
    // takes the first.
    keep_.assign(Skills.size(), false);
    for (int32_t position = 0; position < count; ++position) {
        const SkillCardStats card = cards->EquippedSkill(position);
        if (card.Id == 0) continue;
        for (size_t i = 0; i < Skills.size(); ++i) {
            if (Skills[i].cardId == card.Id) keep_[i] = true;
        }
    }
    // Unequipped cards free their objects first, so that a newcomer can take one.
    for (size_t i = 0; i < Skills.size(); ++i) {
        if (Skills[i].cardId != 0 && !keep_[i]) {
            Skills[i].cardId = 0;
            Skills[i].object->SetActive(false);
        }
    }
    for (int32_t position = 0; position < count; ++position) {
        const SkillCardStats card = cards->EquippedSkill(position);
        // The controls follow the position in the bar, not the object, so a card that moved keeps
        // its object but gets the controls of its new place. Positions beyond slotReferences get
        // none.
        SkillUIReferences* ui = static_cast<size_t>(position) < slotReferences.size()
                                    ? slotReferences[static_cast<size_t>(position)]
                                    : nullptr;
        Skill* skill = SkillOfCard(card.Id);
        const bool fresh = skill == nullptr;
        if (fresh) {
            for (Skill& candidate : Skills) {
                if (candidate.cardId == 0) {
                    skill = &candidate;
                    break;
                }
            }
        }
        // An empty position has id 0, finds no skill and may have picked a free object above; it
        // is skipped here before that object is claimed.
        if (!skill || card.Id == 0) continue;  // more skills than the bar holds
        if (!skill->bombManager) {
            platform::Log::Error("BombManager is null when equipping skill!");
            continue;
        }
        skill->cardId = card.Id;
        Prepare(*skill, card);
        // The references are handed over even when null, so an object does not go on driving the
        // controls of its former position.
        skill->button->SetReferences(ui);
        if (ui) {
            // The button shows what the skill drops; the card's rarity colours its cooldown ring.
            if (ui->skillImage) ui->skillImage->sprite = card.isProjectile ? "star" : card.isMine ? "skull" : "bolt";
            if (ui->cooldownImage) ui->cooldownImage->color = card.color.WithAlpha(0.6f);
        }
        // A new card's object is switched on after its values and controls are set. One that kept
        // its card is already running, so just its countdown is refreshed.
        if (fresh) {
            skill->object->SetActive(true);
        } else {
            skill->bombManager->UpdateCountdown();
        }
    }
    // Views are shown by position against the count: with a count of 2, views 0 and 1 are on and
    // later ones off.
    for (size_t i = 0; i < slotViews.size(); ++i) {
        if (slotViews[i]) slotViews[i]->SetActive(static_cast<int32_t>(i) < count);
    }
}

void SkillsObjects::RestartSkills() {
    for (Skill& skill : Skills) {
        if (skill.cardId == 0) continue;
        skill.button->ResetSkill();
        skill.bombManager->Reset();
    }
}

// The second event also reaches this class's own listener, so raising it reads the equipped cards
// again once Start has run.
void SkillsObjects::UpdateSkills() {
    GameEvents::UpdateSkills.Raise();
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

// A toggle. Switching the skip on also turns autoSkill off; switching it off leaves autoSkill as
// it is.
void SkillsObjects::SkipCooldown() {
    if (!playerData) return;
    if (playerData->skipSkillCooldown) {
        playerData->skipSkillCooldown = false;
    } else {
        playerData->skipSkillCooldown = true;
        playerData->autoSkill = false;
    }
}

}  // namespace rw
