/*
 * Measures drawing and presenting one frame of world shapes and UI rows in a hidden window.
 * AddShapes and AddRows fill a scene, and BM_SdlFrame steps and renders it once before timing. The
 * timed loop only rewrites some texts, renders and presents; it never steps the scene, so game
 * logic stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/sdl/GameHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

constexpr int kShapes = 100;
constexpr int kRows = 150;  // an image and a text each: 300 UI elements

void AddShapes(Scene& scene) {
    scene.CreateGameObject("Camera")->AddComponent<Camera>();
    constexpr ShapeRenderer::Kind kKinds[] = {ShapeRenderer::Kind::Circle,  ShapeRenderer::Kind::Ring,
                                              ShapeRenderer::Kind::Polygon, ShapeRenderer::Kind::Rectangle,
                                              ShapeRenderer::Kind::Line,    ShapeRenderer::Kind::Icon};
    for (int i = 0; i < kShapes; ++i) {
        auto* shape = scene.CreateGameObject("Shape")->AddComponent<ShapeRenderer>();
        // A grid of ten by ten centred on the origin: shape 37 lies at x = 7 - 4.5 = 2.5 and z = 3
        // - 4.5 = -1.5, and is a ring, since 37 % 6 = 1.
        shape->transform().SetLocalPosition({static_cast<float>(i % 10) - 4.5f, 0, static_cast<float>(i / 10) - 4.5f});
        shape->kind = kKinds[i % 6];
        // Red rises from 0.3 to 0.993 at the last shape, so no two shapes share a colour and the
        // channel stays below 1.
        shape->color = Color(0.3f + 0.007f * static_cast<float>(i), 0.5f, 0.8f, 0.9f);
        // The geometry fields are set on every shape whatever its kind, which saves a branch for
        // each kind.
        shape->radius = 0.4f;
        shape->size = {0.7f, 0.7f};
        shape->points = {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0, 0.35f}};
        shape->icon = i % 2 ? "coin" : "skull";
    }
}

// Returns the texts in row order so that the benchmark can change them. The scene owns them, so
// the pointers are good only while it lives.
std::vector<Text*> AddRows(Scene& scene) {
    auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<Canvas>();
    canvas->gameObject()->AddComponent<RectTransform>();
    std::vector<Text*> texts;
    for (int i = 0; i < kRows; ++i) {
        const Vector2 at{static_cast<float>(i % 3) * 360, static_cast<float>(i / 3) * 38};
        GameObject* row = scene.CreateGameObject("Row", canvas->gameObject());
        auto* rect = row->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = {350, 36};
        auto* image = row->AddComponent<Image>();
        image->color = Color(0.2f, 0.25f, 0.35f, 0.9f);
        image->cornerRadius = 12;
        GameObject* label = scene.CreateGameObject("Label", row);
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<Text>();
        text->text = "Upgrade <b>" + std::to_string(i) + "</b> <color=#f2b233>1.5K</color>";
        text->fontSize = 28;
        texts.push_back(text);
    }
    return texts;
}

// One drawn and presented frame of the scene; arg 0: the default renderer, 1: software. Arg 2 is
// the number of texts whose string changes every frame (a counter ticking up).
void BM_SdlFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    FrontEndSettings settings;
    settings.vsync = false;
    GameHost::Options options;
    options.hiddenWindow = true;
    options.sound = false;
    options.softwareRenderer = state.range(0) == 1;
    GameHost host(settings, options);
    if (!host.Open()) {
        state.SkipWithError("no window");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host.renderer(), &info);
    state.SetLabel(info.name);
    auto scene = std::make_unique<Scene>();
    AddShapes(*scene);
    std::vector<Text*> texts = AddRows(*scene);
    scene->Step(1.f / 60);
    // An untimed first draw, so one-time work done on first use is not charged to the loop.
    host.Render(scene.get());
    int64_t tick = 0;
    for (auto _ : state) {
        // The tick never restarts, so each string differs from the one it replaces: with 10
        // changing texts the first frame writes 1 to 10 and the next 11 to 20. The argument must
        // not exceed kRows, as it indexes the texts directly.
        for (int64_t i = 0; i < state.range(1); ++i) texts[static_cast<size_t>(i)]->text = std::to_string(++tick);
        host.Render(scene.get());
        host.Present();
    }
    // The scene is dropped while the host that drew it still exists.
    scene.reset();
}
BENCHMARK(BM_SdlFrame)
    ->ArgsProduct({{0, 1}, {0, 10}})
    ->ArgNames({"software", "changing"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
