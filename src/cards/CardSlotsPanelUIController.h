/*
 * Declares the row of slot views for one card category, filled by Initialise either from views
 * placed beforehand or from a template callback.
 */
#pragma once
#include <functional>
#include <vector>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

class CardSlotUIController;

// One category's slots as a row of slot views.
class CardSlotsPanelUIController : public platform::Component {
public:
    using SlotTemplate = std::function<CardSlotUIController*(platform::GameObject* parent, int32_t position)>;

    // The category OnEnable loads; Initialise replaces it with its argument.
    CardCategoryEnum CardCatagoryEnum = CardCategoryEnum::Skill;
    platform::GameObject* CardSlotObjectsParent = nullptr;
    // Called with the parent and the slot's zero-based position; unused while placed views
    // suffice.
    SlotTemplate slotTemplate;
    std::vector<CardSlotUIController*> CardSlotObjects;
    bool AutoInitialiseOnEnable = true;
    // When false, slots that are both empty and locked stay hidden until they unlock.
    bool ShowLockedSlots = true;
    bool usePreFilledCardSlots = false;

    void Initialise(CardCategoryEnum categoryEnum);
    void UpdateSlots();
    void ResetPreviousList();

protected:
    void OnEnable() override;
};

}  // namespace rw
