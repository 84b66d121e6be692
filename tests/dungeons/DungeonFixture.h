/*
 * Builds the complete battle scene for dungeon tests and offers short ways to reach the player,
 * the dungeons and the controls by id or name. The accessors go through static Instance pointers,
 * so they work only after SetUp has built the scene, and a derived SetUp must call this one first.
 * Taps are sent to a screen position through the event system rather than to a button's handler.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonManager.h"
#include "goals/ChapterUnlocks.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleScene.h"

namespace rw::testing {

// The whole battle on in-memory files and a simulated clock, as the game builds it.
class DungeonSceneTest : public ::testing::Test {
public:
    inline static const std::filesystem::path kAssets = std::filesystem::path(RW_SOURCE_DIR) / "assets";

protected:
    void SetUp() override {
        // Time is static, so without the reset the values of an earlier test would carry over.
        platform::Time::Reset();
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.clock = &clock;
        options.assetsDir = kAssets;
        ASSERT_TRUE(BuildBattleScene(scene, options));
        scene.Tick(1);
        // Read during SetUp, so a test class that wants the dungeons locked has to clear the flag
        // before that, for example in its constructor.
        if (openDungeons) {
            // A player far enough for every dungeon: a fresh game has them locked.
            Player().ReachedWorld = 4;
            ChapterUnlocks::Instance->NextChapter(true);
        }
    }

    bool openDungeons = true;

public:
    PlayerData& Player() const { return *PlayerDataHolder::Instance->playerData; }
    DungeonManager& Manager() const { return *DungeonManager::Instance; }
    Dungeon& DungeonWithId(int32_t id) const {
        for (Dungeon* dungeon : Manager().dungeons) {
            if (dungeon->dungeonID == id) return *dungeon;
        }
        // Marks the test as failed but still returns a valid reference, so the caller can run on.
        // This needs at least one dungeon in the list.
        ADD_FAILURE() << "no dungeon " << id;
        return *Manager().dungeons.front();
    }
    bool Shown(const std::string& name) const {
        platform::GameObject* object = scene.Find(name);
        return object && object->activeInHierarchy();
    }
    platform::Button* ButtonNamed(const std::string& name) const {
        platform::GameObject* object = scene.Find(name);
        return object ? object->GetComponent<platform::Button>() : nullptr;
    }
    // A finger on the control, as --press does.
    void Tap(const std::string& name) const {
        platform::GameObject* object = scene.Find(name);
        // On failure this leaves only Tap; the calling test continues with its next line.
        ASSERT_TRUE(object && object->activeInHierarchy()) << name << " is not shown";
        platform::EventSystem::Instance->Tap(object->GetComponent<platform::RectTransform>()->GetWorldRect().center());
    }

    // The scene works with pointers to these three, so they are declared before it and destroyed
    // after it.
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    platform::SimulatedClock clock;
    platform::Scene scene;
};

}  // namespace rw::testing
