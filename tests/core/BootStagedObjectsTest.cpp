/*
 * Runs a staged object list through eight scene frames and records which objects are active after
 * each one, so the initial delay, the pace and the effect of a null entry all show up in one
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartSceneEnableObjects.h"
#include "platform/Scene.h"

namespace rw {
namespace {

TEST(BootStagedObjectsTest, ObjectsComeInOnePerFrameAfterThreeFrames) {
    platform::Scene scene;
    auto* staged = scene.CreateGameObject("Staged")->AddComponent<StartSceneEnableObjects>();
    std::vector<platform::GameObject*> objects;
    for (const char* name : {"First", "Second", "Third"}) {
        objects.push_back(scene.CreateGameObject(name));
        objects.back()->SetActive(false);
    }
    staged->objectsToEnable = {objects[0], nullptr, objects[1], objects[2]};

    std::vector<std::string> activeAfterFrame;
    for (int frame = 1; frame <= 8; ++frame) {
        scene.RunFrames(1);
        std::string active;
        // One digit per object in creation order: "110" means First and Second are on while Third
        // is still off.
        for (const platform::GameObject* object : objects) active += object->activeSelf() ? "1" : "0";
        activeAfterFrame.push_back(active);
    }
    // Frame 1 starts the component; a missing entry only takes its frame.
    EXPECT_EQ(activeAfterFrame, (std::vector<std::string>{"000", "000", "000", "100", "100", "110", "111", "111"}));
}

}  // namespace
}  // namespace rw
