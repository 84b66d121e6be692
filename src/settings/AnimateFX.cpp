/*
 * Plays authored curves on one object's opacity, scale, rotation, height or letter spacing, and
 * reads named presets for them from JSON. Setup runs once to find the target component and
 * remember its original look. After that Update advances timeSinceStart and ApplyAt writes the
 * curve values for that moment. Play and PlayRestart run Setup before showing the object, since
 * Setup may hide it.
 */
#include "settings/AnimateFX.h"

#include "core/DataFile.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ShapeRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rw {
namespace {
using platform::Curve;

// Ties a JSON key to the curve it fills and to the switch that needs it, so one loop in ReadPreset
// can check all the curves.
struct CurveKey {
    const char* name;
    Curve AnimateFXSettings::*curve;
    bool AnimateFXSettings::*animate;  // the switch that makes the curve required
};

constexpr CurveKey kCurves[] = {
    {"alpha", &AnimateFXSettings::alpha, &AnimateFXSettings::animateAlpha},
    {"scale", &AnimateFXSettings::scale, &AnimateFXSettings::animateScale},
    {"rotation", &AnimateFXSettings::rotation, &AnimateFXSettings::animateRotationWithCurve},
    {"yPos", &AnimateFXSettings::yPos, &AnimateFXSettings::animateYPos},
    {"charSpacing", &AnimateFXSettings::charSpacing, &AnimateFXSettings::animateCharSpacing},
};

constexpr std::pair<const char*, bool AnimateFXSettings::*> kSwitches[] = {
    {"animateRotation", &AnimateFXSettings::animateRotation},
    {"animateRotationWithCurve", &AnimateFXSettings::animateRotationWithCurve},
    {"animateAlpha", &AnimateFXSettings::animateAlpha},
    {"animateScale", &AnimateFXSettings::animateScale},
    {"animateYPos", &AnimateFXSettings::animateYPos},
    {"useOrgYPos", &AnimateFXSettings::useOrgYPos},
    {"animateCharSpacing", &AnimateFXSettings::animateCharSpacing},
    {"isText", &AnimateFXSettings::isText},
    {"isCanvasGroup", &AnimateFXSettings::isCanvasGroup},
    {"deactivateAtEnd", &AnimateFXSettings::deactivateAtEnd},
    {"playOnStart", &AnimateFXSettings::playOnStart},
    {"isSprite", &AnimateFXSettings::isSprite},
    {"sendRestartToChildren", &AnimateFXSettings::sendRestartToChildren},
};

// Every key is optional and keeps the default of a new component; a curve is required by its switch.
std::optional<AnimateFXSettings> ReadPreset(const nlohmann::json& object, const std::string& source) {
    std::optional<DataFile> file = DataFile::FromJson(object, source);
    if (!file) return std::nullopt;
    AnimateFXSettings settings;
    // The switches are read first because the curve loop below uses them to decide which curves
    // are required.
    for (const auto& [key, field] : kSwitches) {
        if (file->Has(key)) file->Read(key, settings.*field);
    }
    if (file->Has("rotationSpeed")) file->Read("rotationSpeed", settings.rotationSpeed);
    if (file->Has("orgYPos")) file->Read("orgYPos", settings.orgYPos);
    if (file->Has("deactivateTime")) file->ReadAtLeast("deactivateTime", settings.deactivateTime, 0.0f);
    if (file->Has("timeScale")) file->ReadAtLeast("timeScale", settings.timeScale, 0.0f);
    for (const CurveKey& key : kCurves) {
        if (!file->Has(key.name)) {
            if (settings.*key.animate) file->Fail(key.name, "is missing");
            continue;
        }
        std::optional<Curve> curve = Curve::FromJson(object.at(key.name), source + " " + key.name);
        if (!curve) {
            file->Fail(key.name, "is not a curve");
        } else if (curve->Keys().empty() && settings.*key.animate) {
            file->Fail(key.name, "has no keys");
        } else {
            settings.*key.curve = std::move(*curve);
        }
    }
    // Reading goes on after a fault, and the whole preset is dropped here if one was recorded.
    if (!file->ok()) return std::nullopt;
    return settings;
}
}  // namespace

// The clock is reset before Setup, so the first ApplyAt shows time 0.
void AnimateFX::OnEnable() {
    timeSinceStart = 0;
    Setup();
}

// Later calls return at once, so the original alpha and height are taken before the animation has
// changed them and are not measured again.
void AnimateFX::Setup() {
    if (setupDone) return;
    if (isText) {
        text = GetComponent<platform::Text>();
        if (text) orgAlpha = text->color.a;
    } else if (!isCanvasGroup && !isSprite) {
        image = GetComponent<platform::Image>();
        if (image) {
            // An Image disabled in the scene would stay unseen while its alpha is animated.
            image->SetEnabled(true);
            orgAlpha = image->color.a;
        }
    }
    if (isCanvasGroup) {
        canvasGroup_ = GetComponent<platform::CanvasGroup>();
        if (canvasGroup_) orgAlpha = canvasGroup_->alpha;
    }
    // Play shows the object again after Setup. The OnEnable that follows finds setupDone set and
    // does not hide it a second time.
    if (!playOnStart) gameObject()->SetActive(false);
    if (isSprite) {
        sprite_ = GetComponent<platform::ShapeRenderer>();
        if (sprite_) orgAlpha = sprite_->color.a;
    }
    // The resting height must be read before ApplyAt moves the object; it replaces an orgYPos that
    // came from a preset. With a resting y of 40, a curve value of 5 places the object at 45.
    if (animateYPos && useOrgYPos) orgYPos = LocalY();
    ApplyAt(timeScale * timeSinceStart);
    setupDone = true;
}

