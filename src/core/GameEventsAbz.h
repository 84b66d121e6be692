#pragma once
#include <string>

#include "platform/Event.h"

namespace rw {

class Card;
struct SkillUIReferences;

// Happenings of the gear-card screens. A null card means "no card" (the selected-card view
// enabled with nothing shown).
class GameEventsAbz {
public:
    template <typename... Args>
    using Event = platform::Event<Args...>;

    static inline Event<> OnPlayerDataChanged;
    static inline Event<Card*> OnCardSelected;
    static inline Event<Card*> OnCardEquipped;
    static inline Event<Card*, const std::string&> OnCardEquippedWithSlotID;  // slot id
    static inline Event<Card*, SkillUIReferences*> OnSkillEquipped;
    static inline Event<Card*> OnCardUnequipped;
    static inline Event<> UpdateTutorialCardArrow;
};

}  // namespace rw
