#pragma once
#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
class Image;
}  // namespace rw::platform

namespace rw {

class Card;
class CardSlot;
struct SkillUIReferences;

// One slot view: the equipped card's picture, an empty frame or the lock. On the battle screen a skill
// or companion slot view also hands its card to the battle code.
class CardSlotUIController : public platform::Component {
public:
    platform::Image* Img_CardRarity = nullptr;
    platform::Image* Img_Card = nullptr;
    platform::GameObject* CardEquipped = nullptr;
    platform::GameObject* CardNotEquipped = nullptr;
    platform::GameObject* CardLocked = nullptr;
    platform::Button* Btn_Equip = nullptr;
    Card* CurrentCard = nullptr;
    CardSlot* CurrentSlot = nullptr;
    bool IsSkill = false;
    bool IsCompanion = false;
    SkillUIReferences* SkillReferences = nullptr;
    CardCategoryEnum CategoryEnum = CardCategoryEnum::Skill;

    void Show(CardCategoryEnum categoryEnum, CardSlot* cardSlot);
    void UpdateSlots();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace rw
