#pragma once

namespace rw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

// The on-screen controls of one skill slot; any part may be absent.
struct SkillUIReferences {
    platform::Button* button = nullptr;
    platform::Image* cooldownImage = nullptr;  // radial fill
    platform::Image* skillImage = nullptr;
    platform::GameObject* enabledFX = nullptr;  // ready glow
    platform::GameObject* isActiveIndication = nullptr;
    platform::GameObject* waitingForEnemiesIndication = nullptr;
    platform::Text* cooldownText = nullptr;
};

}  // namespace rw
