#pragma once

namespace rw::platform {
class GameObject;
class Scene;
}  // namespace rw::platform

namespace rw {

class RewardDisplay;
struct AnimateFXSettings;

// Builds the RewardDisplay with its badge column in the middle of `canvas`, over the arena. The badges
// never catch a tap. `badgePop` is the "RewardBadge" preset (null: badges appear without a pop); a badge
// leaves the screen by itself a little after it popped.
RewardDisplay* BuildRewardDisplay(platform::Scene& scene, platform::GameObject* canvas,
                                  const AnimateFXSettings* badgePop);

}  // namespace rw
