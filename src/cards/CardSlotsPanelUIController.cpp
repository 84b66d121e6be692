/*
 * Fills a row of slot views from the database's slots for one category. Initialise pairs views and
 * slots by position, creating views from the template where needed, and decides which are visible.
 * Afterwards a data change only reveals hidden views through UpdateSlots; each view redraws its
 * own content.
 */
#include "cards/CardSlotsPanelUIController.h"

#include "cards/CardSlot.h"
#include "cards/CardSlotUIController.h"
#include "cards/CardSlot_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEventsAbz.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace rw {

void CardSlotsPanelUIController::OnEnable() {
    if (AutoInitialiseOnEnable) Initialise(CardCatagoryEnum);
    // Added once: the reaction is harmless to repeat, but a handler per opening would pile up.
    GameEventsAbz::OnPlayerDataChanged.RemoveAll(this);
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { UpdateSlots(); });
}

void CardSlotsPanelUIController::Initialise(CardCategoryEnum categoryEnum) {
    CardCatagoryEnum = categoryEnum;
    // Views placed in advance must survive; otherwise the old row is destroyed first, or a second
    // call would append duplicates.
    if (!usePreFilledCardSlots) ResetPreviousList();
    const std::vector<CardSlot*>& slots = DatabaseController::GetAllSlots(categoryEnum);
    for (size_t i = 0; i < slots.size(); ++i) {
        CardSlotUIController* view = nullptr;
        // With 2 placed views and 3 slots, the first two are reused and the third comes from the
        // template, joining the list for reuse next time.
        if (usePreFilledCardSlots && i < CardSlotObjects.size()) {
            view = CardSlotObjects[i];
        } else if (slotTemplate && CardSlotObjectsParent) {
            view = slotTemplate(CardSlotObjectsParent, static_cast<int32_t>(i));
            CardSlotObjects.push_back(view);
        }
        // With neither a placed view nor a template and parent, the slot is left out of the row.
        if (!view) continue;
        CardSlot* slot = slots[i];
        // A slot that holds a card is open, whatever the chapter rule said.
        if (slot->Data->IsOccupied) slot->Info->IsUnlocked = true;
        view->Show(categoryEnum, slot);
        view->gameObject()->SetActive(ShowLockedSlots || slot->Data->IsOccupied || slot->Info->IsUnlocked);
    }
}

void CardSlotsPanelUIController::UpdateSlots() {
    for (CardSlotUIController* view : CardSlotObjects) {
        // Never hides a view. Hidden ones matter only when ShowLockedSlots is false, as they wait
        // here for their slot to unlock.
        if (!view->gameObject()->activeSelf() && view->CurrentSlot && view->CurrentSlot->Info->IsUnlocked) {
            view->gameObject()->SetActive(true);
        }
    }
}

void CardSlotsPanelUIController::ResetPreviousList() {
    // Destroy the objects before clearing, since the list is what leads to them.
    for (CardSlotUIController* view : CardSlotObjects) scene()->Destroy(view->gameObject());
    CardSlotObjects.clear();
}

}  // namespace rw
