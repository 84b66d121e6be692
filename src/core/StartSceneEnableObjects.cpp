/*
 * Start launches a coroutine that walks the list in order, so the order of the list decides what
 * appears first.
 */
#include "core/StartSceneEnableObjects.h"

namespace rw {
namespace {
constexpr int kFramesBeforeFirst = 3;
}  // namespace

void StartSceneEnableObjects::Start() { StartCoroutine(EnableObjects()); }

platform::Routine StartSceneEnableObjects::EnableObjects() {
    co_await platform::WaitFrames(kFramesBeforeFirst);
    for (platform::GameObject* object : objectsToEnable) {
        // A null entry is skipped but still takes its frame.
        if (object) object->SetActive(true);
        co_await platform::NextFrame();
    }
}

}  // namespace rw
