#pragma once
#include <string>

#include "save/SaveSection.h"

namespace rw {

class AbilityManager;

// The active setup, every slot of the three setups and the roll count. Read only when the file holds
// "Ability_CurrentSetup", so saves from before abilities load unchanged.
class AbilitiesSaveSection : public SaveSection {
public:
    static constexpr const char* kCurrentSetupKey = "Ability_CurrentSetup";
    static constexpr const char* kRollCountKey = "RollCount";

    explicit AbilitiesSaveSection(AbilityManager& manager) : manager_(manager) {}

    // "AbilitySlot_setup<s>_<i>" + suffix, with the slot counted from 1.
    static std::string SlotKey(int32_t setup, size_t slot, const char* suffix);

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;
    std::string_view LoadTrace() const override { return "Loading abilities"; }

private:
    AbilityManager& manager_;
};

}  // namespace rw
