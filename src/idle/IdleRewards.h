#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

// One reward tile of the away panel: a card picture, tinted by rarity, with its count.
class RewardUIHolder : public platform::Component {
public:
    platform::Text* CountText = nullptr;
    int32_t Count = 0;
    platform::Image* BG = nullptr;
    platform::Image* ItemImage = nullptr;
    platform::GameObject* NewIndication = nullptr;
};

// The gear cards granted for time away: one per rewardEveryXSeconds, drawn as idle rewards, shown as
// tiles that group identical cards.
class IdleRewards : public platform::Component {
public:
    // The card categories, numbered as the card catalogue numbers them; companions are never granted.
    enum class Category : int32_t { Skill = 0, Weapon = 1, Armor = 2 };

    // A card as the catalogue granted it.
    struct DroppedCard {
        Category category = Category::Weapon;
        int32_t Id = 0;
        std::string image;
        platform::Color rarityColor;
        bool isNew = false;
    };

    platform::GameObject* contentTransform = nullptr;
    std::function<RewardUIHolder*(platform::GameObject* parent)> tileTemplate;
    std::vector<DroppedCard> rewards;
    int32_t rewardCount = 5;
    int32_t rewardEveryXSeconds = 1440;
    int32_t debugRewardCount = 20;
    bool debugRewards = false;
    std::vector<platform::GameObject*> shownObjects;

    // The summon draw without the portal's progress (the card catalogue's idle drop). Unset: no cards.
    std::function<std::optional<DroppedCard>(Category)> dropCard;
    // The tutorial's weapon-summon and skill-summon steps; unset counts as done.
    std::function<bool()> summonWeaponTutorialDone;
    std::function<bool()> summonSkillTutorialDone;
    // Uniform in [0, 1); the game's seeded source unless a test sets one.
    std::function<float()> random;

    static int32_t CardCount(float awayTime, int32_t everyXSeconds);

    void GetRewards(float awayTime);
    Category GetWeightedRandomType() const;
    void ShowIdleRewards(int32_t amount);
    void DestroyRewards();

private:
    static bool Done(const std::function<bool()>& step) { return !step || step(); }
};

}  // namespace rw
