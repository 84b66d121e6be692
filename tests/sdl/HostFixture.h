#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "platform/sdl/GameHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform::sdl::testing {

// A hidden 540 x 960 window (half the reference canvas) on the dummy video driver, with a scene
// holding an EventSystem and one canvas.
class HostFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override { OpenHost(kWidth, kHeight); }

    void OpenHost(int width, int height) {
        FrontEndSettings settings;
        settings.windowWidth = width;
        settings.windowHeight = height;
        GameHost::Options options;
        options.hiddenWindow = true;
        options.softwareRenderer = true;
        options.sound = false;
        host = std::make_unique<GameHost>(settings, options);
        ASSERT_TRUE(host->Open());
        scene = std::make_unique<Scene>();
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        canvas = scene->CreateGameObject("Canvas")->AddComponent<Canvas>();
        canvas->gameObject()->AddComponent<RectTransform>();
    }

    void TearDown() override {
        scene.reset();
        host.reset();
    }

    // A child of `parent` (the canvas by default) placed by its top-left corner in canvas pixels.
    template <typename T>
    T* Add(const std::string& name, Rect rect, GameObject* parent = nullptr) {
        GameObject* object = scene->CreateGameObject(name, parent ? parent : canvas->gameObject());
        auto* transform = object->AddComponent<RectTransform>();
        transform->anchorMin = transform->anchorMax = transform->pivot = {0, 0};
        transform->anchoredPosition = rect.min();
        transform->sizeDelta = rect.size();
        return object->AddComponent<T>();
    }

    void Frame() {
        host->PumpEvents();
        scene->Step(1.f / 60.f);
        host->Render(scene.get());
    }

    struct Pixel {
        uint8_t r, g, b, a;
    };
    // Renders one frame and reads the pixel at a canvas position.
    Pixel At(Vector2 canvasPoint) {
        if (pixels_.empty()) Capture();
        const Vector2 p = host->letterbox().ToOutput(canvasPoint);
        const size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(width_) + static_cast<size_t>(p.x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    void Capture() {
        Frame();
        ASSERT_TRUE(host->ReadPixels(pixels_, width_, height_));
    }

    std::unique_ptr<GameHost> host;
    std::unique_ptr<Scene> scene;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
};

// Colour channels match within the rounding of blending and edge softening.
MATCHER_P3(IsRgb, r, g, b, "") {
    auto near = [](int a, int e) { return a >= e - 6 && a <= e + 6; };
    *result_listener << "pixel " << int(arg.r) << "," << int(arg.g) << "," << int(arg.b);
    return near(arg.r, r) && near(arg.g, g) && near(arg.b, b);
}

}  // namespace rw::platform::sdl::testing
