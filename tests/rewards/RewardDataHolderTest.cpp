/*
 * Checks how a reward cell turns a type and an amount into an icon, a tint and a text. SetReward
 * stores both values and updates the text and image assigned to the cell. ImageAssetsSO looks up
 * icons by a different set of names, which the second test covers.
 */
#include "rewards/RewardDataHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rw {
namespace {

TEST(RewardDataHolderTest, TheTypePicksTheIconAndTheAmountIsAPlainNumber) {
    struct Case {
        const char* type;
        double value;
        const char* sprite;  // "old" where the image is left as it was
        platform::Color color;
        const char* text;
    };
    const ImageAssetsSO assets;
    // Amounts keep their fraction and are never shortened here: 2.5 stays "2.5" and 1234567 is
    // written out. The keys share one sprite and differ only by tint. "Coins" has no icon in this
    // cell, so only its text changes.
    const std::vector<Case> cases{
        {"Gems", 50, "gem", platform::Color::white(), "50"},
        {"Rubies", 2.5, "ruby", platform::Color::white(), "2.5"},
        {"KeyA", 1, "key", assets.keyAImage.color, "1"},
        {"KeyB", 2, "key", assets.keyBImage.color, "2"},
        {"KeyC", 3, "key", assets.keyCImage.color, "3"},
        {"Dice", 1234567, "dice", platform::Color::white(), "1234567"},
        {"Coins", 7, "old", platform::Color::red(), "7"},
    };
    platform::Scene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        platform::GameObject* object = scene.CreateGameObject("Cell");
        auto* cell = object->AddComponent<RewardDataHolder>();
        cell->RewardText = object->AddComponent<platform::Text>();
        cell->RewardImage = object->AddComponent<platform::Image>();
        // The sprite and colour start at values no icon uses, so an untouched image can be told
        // from one that was set.
        cell->RewardImage->sprite = "old";
        cell->RewardImage->color = platform::Color::red();

        cell->SetReward(c.value, c.type);
        EXPECT_EQ(cell->rewardType, c.type);
        EXPECT_DOUBLE_EQ(cell->rewardValue, c.value);
        EXPECT_EQ(cell->RewardText->text, c.text);
        EXPECT_EQ(cell->RewardImage->sprite, c.sprite);
        EXPECT_EQ(cell->RewardImage->color, c.color);
    }
}

TEST(RewardDataHolderTest, TheDisplayKindsNameTheirIcons) {
    const ImageAssetsSO assets;
    // The lookup returns the address of the member itself, so pointers are compared, and an
    // unknown name gives null.
    EXPECT_EQ(assets.ForKind("Coin"), &assets.coinImage);
    EXPECT_EQ(assets.ForKind("PremiumCurrency"), &assets.premiumCurrencyImage);
    EXPECT_EQ(assets.ForKind("KeyD"), &assets.keyDImage);
    EXPECT_EQ(assets.ForKind("Gems"), nullptr) << "the world reward names are not display kinds";
    EXPECT_EQ(assets.ForKind("coin"), nullptr) << "names match exactly";
}

}  // namespace
}  // namespace rw
