/*
 * Builds the title screen: a night sky, a round arena with a tower, looping enemies and shots, and
 * a canvas with the title, the PLAY button and the version. TitleScene::Build calls the helpers
 * one after another, and from then on the motion comes from endless tweens, with no update code
 * here. The enemies and shots are decoration driven by separate tweens and never meet in the code.
 * The one piece of state is the press count, which lives in the button's listener and feeds the
 * status line.
 */
#include "scenes/TitleScene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "settings/AudioSource.h"
#include "settings/VolumeFadeIn.h"

namespace rw {
namespace {
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::ShapeRenderer;
using platform::Theme;
using platform::Tween;
using platform::UIFactory;
using platform::Vector2;
using platform::Vector3;

// At 100 pixels per unit the arena's centre lies 90 pixels below the middle of the canvas, at 1050
// of 1920, and its rim spans 600 to 1500, between the subtitle and the PLAY button.
constexpr float kArenaZ = -0.9f;  // the arena sits below the title
constexpr float kArenaRadius = 4.5f;
// An enemy's radius is 0.3, so at 4.2 its outer edge just touches the arena's rim at 4.5.
constexpr float kSpawnRadius = 4.2f;
// Distance from the tower's centre at which the walk ends. Less the enemy's radius that leaves
// 1.1, just outside the plaza's corners at 1.05.
constexpr float kTowerReach = 1.4f;
constexpr int kEnemies = 7;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

ShapeRenderer* AddShape(Scene& scene, const std::string& name, ShapeRenderer::Kind kind, Color color, Vector3 position,
                        int sortingOrder) {
    GameObject* object = scene.CreateGameObject(name);
    object->transform().SetLocalPosition(position);
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->kind = kind;
    shape->color = color;
    shape->sortingOrder = sortingOrder;
    return shape;
}

// Rings share the arena's centre and sorting order 1, which keeps them under the plaza, the
// enemies and the tower.
ShapeRenderer* AddRing(Scene& scene, const std::string& name, float radius, float thickness, Color color) {
    ShapeRenderer* ring = AddShape(scene, name, ShapeRenderer::Kind::Ring, color, {0, 0, kArenaZ}, 1);
    ring->radius = radius;
    ring->thickness = thickness;
    return ring;
}

void BuildSky(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographicSize = 9.6f;  // 100 reference pixels per unit on the 1920-pixel canvas
    camera->backgroundColor = Color::FromHex(0x0e1220);
    // A fixed scatter of faint stars above the arena.
    for (int i = 0; i < 28; ++i) {
        // The remainders spread the stars without a random source, so the sky is the same on each
        // start. x falls in -5.2 to 5.2 and z in 2.7 to 9.2; star 3 gets 11.13 - 10.4 - 5.2 =
        // -4.47 and 9.2 - 0.67 = 8.53.
        const float x = std::fmod(static_cast<float>(i) * 3.71f, 10.4f) - 5.2f;
        const float z = 9.2f - std::fmod(static_cast<float>(i) * 2.39f, 6.5f);
        ShapeRenderer* star = AddShape(scene, "Star", ShapeRenderer::Kind::Circle,
                                       Color(0.8f, 0.85f, 1, 0.25f + 0.05f * static_cast<float>(i % 5)), {x, 0, z}, 0);
        star->radius = 0.025f + 0.012f * static_cast<float>(i % 3);
    }
}

void BuildArena(Scene& scene) {
    ShapeRenderer* glow =
        AddShape(scene, "Arena Glow", ShapeRenderer::Kind::Circle, Color::FromHex(0x1b2a3a), {0, 0, kArenaZ}, 0);
    glow->radius = kArenaRadius + 0.4f;
    ShapeRenderer* ground =
        AddShape(scene, "Arena", ShapeRenderer::Kind::Circle, Color::FromHex(0x1f3d36), {0, 0, kArenaZ}, 1);
    ground->radius = kArenaRadius;
    AddRing(scene, "Arena Edge", kArenaRadius, 0.14f, Color::FromHex(0x3f7a63));
    AddRing(scene, "Range", 3.1f, 0.05f, Color::FromHex(0x6fcf97, 0.45f));
    AddRing(scene, "Inner Range", 1.9f, 0.03f, Color::FromHex(0x6fcf97, 0.25f));
    ShapeRenderer* plaza =
        AddShape(scene, "Plaza", ShapeRenderer::Kind::Polygon, Color::FromHex(0x4a5668), {0, 0, kArenaZ}, 2);
    for (int i = 0; i < 8; ++i) {
        // The half step puts the first corner at 22.5 degrees, so the octagon turns flat sides,
        // not corners, to the axes.
        const float a = kTwoPi * (static_cast<float>(i) + 0.5f) / 8;
        plaza->points.push_back({1.05f * std::cos(a), 1.05f * std::sin(a)});
    }
    ShapeRenderer* rune =
        AddShape(scene, "Rune", ShapeRenderer::Kind::Polygon, Color::FromHex(0xf2b233, 0.5f), {0, 0, kArenaZ}, 2);
    // Just the outline of the hexagon is drawn. Its corners lie at 2.5 and its sides come no
    // nearer than about 2.17, so it turns freely between the range rings at 1.9 and 3.1.
    rune->filled = false;
    rune->thickness = 0.05f;
    for (int i = 0; i < 6; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / 6;
        rune->points.push_back({2.5f * std::cos(a), 2.5f * std::sin(a)});
    }
    // One turn takes 40 seconds. 360 degrees looks the same as 0, so the restart does not show,
    // and the linear ease keeps the speed even across it.
    Tween::Value(*rune, 0, 360, 40,
                 [rune](float degrees) { rune->transform().SetLocalRotation(platform::Quaternion::Yaw(degrees)); })
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1);
    ShapeRenderer* tower =
        AddShape(scene, "Tower", ShapeRenderer::Kind::Icon, Color::white(), {0, 0, kArenaZ + 0.35f}, 5);
    tower->icon = "tower";
    tower->size = {2.0f, 2.0f};
}

// Enemies walk in from the edge towards the tower, one after another, and start again.
void BuildEnemies(Scene& scene) {
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / kEnemies + 0.3f;
        // Spreads the enemies evenly along the walk, a seventh apart, although their tweens start
        // together.
        const float phase = static_cast<float>(i) / kEnemies;
        ShapeRenderer* body = AddShape(scene, "Enemy", ShapeRenderer::Kind::Circle, Theme::negative, {}, 3);
        body->radius = 0.3f;
        ShapeRenderer* face = AddShape(scene, "Enemy Face", ShapeRenderer::Kind::Icon, Color::white(), {}, 4);
        face->icon = "skull";
        face->size = {0.42f, 0.42f};
        // Both objects are still at the origin here, so the face sits centred on the body and
        // follows it from now on.
        face->gameObject()->SetParent(body->gameObject());
        Tween::Value(*body, 0, 1, 6,
                     [body, angle, phase](float t) {
                         // Wraps the shifted time into 0 to 1. At t = 1 this gives the phase
                         // again, as at t = 0, so the tween's restart causes no jump. Enemy 2 at t
                         // = 0.9 has 0.9 + 0.286 = 1.186, so u = 0.186 and r = 4.2 - 2.8 * 0.186 =
                         // 3.68.
                         const float u = std::fmod(t + phase, 1.f);
                         const float r = kSpawnRadius + (kTowerReach - kSpawnRadius) * u;
                         body->transform().SetLocalPosition({r * std::cos(angle), 0, kArenaZ + r * std::sin(angle)});
                         // The body appears from nothing at the edge and is opaque from u = 0.125,
                         // which is 0.75 seconds into its walk.
                         body->color = Theme::negative.WithAlpha(std::min(1.f, u * 8));
                     })
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1);
    }
}