void AnimateFX::Update() {
    timeSinceStart += platform::Time::deltaTime;
    if (animateRotation) {
        // The turn adds to the current rotation each frame: 90 degrees per second over a 0.02 s
        // frame adds 1.8 degrees.
        transform().SetLocalRotation(
            transform().localRotation() *
            platform::Quaternion::AngleAxis(rotationSpeed * platform::Time::deltaTime, platform::Vector3::forward()));
    }
    ApplyAt(timeScale * timeSinceStart);
    // The limit is in plain elapsed seconds: with a timeScale of 2 and a deactivateTime of 1, the
    // curves have been read up to about 2 when the object hides.
    if (deactivateAtEnd && timeSinceStart > deactivateTime) gameObject()->SetActive(false);
}

// Each value is computed from t and the remembered originals, not from the last frame, so repeated
// calls with the same t give the same look.
void AnimateFX::ApplyAt(float t) {
    // The curve is a factor on the original opacity: 0.8 at a curve value of 0.5 gives 0.4.
    if (animateAlpha) SetTargetAlpha(orgAlpha * alpha.Evaluate(t));
    if (animateScale) {
        const float s = scale.Evaluate(t);
        transform().SetLocalScale({s, s, s});
    }
    if (animateYPos) SetLocalY(yPos.Evaluate(t) + (useOrgYPos ? orgYPos : 0.0f));
    if (animateRotationWithCurve) {
        // This sets an absolute angle, so it replaces the turn Update has just added when both
        // rotation switches are on.
        transform().SetLocalRotation(
            platform::Quaternion::AngleAxis(rotation.Evaluate(t), platform::Vector3::forward()));
    }
    if (animateCharSpacing && isText && text) text->characterSpacing = charSpacing.Evaluate(t);
}

// The clock is not reset here. A hidden object starts over through OnEnable, while one already
// showing simply plays on.
void AnimateFX::Play() {
    Setup();
    gameObject()->SetActive(true);
}

void AnimateFX::PlayRestart() {
    timeSinceStart = 0;
    Setup();
    // Setup does nothing after its first run, so the first frame's look has to be applied here.
    ApplyAt(0);
    if (sendRestartToChildren) {
        // Only direct children are restarted; each passes the restart on if its own
        // sendRestartToChildren is set.
        for (platform::Transform* child : transform().children()) {
            if (auto* player = child->gameObject()->GetComponent<AnimateFX>()) player->PlayRestart();
        }
    }
    gameObject()->SetActive(true);
}

void AnimateFX::SetTargetAlpha(float value) {
    if (isText) {
        if (text) text->color.a = value;
    } else if (isCanvasGroup) {
        if (canvasGroup_) canvasGroup_->alpha = value;
    } else if (isSprite) {
        if (sprite_) sprite_->color.a = value;
    } else if (image) {
        image->color.a = value;
    }
}

// Must read the same coordinate that SetLocalY writes, or the remembered height would not match
// the one applied.
float AnimateFX::LocalY() const {
    if (const auto* rect = GetComponent<platform::RectTransform>()) return rect->anchoredPosition.y;
    return transform().localPosition().y;
}

void AnimateFX::SetLocalY(float value) {
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        rect->anchoredPosition.y = value;
    } else {
        platform::Vector3 at = transform().localPosition();
        at.y = value;
        transform().SetLocalPosition(at);
    }
}

std::optional<std::map<std::string, AnimateFXSettings, std::less<>>> AnimateFX::LoadPresets(
    const std::filesystem::path& file) {
    const std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    if (!json) return std::nullopt;
    // find gives end() on a value that is not an object, so it may come before the type check.
    const auto presets = json->find("AnimateFX");
    if (!json->is_object() || presets == json->end() || !presets->is_object()) {
        platform::Log::Error("Invalid data in " + file.string() + ": key \"AnimateFX\" must be an object");
        return std::nullopt;
    }
    std::map<std::string, AnimateFXSettings, std::less<>> out;
    // One bad preset voids the whole result, but the loop goes on so that the remaining presets
    // are checked too.
    bool ok = true;
    for (const auto& [name, object] : presets->items()) {
        std::optional<AnimateFXSettings> settings = ReadPreset(object, file.string() + " AnimateFX." + name);
        if (settings) {
            out.emplace(name, std::move(*settings));
        } else {
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace rw
