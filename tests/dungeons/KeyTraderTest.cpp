/*
 * Checks what a sold dungeon key pays and when selling is refused. The rounding is tested on the
 * static SaleAmount alone; the other tests open the trader in a full dungeon scene, change the
 * player's keys or a dungeon directly, and read the button, texts and currency afterwards. Open
 * has to come first wherever a test taps inside the trader.
 */
#include "dungeons/KeyTrader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "dungeons/DungeonFixture.h"

#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplay.h"

namespace rw::testing {
namespace {
using Key = KeyTrader::KeyType;

TEST(KeyTraderRoundingTest, CoinsAsTheyComeOtherCurrenciesToTheEvenNeighbour) {
    struct Case {
        Key key;
        double dungeonReward;
        float factor;
        double expected;
    };
    // KeyA pays the bare product. The others round, and exact halves go to the even number: 12.5
    // gives 12 but 13.5 gives 14, where rounding halves up would give 13 and 14.
    const Case cases[] = {
        {Key::KeyB, 25, 0.5f, 12},   // 12.5
        {Key::KeyC, 27, 0.5f, 14},   // 13.5
        {Key::KeyD, 5, 0.5f, 2},     // 2.5
        {Key::KeyD, 7, 0.5f, 4},     // 3.5
        {Key::KeyB, 6.98, 0.5f, 3},  // 3.49
        {Key::KeyC, 7.02, 0.5f, 4},  // 3.51
        {Key::KeyB, 0.8, 0.5f, 0},   // 0.4
        {Key::KeyA, 25, 0.5f, 12.5}, {Key::KeyA, 1234.5, 0.25f, 308.625},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(KeyTrader::SaleAmount(c.key, c.dungeonReward, c.factor), c.expected)
            << static_cast<int>(c.key) << " " << c.dungeonReward;
    }
}

class KeyTraderTest : public DungeonSceneTest {
protected:
    KeyTrader& Trader() const { return *scene.Find("KeyTrader")->GetComponent<KeyTrader>(); }
    // Time passes after each tap so that the page is up before the next button is used.
    void Open() {
        Tap("DungeonsTab");
        scene.Tick(0.5f);
        Tap("TradeKeys");
        scene.Tick(0.5f);
    }
};

TEST_F(KeyTraderTest, SellingAGemKeyPaysTheRoundedShareThroughTheRewardDisplay) {
    Dungeon& gems = DungeonWithId(2);
    gems.rewardBaseValue = 25;  // a sale worth 12.5 gems
    Player().keyB = 2;
    const double before = Player().premiumCurrency;
    Open();
    Tap("NextKey");
    ASSERT_EQ(Trader().selectedKey, Key::KeyB);
    EXPECT_EQ(Trader().keyAmountText->text, "/2");
    Tap("SellKey");
    EXPECT_EQ(Player().keyB, 1);
    EXPECT_DOUBLE_EQ(Player().premiumCurrency, before + 12);
    EXPECT_EQ(Trader().keyAmountText->text, "/1");
    scene.Tick(0.5f);
    ASSERT_NE(RewardDisplay::Instance, nullptr);
    // Which badge of the pool shows the reward is not fixed, so one active badge with the amount
    // is enough.
    const auto& badges = RewardDisplay::Instance->rewardPool;
    EXPECT_TRUE(std::any_of(badges.begin(), badges.end(), [](const RewardDisplayHolder* badge) {
        return badge->gameObject()->activeInHierarchy() && badge->amountText->text.find("12") != std::string::npos;
    }));
}

TEST_F(KeyTraderTest, TheLastKeyOfARunningDungeonAndLockedDungeonsCannotBeSold) {
    Dungeon& standard = DungeonWithId(1);
    Player().keyA = 1;
    Manager().StartDungeonMode(&standard);
    Open();
    EXPECT_FALSE(Trader().sellButton->IsInteractable());
    EXPECT_FALSE(ButtonNamed("StartDungeon2")->IsInteractable());  // one run at a time
    Player().keyA = 2;
    // The count was changed behind the trader's back; the button follows once the panel is
    // updated.
    Trader().UpdateUI(0);
    EXPECT_TRUE(Trader().sellButton->IsInteractable());

    DungeonWithId(2).unlocked = false;
    // With 5 keys in hand, only the lock can be what disables the button.
    Player().keyB = 5;
    Tap("NextKey");
    EXPECT_TRUE(Shown("KeyTraderLocked"));
    EXPECT_FALSE(Trader().sellButton->IsInteractable());

    platform::LogCapture log;
    Player().keyB = 0;
    // Called directly, since the button is disabled: SellKey checks the count itself and does not
    // take it below 0.
    Trader().SellKey();
    EXPECT_TRUE(log.Contains("Not enough keys!"));
    EXPECT_EQ(Player().keyB, 0);

    // The back key closes the trader before the page under it.
    platform::EventSystem::Instance->KeyDown(platform::Key::Back);
    scene.RunFrames(2);
    EXPECT_FALSE(Shown("KeyTrader"));
    EXPECT_TRUE(Shown("DungeonsPage"));
}

}  // namespace
}  // namespace rw::testing
