/*
 * Drives a timed boost bought with gems through a simulated scene. A click on the tile charges the
 * shared player record and raises its multiplier, the manager lists the running boosts, and scene
 * ticks use up the time. The second test carries a running boost through a set of save keys into a
 * fresh scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/PlayerData.h"
#include "idle/BoostManager.h"
#include "idle/CPSTimeBoost.h"
#include "idle/GeneratorData.h"
#include "idle/SetUIFromBoostData.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "save/GeneratorsSaveSection.h"

namespace rw {
namespace {

struct BoostRun {
    explicit BoostRun(const platform::SaveKeySet* keys = nullptr) {
        platform::Time::Reset();
        player.CpsTimeBoostMultipler = 1;
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* object = scene->CreateGameObject("Boosts");
        // The object stays inactive while its components are wired and the keys are loaded, so the
        // activation below finds pointers and saved state in place.
        object->SetActive(false);
        manager = object->AddComponent<BoostManager>();
        boost = object->AddComponent<CPSTimeBoost>();
        boost->boostData.value = 1;
        boost->boostData.time = 60;
        boost->boostData.cost = 50;
        boost->playerData = &player;
        boost->boostManager = manager;
        tile = object->AddComponent<SetUIFromBoostData>();
        tile->boostData = boost->boostData;
        tile->playerData = &player;
        tile->CPSTimeBoostScript = boost;
        if (keys) GeneratorsSaveSection(&none, boost).Load(*keys);
        object->SetActive(true);
        scene->RunFrames(1);
    }

    // Declared before the scene and therefore destroyed after it: the components hold a pointer to
    // this record.
    PlayerData player;
    std::vector<GeneratorData> none;
    std::unique_ptr<platform::Scene> scene;
    BoostManager* manager = nullptr;
    CPSTimeBoost* boost = nullptr;
    SetUIFromBoostData* tile = nullptr;
};

TEST(BoostTest, ATimeBoostIsBoughtWithGemsAndEndsAfterItsTime) {
    BoostRun run;
    run.player.premiumCurrency = 40;
    run.tile->OnBoostButtonClicked();
    EXPECT_EQ(run.player.CpsTimeBoostMultipler, 1);
    EXPECT_EQ(run.player.premiumCurrency, 40);

    // 120 gems less one price of 50 leave 70; a second charge would leave 20. The boost's value of
    // 1 is added to the multiplier, giving 2.
    run.player.premiumCurrency = 120;
    run.tile->OnBoostButtonClicked();
    run.tile->OnBoostButtonClicked();  // one runs at a time
    EXPECT_EQ(run.player.premiumCurrency, 70);
    EXPECT_EQ(run.player.CpsTimeBoostMultipler, 2);
    EXPECT_EQ(run.manager->activeTimeBoosts.size(), 1u);
    run.scene->Tick(61);
    EXPECT_EQ(run.player.CpsTimeBoostMultipler, 1);
    EXPECT_TRUE(run.manager->activeTimeBoosts.empty());
}

TEST(BoostTest, ARunningBoostOutlivesARestart) {
    platform::SaveKeySet keys;
    float saved = 0;
    {
        BoostRun run;
        run.player.premiumCurrency = 50;
        run.tile->OnBoostButtonClicked();
        run.scene->Tick(20);
        saved = run.boost->remainingTime;
        std::vector<GeneratorData> none;
        GeneratorsSaveSection(&none, run.boost).Save(keys);
    }
    BoostRun again(&keys);
    again.player.CpsTimeBoostMultipler = 2;  // as the saved record holds it
    EXPECT_TRUE(again.boost->boostActive);
    EXPECT_NEAR(again.boost->remainingTime, saved, 0.1);
    // About 40 of the 60 seconds were left after the 20 played, so 41 more end the boost and take
    // its 1 off again.
    again.scene->Tick(41);
    EXPECT_EQ(again.player.CpsTimeBoostMultipler, 1);
}

}  // namespace
}  // namespace rw
