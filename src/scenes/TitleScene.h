#pragma once

namespace rw::platform {
class Audio;
class Scene;
}  // namespace rw::platform

namespace rw {

// The screen the game opens on until the battle scene takes its place: the arena under the game's
// name, and a Play button.
class TitleScene {
public:
    static void Build(platform::Scene& scene, platform::Audio& audio);
};

}  // namespace rw
