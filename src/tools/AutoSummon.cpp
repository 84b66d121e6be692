/*
 * Spends gems on summons by pressing the portal's buttons in repeated passes. Each pass first
 * helps the current achievement, then tries the small buttons in a rotating order, and every
 * summon goes through PressAndClose, which also shuts the results. One flag, handed by reference
 * through the helpers, records whether the pass pressed anything; a pass without a press ends the
 * run.
 */
#include "tools/AutoSummon.h"

#include <array>

#include "core/PlayerData.h"
#include "goals/AchievementData.h"
#include "goals/AchievementManagerB.h"
#include "goals/ChapterUnlocks.h"

namespace rw {

void AutoSummon::StartTest() {
    // The amount must exceed kMinimumGems: 15 gems complete at once, 16 start a run. It is checked
    // only here; later passes depend on whether the buttons are pressable.
    if (IsLocked(SummonTab) || !playerData || !(playerData->premiumCurrency > kMinimumGems)) {
        Complete();
        return;
    }
    StartCoroutine(Run());
}

void AutoSummon::StopTest() {
    StopAllCoroutines();
    PressIfShown(SummonCloseButton);
}

platform::Routine AutoSummon::PressAndClose(platform::Button* button, bool& pressed) {
    // Returns before any wait, so null or unpressable buttons cost the pass no time.
    if (!Press(button)) co_return;
    pressed = true;
    co_await platform::WaitForSeconds(1);
    PressIfShown(SummonCloseButton);
    co_await platform::WaitForSeconds(standardWaitTime);
}

platform::Routine AutoSummon::HelpAchievement(bool& pressed) {
    const AchievementData* current = achievements ? achievements->currentAchievementobject : nullptr;
    // A claimable achievement needs no more summons, so it gets no help.
    if (!current || achievements->isClaimable) co_return;
    using Type = AchievementData::AchievementType;
    platform::Button* mid = nullptr;
    platform::Button* small = nullptr;
    switch (current->achievementType) {
        case Type::summonWeapons:
            mid = SummonWeaponsMid, small = SummonWeaponsSmall;
            break;
        case Type::summonArmor:
            mid = SummonArmorMid, small = SummonArmorSmall;
            break;
        case Type::summonSkills:
            mid = SummonSkillsMid, small = SummonSkillsSmall;
            break;
        default:
            co_return;
    }
    co_await PressAndClose(IsPressable(mid) ? mid : small, pressed);
}

platform::Routine AutoSummon::Run() {
    SelectIfDeselected(SummonTab);
    co_await platform::WaitForSeconds(standardWaitTime);
    for (;;) {
        bool pressed = false;
        co_await HelpAchievement(pressed);
        using Feature = ChapterUnlocks::Feature;
        // Without unlocks wired, both features count as reached. An unreached one becomes a null
        // entry, which Press refuses.
        const bool skills = !unlocks || unlocks->IsReached(Feature::Skills);
        const bool companions = !unlocks || unlocks->IsReached(Feature::Companions);
        platform::Button* weapons = SummonWeaponsSmall;
        platform::Button* armor = SummonArmorSmall;
        platform::Button* skill = skills ? SummonSkillsSmall : nullptr;
        platform::Button* companion = companions ? SummonCompanionsSmall : nullptr;
        std::array<platform::Button*, 4> order{};
        switch (summonVariation) {
            case 0:
                order = {weapons, armor, skill, companion};
                break;
            case 1:
                order = {armor, weapons, companion, skill};
                break;
            case 2:
                order = {skill, companion, armor, weapons};
                break;
            default:
                order = {companion, skill, weapons, armor};
                break;
        }
        // A small summon opens its results, which close before the next press.
        for (platform::Button* button : order) co_await PressAndClose(button, pressed);
        // The field outlives the run, so the next run continues the rotation where this one
        // stopped.
        summonVariation = summonVariation >= 4 ? 0 : summonVariation + 1;
        co_await platform::NextFrame();
        if (!pressed) break;
    }
    Complete();
}

}  // namespace rw
