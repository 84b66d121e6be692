#pragma once
#include <functional>
#include <vector>

#include "cards/Card.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

class CardInventoryViewUIController;

// The cards a summon gave, revealed one after another; a short layout for small summons and a large one
// from 16 cards.
class SummonResultsPanelUI : public platform::Component {
public:
    using CellTemplate = std::function<CardInventoryViewUIController*(platform::GameObject* parent)>;
    static constexpr size_t kLargeLayoutFrom = 16;

    platform::GameObject* ContentTransform = nullptr;  // the one in use
    platform::GameObject* ContentTransformMax = nullptr;
    platform::GameObject* ContentTransformShort = nullptr;
    CellTemplate cardCellTemplate;
    platform::GameObject* SummonResultsPanelMax = nullptr;
    platform::GameObject* SummonResultsPanelShort = nullptr;
    std::vector<platform::GameObject*> ShownObjects;

    void Show(const std::vector<DroppedCard>& cards);
    void Close();

private:
    platform::Routine Reveal(std::vector<DroppedCard> cards);
    void StopReveal();
};

}  // namespace rw
