#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Curve.h"

namespace rw::platform {
class CanvasGroup;
class Image;
class ShapeRenderer;
class Text;
}  // namespace rw::platform

namespace rw {

// The authored part of an AnimateFX: its curves, switches and timings (assets/data/effects.json).
struct AnimateFXSettings {
    platform::Curve alpha;     // opacity factor
    platform::Curve scale;     // uniform scale
    platform::Curve rotation;  // degrees about z
    platform::Curve yPos;      // local y
    float rotationSpeed = 0;   // degrees per second
    platform::Curve charSpacing;
    bool animateRotation = false;
    bool animateRotationWithCurve = false;
    bool animateAlpha = false;
    bool animateScale = false;
    bool animateYPos = false;
    bool useOrgYPos = false;  // yPos is added to the remembered y
    float orgYPos = 0;
    bool animateCharSpacing = false;
    bool isText = false;
    bool isCanvasGroup = false;
    bool deactivateAtEnd = false;
    float deactivateTime = 0;  // unscaled by timeScale
    bool playOnStart = true;   // false: hidden at set-up until Play
    float timeScale = 1;       // the curves are read at timeScale x elapsed seconds
    bool isSprite = false;
    bool sendRestartToChildren = false;
};

// A curve-driven player that fades, scales, moves, turns or spaces out one screen element or sprite.
// Showing the object starts it from time 0.
class AnimateFX : public platform::Component, public AnimateFXSettings {
public:
    float orgAlpha = 1;
    platform::Image* image = nullptr;
    platform::Text* text = nullptr;
    float timeSinceStart = 0;
    bool setupDone = false;

    void Play();
    void PlayRestart();
    // Starts over from time 0 at the next frame without touching the current state.
    void Restart() { timeSinceStart = 0; }

    // Named settings; on a fault logs one error naming the file and the key and returns nothing.
    static std::optional<std::map<std::string, AnimateFXSettings, std::less<>>> LoadPresets(
        const std::filesystem::path& file);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Setup();
    void ApplyAt(float t);
    void SetTargetAlpha(float value);
    float LocalY() const;
    void SetLocalY(float value);

    platform::CanvasGroup* canvasGroup_ = nullptr;
    platform::ShapeRenderer* sprite_ = nullptr;
};

}  // namespace rw