// Bolts leave the tower in a slow volley.
void BuildShots(Scene& scene) {
    for (int i = 0; i < 5; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / 5 + 1.1f;
        ShapeRenderer* shot = AddShape(scene, "Shot", ShapeRenderer::Kind::Circle, Theme::accent, {}, 6);
        shot->radius = 0.11f;
        // A shot flies from 0.6 to 3.8 units in 1.4 seconds, fast at first because of OutQuad, and
        // is fully transparent at the end, so its return to the tower is not seen. The delays of 0
        // to 1.08 seconds set the five shots apart.
        Tween::Value(
            *shot, 0, 1, 1.4f,
            [shot, angle](float t) {
                const float r = 0.6f + 3.2f * t;
                shot->transform().SetLocalPosition({r * std::cos(angle), 0, kArenaZ + 0.4f + r * std::sin(angle)});
                shot->color = Theme::accent.WithAlpha(1 - t * t);
            })
            .SetEase(platform::Ease::OutQuad)
            .SetLoops(-1)
            .SetDelay(0.27f * static_cast<float>(i));
    }
}

// The anchor is the middle of the canvas' top edge and y counts downwards, so a larger y stands
// lower on the screen.
platform::Text* AddText(GameObject* parent, const std::string& name, const std::string& text, float size, Color color,
                        Vector2 position, Vector2 box) {
    platform::Text* label = UIFactory::CreateLabel(parent, name, text, size);
    label->color = color;
    UIFactory::RectOf(label)->Place({0.5f, 0}, position, box);
    return label;
}

