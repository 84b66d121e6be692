#pragma once
#include <string>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
class Image;
}  // namespace rw::platform

namespace rw {

class Card;
class CardSlotsPanelUIController;

// The slot picker: opens when a card finds no free slot, and puts it into the slot the player taps.
class CardEquipPanelUIController : public platform::Component {
public:
    CardSlotsPanelUIController* CardSlotsPanel = nullptr;            // skills, weapons and armor
    CardSlotsPanelUIController* CardSlotsPanelCompanions = nullptr;  // companions
    CardSlotsPanelUIController* cardSlotsPanelScript = nullptr;      // the one in use
    platform::GameObject* CurrentCardObject = nullptr;
    platform::Image* Img_CardRarity = nullptr;
    platform::Image* Img_Card = nullptr;
    Card* CurrentCard = nullptr;
    CardCategoryEnum CategoryEnum = CardCategoryEnum::Skill;

    void Show(CardCategoryEnum categoryEnum, Card* card);
    void OnCardSlotClick(const std::string& SlotId);
    void Hide();
};

}  // namespace rw
