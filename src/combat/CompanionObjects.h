#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "stats/CardBonusSource.h"

namespace rw::platform {
class Transform;
}

namespace rw {

class PlayerTurret;

// The companions beside the tower: each equipped companion card drives one turret, standing at the slot
// point named by the card's slot id. A card that stays equipped keeps its turret and its cadence.
class CompanionObjects : public platform::Singleton<CompanionObjects> {
public:
    struct Companion {
        platform::GameObject* object = nullptr;
        PlayerTurret* turret = nullptr;
        int32_t cardId = 0;  // 0: free
    };

    static inline const NoCards kNoCards;

    std::vector<Companion> Companions;
    std::vector<platform::Transform*> SlotPositions;  // named by slot id
    const CardBonusSource* cards = &kNoCards;         // never null

    void HandleEquipmentChanged();
    Companion* CompanionOfCard(int32_t cardId);

protected:
    void Start() override;
    void SingletonDestroy() override;

private:
    platform::Transform* SlotPoint(const std::string& slotId) const;

    std::vector<bool> keep_;
    bool started_ = false;
};

}  // namespace rw