void BuildTitle(GameObject* canvas) {
    const Vector2 box{1000, 200};
    // The shadow is added before the title so that the title covers it; it is offset by 8 units
    // right and down.
    AddText(canvas, "Title Shadow", "Ringward", 168, Color(0, 0, 0, 0.55f), {8, 258}, box)->bold = true;
    AddText(canvas, "Title", "Ringward", 168, Theme::accent, {0, 250}, box)->bold = true;
    AddText(canvas, "Subtitle", "IDLE  TOWER  DEFENCE", 44, Theme::textMuted, {0, 455}, {1000, 60});
}

void BuildPlay(Scene& scene, GameObject* canvas, platform::Audio& audio) {
    GameObject* sounds = scene.CreateGameObject("UI Sounds");
    auto* click = sounds->AddComponent<AudioSource>();
    click->audio = &audio;
    click->channel = 3;

    platform::Button* play = UIFactory::CreateButton(canvas, "Play", "PLAY", Theme::positive);
    UIFactory::RectOf(play)->Place({0.5f, 0}, {0, 1560}, {600, 160});
    auto* background = play->GetComponent<platform::Image>();
    background->cornerRadius = 80;
    background->outlineColor = Color::FromHex(0x2e8a43);
    background->outlineWidth = 8;
    platform::Text* label = play->gameObject()->Find("Label")->GetComponent<platform::Text>();
    label->fontSize = 80;
    label->bold = true;
    label->color = Color::white();
    // Yoyo runs the scale back as well, so one full pulse takes 1.8 seconds and has no jump.
    Tween::Scale(play->transform(), {1.05f, 1.05f, 1}, 0.9f)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, Tween::LoopType::Yoyo);

    platform::Text* status = AddText(canvas, "Status", "Tap PLAY to defend the ring", Theme::bodyFontSize, Theme::text,
                                     {0, 1735}, {1000, 60});
    // Shared, because the listener captures by value and outlives this function: a reference to a
    // local would dangle, and a plain int copied into the lambda could not be changed there. The
    // count starts at 0 whenever the scene is built.
    auto presses = std::make_shared<int>(0);
    const platform::Audio::ClipId clickClip = audio.Clip("ClickA");
    play->onClick.Add(play, [=] {
        ++*presses;
        click->PlayOneShot(clickClip);
        status->text = "Get ready! Battles started: <color=#f2b233><b>" + std::to_string(*presses) + "</b></color>";
    });
}

void BuildMusic(Scene& scene, platform::Audio& audio) {
    GameObject* object = scene.CreateGameObject("Music");
    auto* music = object->AddComponent<AudioSource>();
    music->audio = &audio;
    music->music = true;
    music->loop = true;
    music->clip = audio.Clip("Music");
    object->AddComponent<VolumeFadeIn>()->maxVolume = 0.6f;
    // Comes last, when the source already has its audio, clip and loop flag and the fade is
    // attached.
    music->Play();
}
}  // namespace

// The click and music sources keep the address of audio, so it must outlive the scene's objects.
void TitleScene::Build(Scene& scene, platform::Audio& audio) {
    scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    BuildSky(scene);
    BuildArena(scene);
    BuildEnemies(scene);
    BuildShots(scene);
    GameObject* canvas = UIFactory::CreateCanvas(scene, "Title Canvas")->gameObject();
    BuildTitle(canvas);
    BuildPlay(scene, canvas, audio);
    AddText(canvas, "Version", "v" + platform::App::Version(), Theme::smallFontSize, Theme::textMuted, {0, 1800},
            {400, 50});
    BuildMusic(scene, audio);
}

}  // namespace rw
