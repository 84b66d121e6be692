/*
 * Checks that a free shop gift pays out once and then locks until its countdown ends, even when
 * the game restarts in between. GiftRun wires a tile, its button and its clock to a product and
 * loads any saved time. The tests press the button through the UI script, pass time by ticks or by
 * an away-time event, and carry the seconds left from one run to the next in a key set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/SetUIFromShopData.h"
#include "rewards/ShopProduct.h"
#include "save/FreeGemSaveSection.h"

namespace rw {
namespace {

// One start of the game with the free gift's tile, loaded from `keys` when given.
struct GiftRun {
    static constexpr float kCooldown = 14400;

    explicit GiftRun(const platform::SaveKeySet* keys = nullptr) {
        platform::Time::Reset();
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* tile = scene->CreateGameObject("Free Gift");
        tile->SetActive(false);
        ui = tile->AddComponent<SetUIFromShopData>();
        ui->productData.costType = ShopData::CostType::FreeWithCountdown;
        ui->productData.value = 20;
        ui->productData.countdownTime = kCooldown;
        ui->playerData = &player;
        ui->button = scene->CreateGameObject("Take", tile)->AddComponent<platform::Button>();
        ui->countdown = scene->CreateGameObject("Clock", tile)->AddComponent<platform::Text>();
        product = tile->AddComponent<ShopProduct>();
        product->setUIFromShopDataScript = ui;
        ui->shopProductScript = product;
        if (keys) FreeGemSaveSection(product).Load(*keys);
        // Activation comes last, so the first frame runs with the finished wiring and the loaded
        // time.
        tile->SetActive(true);
        scene->RunFrames(1);
    }

    bool Ready() const { return ui->button->gameObject()->activeSelf() && !product->IsCoolingDown(); }

    // Declared before the scene so that it outlives it: the UI script in the scene holds a pointer
    // to this record.
    PlayerData player;
    std::unique_ptr<platform::Scene> scene;
    SetUIFromShopData* ui = nullptr;
    ShopProduct* product = nullptr;
};

TEST(ShopTest, TheFreeGiftCoolsDownAcrossARestartAndWhileAway) {
    platform::SaveKeySet keys;
    {
        GiftRun first;
        ASSERT_TRUE(first.Ready());
        first.ui->OnButtonClicked();
        EXPECT_EQ(first.player.premiumCurrency, 20);
        EXPECT_FALSE(first.Ready());
        first.ui->OnButtonClicked();  // a press while it cools down takes nothing
        EXPECT_EQ(first.player.premiumCurrency, 20);
        first.scene->Tick(10);
        FreeGemSaveSection(first.product).Save(keys);
    }
    EXPECT_NEAR(keys.GetFloat("FreeGem_timeLeft"), GiftRun::kCooldown - 10, 0.1);

    GiftRun second(&keys);
    EXPECT_FALSE(second.Ready());
    EXPECT_NEAR(second.product->timeLeft, GiftRun::kCooldown - 10, 0.1);
    // About 14390 s were left, so 14400 s away ends the cooldown with 10 s to spare.
    GameEvents::TimePassedNextFrame(GiftRun::kCooldown);  // away for longer than the cooldown
    second.scene->RunFrames(1);
    EXPECT_TRUE(second.Ready());
    second.ui->OnButtonClicked();
    // The second run has its own player, so 20 is one claim and not a total over both runs.
    EXPECT_EQ(second.player.premiumCurrency, 20);
}

TEST(ShopTest, TheCountdownReadsHoursMinutesAndSeconds) {
    GiftRun run;
    run.product->timeLeft = 3725;
    run.product->ActivateCountdown();
    // Set again so that the frame starts from 3725 whatever ActivateCountdown() put there. 3725 is
    // 1 * 3600 + 2 * 60 + 5, and only the seconds are padded to two digits.
    run.product->timeLeft = 3725;
    run.scene->RunFrames(1);
    EXPECT_EQ(run.ui->countdown->text, "1:2:05");
}

TEST(ShopTest, ASaveWithoutTheGiftKeyKeepsItsStartingValue) {
    const platform::SaveKeySet old;
    GiftRun run(&old);
    EXPECT_TRUE(run.Ready());
    platform::SaveKeySet damaged;
    damaged.SetFloat("FreeGem_timeLeft", -7);
    GiftRun repaired(&damaged);
    EXPECT_TRUE(repaired.Ready());
}

}  // namespace
}  // namespace rw
