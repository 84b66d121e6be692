/*
 * Builds the whole battle scene over an in-memory save and prefs, then drives it as a player
 * would: cards are equipped through the card helper, frames are run, and buttons are tapped at
 * their place on the screen. The results are read from the scene objects and from the shared
 * instances for skills, companions and player data. Each test gets a newly built scene from the
 * fixture, and equipment changes are followed by one frame before they are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cards/CardEquipHelper.h"
#include "cards/DatabaseController.h"
#include "combat/BombManager.h"
#include "combat/CompanionObjects.h"
#include "combat/PlayerTurret.h"
#include "combat/SkillButton.h"
#include "combat/SkillsObjects.h"
#include "combat/Spawner.h"
#include "core/PlayerDataHolder.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleScene.h"

namespace {
using namespace rw;
using platform::Scene;

// The battle scene over in-memory files: the cards equipped through the card system reach the skill bar and
// the companions beside the tower, and the bar's buttons are pressed as a finger would.
class SkillBattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The generator is global, so it is seeded before the build to give each test the same
        // random sequence, whatever ran earlier.
        platform::Random::Global().Seed(5);
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.assetsDir = std::filesystem::path(RW_SOURCE_DIR) / "assets";
        // A fatal failure in SetUp makes the test body be skipped, so no test goes on with a
        // half-built scene.
        ASSERT_TRUE(BuildBattleScene(scene, options));
        scene.RunFrames(1);
    }

    // Sets the unlock flag directly on the card's data, then equips it by the normal route. The
    // lookup result is used unchecked, so the id must exist in that category.
    static void Equip(CardCategoryEnum category, int32_t id, const std::string& slot) {
        DatabaseController::FindCard(category, id)->Data->IsUnlocked = true;
        CardEquipHelper::EquipCard(category, id, slot);
    }

    // The object must exist even when it is hidden, because the result of Find is used at once; a
    // hidden button is an inactive object, not a missing one.
    bool Shown(const std::string& name) const { return scene.Find(name)->activeInHierarchy(); }
    void Tap(const std::string& name) const {
        // Taps the centre of the control's rectangle through the event system rather than calling
        // the button, so the hit test is covered as well.
        const auto* rect = scene.Find(name)->GetComponent<platform::RectTransform>();
        platform::EventSystem::Instance->Tap(rect->GetWorldRect().center());
    }

    // The scene is given pointers to the save file and prefs. Members are destroyed in reverse
    // order, so declaring these two first keeps them alive until the scene is gone.
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    Scene scene;
};

TEST_F(SkillBattleSceneTest, EquippedSkillsGetTheirButtonsAndCompanionsStandAtTheirSlots) {
    EXPECT_FALSE(Shown("SkillButton0"));  // nothing equipped on a new game
    EXPECT_TRUE(Shown("AutoSkillButton"));
    // Slots are named from "1" but the buttons count from 0, so slot "1" shows up as SkillButton0.
    Equip(CardCategoryEnum::Skill, 2, "1");
    Equip(CardCategoryEnum::Companion, 3, "2");
    scene.RunFrames(1);
    EXPECT_TRUE(Shown("SkillButton0"));
    EXPECT_FALSE(Shown("SkillButton1"));
    SkillsObjects::Skill* skill = SkillsObjects::Instance->SkillOfCard(2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->bombManager->skillCard.Amount, 3);
    CompanionObjects::Companion* companion = CompanionObjects::Instance->CompanionOfCard(3);
    ASSERT_NE(companion, nullptr);
    EXPECT_TRUE(companion->object->activeSelf());
    // Checks for the slot before taking its transform, so a missing slot fails the assertion below
    // instead of dereferencing null.
    const platform::Transform* point =
        scene.Find("Companion Slots")->Find("2") ? &scene.Find("Companion Slots")->Find("2")->transform() : nullptr;
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(companion->object->transform().position(), point->position());

    // Ready once the card's cooldown has run; then the press starts the volley.
    scene.Tick(skill->button->cooldownDuration + 0.1f);
    ASSERT_FALSE(skill->button->isOnCooldown);
    Tap("SkillButton0");
    EXPECT_TRUE(skill->button->isActive);

    // From here on the earlier skill pointer is not used again; the skill is looked up anew, and
    // the lookup has to give null.
    CardEquipHelper::UnequipCard(CardCategoryEnum::Skill, 2);
    scene.RunFrames(1);
    EXPECT_FALSE(Shown("SkillButton0"));
    EXPECT_EQ(SkillsObjects::Instance->SkillOfCard(2), nullptr);
}

TEST_F(SkillBattleSceneTest, TheAutoSkillButtonFlipsTheSavedSwitch) {
    PlayerData& player = *PlayerDataHolder::Instance->playerData;
    // A copy, because player refers to the live data that the tap changes.
    const bool before = player.autoSkill;
    Tap("AutoSkillButton");
    EXPECT_NE(player.autoSkill, before);
}

}  // namespace
