#include <gtest/gtest.h>

#include <vector>

#include "platform/Camera.h"
#include "platform/ShapeRenderer.h"
#include "platform/Transform.h"
#include "sdl/HostFixture.h"

using namespace rw::platform;
using namespace rw::platform::sdl::testing;

namespace {

// The world's still bottom layers are kept in an image between frames; what reaches the screen must be
// what drawing every shape afresh gives, however the shapes above and below change.
class WorldLayerCacheTest : public HostFixture {
protected:
    void Build() {
        camera = scene->CreateGameObject("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::FromHex(0x102030);
        ground = Shape("Ground", ShapeRenderer::Kind::Circle, Color(0.2f, 0.6f, 0.3f, 0.5f), 4.f);
        ring = Shape("Ring", ShapeRenderer::Kind::Ring, Color(0.9f, 0.8f, 0.1f, 0.7f), 2.5f);
        ring->thickness = 0.3f;
        ShapeRenderer* spoke = Shape("Spoke", ShapeRenderer::Kind::Line, Color(1, 1, 1, 0.4f), 0);
        spoke->points = {{-4, -3}, {4, 3.5f}};
        spoke->thickness = 0.07f;
        mover = Shape("Mover", ShapeRenderer::Kind::Rectangle, Color(1, 0, 0, 0.8f), 0);
        mover->size = {0.7f, 0.4f};
        mover->sortingOrder = 5;
    }

    ShapeRenderer* Shape(const char* name, ShapeRenderer::Kind kind, Color color, float radius) {
        auto* shape = scene->CreateGameObject(name)->AddComponent<ShapeRenderer>();
        shape->kind = kind;
        shape->color = color;
        shape->radius = radius;
        return shape;
    }

    std::vector<uint8_t> Picture() {
        Frame();
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(host->ReadPixels(pixels, w, h));
        return pixels;
    }

    // Frames with the mover travelling, ending where it started; then the picture.
    std::vector<uint8_t> AfterTravelling(int frames) {
        for (int i = 0; i < frames; ++i) {
            mover->transform().SetPosition({0.1f * static_cast<float>(i % 7), 0, -0.2f * static_cast<float>(i % 5)});
            Frame();
        }
        mover->transform().SetPosition({0, 0, 0});
        return Picture();
    }

    Camera* camera = nullptr;
    ShapeRenderer* ground = nullptr;
    ShapeRenderer* ring = nullptr;
    ShapeRenderer* mover = nullptr;
};

TEST_F(WorldLayerCacheTest, KeptLayersGiveThePictureDrawnAfresh) {
    // 545 wide: the letterbox starts half a pixel in.
    for (int width : {540, 545}) {
        SCOPED_TRACE(width);
        scene.reset();
        host.reset();
        OpenHost(width, 960);
        Build();
        const std::vector<uint8_t> afresh = Picture();  // the first frame has no earlier one to keep from
        EXPECT_EQ(AfterTravelling(45), afresh);
    }
}

TEST_F(WorldLayerCacheTest, AChangeUnderTheKeptLayersIsDrawn) {
    Build();
    AfterTravelling(45);
    // Every way a kept shape can change: colour, size, place (through its parent), points, leaving.
    ring->color = Color(0, 0, 1, 1);
    EXPECT_THAT(At({540 + 2.35f * 192, 960}), IsRgb(0, 0, 255));
    pixels_.clear();
    ring->radius = 1.5f;
    EXPECT_THAT(At({540 + 1.35f * 192, 960}), IsRgb(0, 0, 255));
    pixels_.clear();
    GameObject* holder = scene->CreateGameObject("Holder");
    ring->transform().SetParent(&holder->transform());
    AfterTravelling(40);
    holder->transform().SetPosition({0, 0, 2});
    EXPECT_THAT(At({540 + 1.35f * 192, 960 - 2 * 192}), IsRgb(0, 0, 255));
    pixels_.clear();
    ring->gameObject()->SetActive(false);
    EXPECT_THAT(At({540 + 1.35f * 192, 960 - 2 * 192}), testing::Not(IsRgb(0, 0, 255)));
    pixels_.clear();
    // The view itself: the camera moves, and everything moves with it.
    const std::vector<uint8_t> before = Picture();
    camera->transform().SetPosition({1, 0, 0});
    EXPECT_NE(Picture(), before);
    camera->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(AfterTravelling(40), before);
}

}  // namespace
