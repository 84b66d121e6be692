/*
 * Turns a span of time away into drawn cards and the tiles that show them. GetRewards discards the
 * previous result, works out how many draws the time is worth, picks a weighted category for each
 * and asks dropCard for a card. ShowIdleRewards then groups the rewards list into tiles and
 * records their objects in shownObjects, which is what lets the next call destroy them.
 */
#include "idle/IdleRewards.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rw {

int32_t IdleRewards::CardCount(float awayTime, int32_t everyXSeconds) {
    // The negated comparison also turns a NaN time into 0 cards.
    if (everyXSeconds <= 0 || !(awayTime > 0)) return 0;
    // A 32-bit count of whole seconds; the allowance keeps real absences far below its limit.
    const double whole = std::floor(static_cast<double>(awayTime));
    // Casting a double beyond the int32_t range is undefined, so the clamp comes before the cast.
    // With 1440 seconds per card, 4000 seconds give 4000 / 1440 = 2 cards and the remainder is
    // dropped.
    const double limit = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole < limit ? whole : limit) / everyXSeconds;
}

void IdleRewards::GetRewards(float awayTime) {
    DestroyRewards();
    rewards.clear();
    if (!Done(summonWeaponTutorialDone)) return;
    rewardCount = debugRewards ? debugRewardCount : CardCount(awayTime, rewardEveryXSeconds);
    if (!dropCard) return;
    for (int32_t i = 0; i < rewardCount; ++i) {
        // A draw may yield no card, so rewards can end up shorter than rewardCount.
        if (std::optional<DroppedCard> card = dropCard(GetWeightedRandomType())) rewards.push_back(std::move(*card));
    }
    ShowIdleRewards(static_cast<int32_t>(rewards.size()));
}

IdleRewards::Category IdleRewards::GetWeightedRandomType() const {
    float weapon = 0.45f;
    float armor = 0.45f;
    float skill = 0.1f;
    if (!Done(summonSkillTutorialDone)) {
        weapon = 0.5f;
        armor = 0.5f;
        skill = 0;
    }
    const float total = weapon + armor + skill;
    const float r = (random ? random() : platform::Random::Global().Value()) * total;
    if (r < weapon) return Category::Weapon;
    // Doubling weapon stands for weapon + armor and holds only while both shares are equal. With
    // 0.45, 0.45 and 0.1, an r of 0.6 gives armor and 0.95 gives skill.
    if (r < weapon * 2) return Category::Armor;
    // The third share only exists while skills are granted.
    return skill > 0 ? Category::Skill : Category::Armor;
}

void IdleRewards::ShowIdleRewards(int32_t /*amount*/) {
    if (!tileTemplate || !contentTransform) return;
    // A vector keeps the tiles in the order of first draw: cards "1 7", "2 3", "1 7" make two
    // tiles, counting 2 and 1.
    std::vector<std::pair<std::string, RewardUIHolder*>> groups;
    for (const DroppedCard& card : rewards) {
        const std::string key = std::to_string(static_cast<int32_t>(card.category)) + " " + std::to_string(card.Id);
        RewardUIHolder* tile = nullptr;
        for (auto& [name, holder] : groups) {
            if (name == key) tile = holder;
        }
        if (!tile) {
            tile = tileTemplate(contentTransform);
            if (!tile) continue;
            groups.emplace_back(key, tile);
            shownObjects.push_back(tile->gameObject());
            tile->Count = 0;
            if (tile->ItemImage) tile->ItemImage->sprite = card.image;
            if (tile->BG) tile->BG->color = card.rarityColor;
            if (tile->NewIndication) tile->NewIndication->SetActive(card.isNew);
        }
        ++tile->Count;
        if (tile->CountText) tile->CountText->text = std::to_string(tile->Count);
    }
}

void IdleRewards::DestroyRewards() {
    for (platform::GameObject* object : shownObjects) object->scene()->Destroy(object);
    shownObjects.clear();
}

}  // namespace rw
