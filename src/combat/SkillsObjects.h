#pragma once
#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/Singleton.h"
#include "stats/CardBonusSource.h"

namespace rw {

class BombManager;
class PlayerData;
class SkillButton;
struct SkillSettings;
struct SkillUIReferences;

// The skill objects of the battle: each equipped skill card drives one of them, with the controls of the
// slot it sits in. The equipped cards are read from the card source whenever equipment or stats change;
// a card that stays equipped keeps its object and with it its cooldown.
class SkillsObjects : public platform::Singleton<SkillsObjects> {
public:
    struct Skill {
        platform::GameObject* object = nullptr;
        SkillButton* button = nullptr;
        BombManager* bombManager = nullptr;
        int32_t cardId = 0;  // 0: free
    };

    static inline const NoCards kNoCards;

    std::vector<Skill> Skills;
    std::vector<SkillUIReferences*> slotReferences;  // the controls of each position in the bar
    std::vector<platform::GameObject*> slotViews;    // shown while their position holds a skill
    const CardBonusSource* cards = &kNoCards;        // never null
    const SkillSettings* settings = nullptr;
    PlayerData* playerData = nullptr;

    // Matches the skill objects to the equipped skill cards.
    void HandleEquipmentChanged();
    void RestartSkills();
    void UpdateSkills();
    void SkipCooldown();

    Skill* SkillOfCard(int32_t cardId);
    // The per-skill values that follow from the card: how the volley drops.
    void Prepare(Skill& skill, const SkillCardStats& card) const;

protected:
    void Start() override;
    void SingletonDestroy() override;

private:
    std::vector<platform::Event<>::Handle> stats_;
    std::vector<bool> keep_;
    bool started_ = false;
};

}  // namespace rw
