#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/AppIcon.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdl/HostFixture.h"

// What the browser page relies on: where a control lies in the page's points (its test taps there with
// a real touch), the window following the page's size, and the home-screen icons.
namespace rw::platform::sdl::testing {
namespace {
class GameHostBrowserHooksTest : public HostFixture {};

TEST_F(GameHostBrowserHooksTest, AControlIsFoundInWindowPointsAndFollowsAResize) {
    Add<Image>("StartButton", {100, 200, 300, 100});
    Frame();
    // The window is half the reference canvas, so a point is two reference pixels.
    std::optional<Rect> rect = host->ControlInPoints(*scene, "StartButton");
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 50, 0.5);
    EXPECT_NEAR(rect->y, 100, 0.5);
    EXPECT_NEAR(rect->width, 150, 0.5);
    EXPECT_NEAR(rect->height, 50, 0.5);

    host->Resize(270, 480);
    Frame();
    rect = host->ControlInPoints(*scene, "StartButton");
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 25, 0.5);
    EXPECT_NEAR(rect->width, 75, 0.5);

    EXPECT_FALSE(host->ControlInPoints(*scene, "NoSuchButton"));
}

TEST_F(GameHostBrowserHooksTest, ATapAtTheFoundPointsHitsTheControl) {
    Image* image = Add<Image>("BuyButton", {400, 900, 280, 120});
    Button* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Frame();
    const std::optional<Rect> rect = host->ControlInPoints(*scene, "BuyButton");
    ASSERT_TRUE(rect);
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 1;
    event.tfinger.x = rect->center().x / kWidth;
    event.tfinger.y = rect->center().y / kHeight;
    SDL_PushEvent(&event);
    event.type = SDL_FINGERUP;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(AppIconTest, APlainIconHasRoundCornersAndAMaskableOneFillsTheSquare) {
    struct Case {
        bool maskable;
        bool opaqueCorner;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        const int size = 96;
        const std::vector<uint8_t> rgba = AppIcon::Render(size, c.maskable);
        ASSERT_EQ(rgba.size(), static_cast<size_t>(size * size * 4)) << c.maskable;
        auto alphaAt = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * size + x) * 4 + 3]; };
        EXPECT_EQ(alphaAt(0, 0) == 255, c.opaqueCorner) << c.maskable;
        EXPECT_EQ(alphaAt(size / 2, size / 2), 255) << c.maskable;
        // The picture is drawn, not only the ground: the middle differs from the edge's middle.
        const size_t middle = (static_cast<size_t>(size / 2) * size + size / 2) * 4;
        const size_t edge = (static_cast<size_t>(size / 2) * size + 3) * 4;
        EXPECT_NE(std::vector<uint8_t>(rgba.begin() + middle, rgba.begin() + middle + 3),
                  std::vector<uint8_t>(rgba.begin() + edge, rgba.begin() + edge + 3))
            << c.maskable;
    }
    EXPECT_TRUE(AppIcon::Render(0, false).empty());
}

}  // namespace
}  // namespace rw::platform::sdl::testing
