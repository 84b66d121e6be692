#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSection.h"

namespace rw {

class CardSlot_SO;

// Whether each skill and companion slot is open, under "skillSlot_IsUnlocked_" and
// "companionSlot_IsUnlocked_" + the slot's 1-based place. A file without the first skill key leaves the
// slots as authored.
class CardSlotsSaveSection : public SaveSection {
public:
    static constexpr std::string_view kSkillPrefix = "skillSlot_IsUnlocked_";
    static constexpr std::string_view kCompanionPrefix = "companionSlot_IsUnlocked_";

    CardSlotsSaveSection(std::vector<CardSlot_SO*> skillSlot, std::vector<CardSlot_SO*> companionSlot)
        : skillSlot_(std::move(skillSlot)), companionSlot_(std::move(companionSlot)) {}

    static std::string Key(std::string_view prefix, size_t position) {
        return std::string(prefix) + std::to_string(position);
    }

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    // Only the first skill slot is open in a new game.
    void NewGame() override;

private:
    std::vector<CardSlot_SO*> skillSlot_;
    std::vector<CardSlot_SO*> companionSlot_;
};

}  // namespace rw
