/*
 * Matches a fixed set of turrets to the equipped companion cards whenever stats, player data or
 * card slots change. One handler serves all four events: it marks the turrets whose card is still
 * equipped, frees the others, then hands each remaining card the first free turret. The
 * subscriptions are made in Start and dropped in SingletonDestroy.
 */
#include "combat/CompanionObjects.h"

#include "combat/PlayerTurret.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace rw {

void CompanionObjects::Start() {
    started_ = true;
    GameEvents::StatsUpdate.Add(this, [this] { HandleEquipmentChanged(); });
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { HandleEquipmentChanged(); });
    GameEventsAbz::OnCardEquippedWithSlotID.Add(this, [this](Card*, const std::string&) { HandleEquipmentChanged(); });
    GameEventsAbz::OnCardUnequipped.Add(this, [this](Card*) { HandleEquipmentChanged(); });
    HandleEquipmentChanged();
}

void CompanionObjects::SingletonDestroy() {
    GameEvents::StatsUpdate.RemoveAll(this);
    GameEventsAbz::OnPlayerDataChanged.RemoveAll(this);
    GameEventsAbz::OnCardEquippedWithSlotID.RemoveAll(this);
    GameEventsAbz::OnCardUnequipped.RemoveAll(this);
}

CompanionObjects::Companion* CompanionObjects::CompanionOfCard(int32_t cardId) {
    for (Companion& companion : Companions) {
        // Id 0 marks a free turret, so a search for 0 must find nothing instead of returning a
        // free one as if it were taken.
        if (companion.cardId == cardId && cardId != 0) return &companion;
    }
    return nullptr;
}

platform::Transform* CompanionObjects::SlotPoint(const std::string& slotId) const {
    for (platform::Transform* point : SlotPositions) {
        if (point && point->gameObject()->name == slotId) return point;
    }
    return nullptr;
}

void CompanionObjects::HandleEquipmentChanged() {
    // The handler is public and may be called before Start, which runs it itself once the
    // subscriptions are in place.
    if (!started_) return;
    const int32_t count = cards->EquippedCompanionCount();
    keep_.assign(Companions.size(), false);
    for (int32_t position = 0; position < count; ++position) {
        const int32_t id = cards->EquippedCompanion(position).Id;
        for (size_t i = 0; i < Companions.size(); ++i) {
            if (id != 0 && Companions[i].cardId == id) keep_[i] = true;
        }
    }
    // Freeing comes before assigning so that a swap can reuse the turret: with one turret,
    // replacing card 5 by card 7 frees it here and the loop below takes it for 7.
    for (size_t i = 0; i < Companions.size(); ++i) {
        if (Companions[i].cardId != 0 && !keep_[i]) {
            Companions[i].cardId = 0;
            Companions[i].object->SetActive(false);
        }
    }
    for (int32_t position = 0; position < count; ++position) {
        const CompanionCardStats card = cards->EquippedCompanion(position);
        if (card.Id == 0) continue;
        Companion* companion = CompanionOfCard(card.Id);
        const bool fresh = companion == nullptr;
        if (fresh) {
            for (Companion& candidate : Companions) {
                if (candidate.cardId == 0) {
                    companion = &candidate;
                    break;
                }
            }
        }
        if (!companion) continue;  // more companions than turrets
        if (!companion->turret) {
            platform::Log::Error("PlayerTurret is null when equipping companion!");
            continue;
        }
        // Card data is written for kept companions too, so changed stats reach a turret that stays
        // active.
        companion->cardId = card.Id;
        companion->turret->companionCard = card;
        // A slot id without a point leaves the companion where it stands.
        if (platform::Transform* point = SlotPoint(card.SlotId)) {
            companion->object->transform().SetPosition(point->position());
        }
        // Only a newly taken turret is activated, after its card and position are set.
        if (fresh) companion->object->SetActive(true);
    }
}

}  // namespace rw
