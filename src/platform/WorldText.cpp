/*
 * Keeps each text in its scene's registry from enable to disable; All copies that registry out in
 * drawing order.
 */
#include "platform/WorldText.h"

#include "platform/SceneRegistry.h"

namespace rw::platform {

void WorldText::All(const Scene* scene, std::vector<WorldText*>& out) {
    SceneRegistry<WorldText>::CopyInDrawOrder(scene, out);
}

void WorldText::OnEnable() { SceneRegistry<WorldText>::Add(scene(), this); }

void WorldText::OnDisable() { SceneRegistry<WorldText>::Remove(scene(), this); }

}  // namespace rw::platform
