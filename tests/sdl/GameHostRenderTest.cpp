/*
 * Renders small scenes through the real host and reads the pixels back to check shapes, images,
 * text, clipping and letterboxing. Tests place objects in canvas units, 1080 by 1920 with y
 * growing downwards, and the host's letterbox maps these to output pixels. Checks either probe
 * single points or count the pixels in an area that match a predicate. The text cache tests look
 * at its counters instead of at pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ShapeRenderer.h"
#include "platform/TableLocalization.h"
#include "platform/WorldText.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "sdl/HostFixture.h"

using namespace rw::platform;
using namespace rw::platform::sdl;
using namespace rw::platform::sdl::testing;

namespace {

// Where nothing of the world is drawn, the probes expect its three channels back as 0x10, 0x20 and
// 0x30.
constexpr Color kSky = Color::FromHex(0x102030);
// Adding a half before the cast rounds to the nearest byte instead of cutting off: a channel of
// 0.5 gives 127.5 + 0.5 = 128.
const uint8_t kBgR = static_cast<uint8_t>(Theme::background.r * 255 + 0.5f);
const uint8_t kBgG = static_cast<uint8_t>(Theme::background.g * 255 + 0.5f);
const uint8_t kBgB = static_cast<uint8_t>(Theme::background.b * 255 + 0.5f);

class GameHostRenderTest : public HostFixture {
protected:
    // All boxes share one name, so a test that needs to change one further uses the returned
    // pointer.
    Image* Box(Rect rect, Color color) {
        Image* image = Add<Image>("Box", rect);
        image->color = color;
        return image;
    }

    // How many pixels of the canvas band [top, bottom) pass the test.
    template <typename Pred>
    int CountInBand(float top, float bottom, Pred pred) {
        return CountIn({0, top, 1080, bottom - top}, pred);
    }

    template <typename Pred>
    int CountIn(Rect area, Pred pred) {
        // Captures only if there is no picture yet, so several counts in a row look at the same
        // one. Set the scene up fully before the first count.
        if (pixels_.empty()) Capture();
        int count = 0;
        // Turns the canvas area into output pixels, with the far edge left out. At scale 0.5 and
        // no offset, canvas x from 100 to 300 covers output columns 50 to 149.
        const Vector2 from = host->letterbox().ToOutput(area.min());
        const Vector2 to = host->letterbox().ToOutput(area.max());
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                // Pixels are stored row by row, four bytes each; the fourth is not passed to the
                // predicate.
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
                if (pred(pixels_[i], pixels_[i + 1], pixels_[i + 2])) ++count;
            }
        }
        return count;
    }
};

TEST_F(GameHostRenderTest, WorldCircleSitsWhereTheCameraLooksWithZUpTheScreen) {
    auto* camera = scene->CreateGameObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 1920 / 10 = 192 canvas pixels per unit
    camera->backgroundColor = kSky;
    auto* centre = scene->CreateGameObject("Centre")->AddComponent<ShapeRenderer>();
    centre->color = Color::red();
    centre->radius = 1;
    auto* high = scene->CreateGameObject("High")->AddComponent<ShapeRenderer>();
    high->transform().SetLocalPosition({0, 0, 3});
    high->color = Color::green();
    high->radius = 0.5f;

    // World origin lands in the middle of the canvas. The radius of 1 is 192 pixels, so probes 150
    // and 180 away are inside the circle and the one 250 away is sky.
    EXPECT_THAT(At({540, 960}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({540 + 150, 960}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({540 - 180, 960}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({540, 960 + 180}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({540, 960 - 180}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({540 + 250, 960}), IsRgb(0x10, 0x20, 0x30));
    // Three units of z are 576 pixels, which puts the small circle at y 384. The mirrored spot at
    // y 1536 must stay sky, which shows that z goes up the screen and not down.
    EXPECT_THAT(At({540, 960 - 3 * 192}), IsRgb(0, 255, 0));
    EXPECT_THAT(At({540, 960 + 3 * 192}), IsRgb(0x10, 0x20, 0x30));
}

TEST_F(GameHostRenderTest, WorldOutlinesLinesAndRingsKeepTheirInsideClear) {
    // The size is left at its default here, and the probes below count on that giving 192 pixels
    // per unit.
    auto* camera = scene->CreateGameObject("Camera")->AddComponent<Camera>();
    camera->backgroundColor = kSky;
    auto* ring = scene->CreateGameObject("Ring")->AddComponent<ShapeRenderer>();
    ring->kind = ShapeRenderer::Kind::Ring;
    ring->radius = 1;
    ring->thickness = 0.2f;
    ring->color = Color::white();
    auto* line = scene->CreateGameObject("Line")->AddComponent<ShapeRenderer>();
    line->kind = ShapeRenderer::Kind::Line;
    line->points = {{-2, -2}, {2, -2}};
    line->thickness = 0.2f;
    line->color = Color::green();

    // Probes 172.8 pixels right of the centre, just within the radius of 1, while the centre
    // itself must show the sky.
    EXPECT_THAT(At({540 + 0.9f * 192, 960}), IsRgb(255, 255, 255));
    EXPECT_THAT(At({540, 960}), IsRgb(0x10, 0x20, 0x30));
    // The line's points lie at -2 on their second axis, which is 384 pixels below the centre.
    EXPECT_THAT(At({540, 960 + 2 * 192}), IsRgb(0, 255, 0));
}

TEST_F(GameHostRenderTest, WorldPolygonsAndRectanglesFillAllOfTheirArea) {
    scene->CreateGameObject("Camera")->AddComponent<Camera>()->backgroundColor = kSky;
    auto* square = scene->CreateGameObject("Square")->AddComponent<ShapeRenderer>();
    square->kind = ShapeRenderer::Kind::Rectangle;
    square->size = {2, 2};
    square->color = Color::red();
    auto* triangle = scene->CreateGameObject("Triangle")->AddComponent<ShapeRenderer>();
    triangle->kind = ShapeRenderer::Kind::Polygon;
    triangle->transform().SetLocalPosition({0, 0, 3});
    triangle->points = {{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}};
    triangle->color = Color::green();
    // These points are about 1.13 units from the centre, so a circle of radius 1 would miss them;
    // only a square that is filled into its corners passes.
    for (const Vector2 corner :
         {Vector2{-0.8f, -0.8f}, Vector2{0.8f, -0.8f}, Vector2{0.8f, 0.8f}, Vector2{-0.8f, 0.8f}}) {
        EXPECT_THAT(At({540 + corner.x * 192, 960 + corner.y * 192}), IsRgb(255, 0, 0));
    }
    EXPECT_THAT(At({540 + 1.2f * 192, 960}), IsRgb(0x10, 0x20, 0x30));
    EXPECT_THAT(At({540, 960 - 3 * 192}), IsRgb(0, 255, 0));
    // The triangle's base is at height 2.5 and its tip at 3.5. At 2.6 it still reaches 0.9 to each
    // side, so x = -0.8 is inside; at 3.4 it reaches only 0.1, so the same x is outside.
    EXPECT_THAT(At({540 - 0.8f * 192, 960 - 2.6f * 192}), IsRgb(0, 255, 0));
    EXPECT_THAT(At({540 - 0.8f * 192, 960 - 3.4f * 192}), IsRgb(0x10, 0x20, 0x30));
}

TEST_F(GameHostRenderTest, ImageFillsItsRectAndNothingElse) {
    Box({100, 100, 200, 100}, Color::green());
    EXPECT_THAT(At({150, 150}), IsRgb(0, 255, 0));
    // Four units inside the far corner at (300, 200), so a box drawn too small would fail.
    EXPECT_THAT(At({296, 196}), IsRgb(0, 255, 0));
    EXPECT_THAT(At({90, 150}), IsRgb(kBgR, kBgG, kBgB));
    EXPECT_THAT(At({310, 150}), IsRgb(kBgR, kBgG, kBgB));
    EXPECT_THAT(At({150, 210}), IsRgb(kBgR, kBgG, kBgB));
}

TEST_F(GameHostRenderTest, RoundedCornersLeaveTheCornersEmpty) {
    Box({600, 100, 300, 300}, Color::red())->cornerRadius = 100;
    // The arc's centre is at (700, 200). This point is about 133 away from it, beyond the radius
    // of 100, so it has to show the background.
    EXPECT_THAT(At({606, 106}), IsRgb(kBgR, kBgG, kBgB));
    EXPECT_THAT(At({894, 394}), IsRgb(kBgR, kBgG, kBgB));
    EXPECT_THAT(At({750, 250}), IsRgb(255, 0, 0));
    // The middles of the sides lie between the rounded corners and must be filled right up to the
    // edge.
    EXPECT_THAT(At({604, 250}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({750, 396}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({750, 104}), IsRgb(255, 0, 0));
}

TEST_F(GameHostRenderTest, ShapesLeaveNoSeamsInside) {
    // Pills with edges at many fractions of a pixel: some of them end their straight middle between
    // two pixel rows.
    auto pill = [](int i) {
        // Eight pills to a row, with each one shifted down by another 0.27. Pill 9, for example,
        // starts at x 160.6 and y 502.43.
        return Rect{40.6f + 120.f * static_cast<float>(i % 8),
                    300.f + 200.f * static_cast<float>(i / 8) + 0.27f * static_cast<float>(i), 60.4f, 120.8f};
    };
    for (int i = 0; i < 32; ++i) Box(pill(i), Color::red())->cornerRadius = 30;
    auto notRed = [](int r, int g, int b) { return !(r == 255 && g == 0 && b == 0); };
    for (int i = 0; i < 32; ++i) {
        const Rect r = pill(i);
        // The strip keeps away from the blended outline: 6 units below the top, the rounded end
        // already spans about 12 to 48 across, and the strip covers only 24 to 36. A pixel here
        // that is not pure red is therefore a seam.
        EXPECT_EQ(CountIn({r.x + 24, r.y + 6, 12, 108}, notRed), 0) << "pill " << i;
    }
}

struct FillCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    Image::FillMethod method;
    int32_t origin;
    bool clockwise;
    // Measured from the top left corner, with y downwards. On the box used below, {0.25, 0.75} is
    // the canvas point (200, 900).
    Vector2 filled;  // fractions of the rectangle
    Vector2 empty;
};

class GameHostFillTest : public GameHostRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GameHostFillTest, ShowsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    const Rect rect{100, 600, 400, 400};
    Image* image = Box(rect, Color::white());
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    // A quarter of a turn fills exactly one quadrant, so the probes can tell the starting side and
    // the direction apart. The straight fills use half, which leaves one probe on each side of the
    // edge.
    image->fillAmount = c.method == Image::FillMethod::Radial360 ? 0.25f : 0.5f;
    auto at = [&](Vector2 f) { return Vector2{rect.x + rect.width * f.x, rect.y + rect.height * f.y}; };
    EXPECT_THAT(At(at(c.filled)), IsRgb(255, 255, 255));
    EXPECT_THAT(At(at(c.empty)), IsRgb(kBgR, kBgG, kBgB));
}

// In the radial rows, origin 2 starts at the top and origin 0 at the bottom. Clockwise from the
// top fills the upper right quadrant, and clockwise from the bottom the lower left.
INSTANTIATE_TEST_SUITE_P(
    Methods, GameHostFillTest,
    ::testing::Values(
        FillCase{"FromLeft", Image::FillMethod::Horizontal, 0, true, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{"FromRight", Image::FillMethod::Horizontal, 1, true, {0.75f, 0.5f}, {0.25f, 0.5f}},
        FillCase{"FromBottom", Image::FillMethod::Vertical, 0, true, {0.5f, 0.75f}, {0.5f, 0.25f}},
        FillCase{"FromTop", Image::FillMethod::Vertical, 1, true, {0.5f, 0.25f}, {0.5f, 0.75f}},
        FillCase{"RadialTopClockwise", Image::FillMethod::Radial360, 2, true, {0.75f, 0.25f}, {0.25f, 0.25f}},
        FillCase{"RadialTopCounter", Image::FillMethod::Radial360, 2, false, {0.25f, 0.25f}, {0.75f, 0.25f}},
        FillCase{"RadialBottomClockwise", Image::FillMethod::Radial360, 0, true, {0.25f, 0.75f}, {0.75f, 0.75f}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(GameHostRenderTest, CanvasGroupAlphaFadesItsChildren) {
    auto* group = Add<CanvasGroup>("Group", {0, 0, 1080, 1920});
    group->alpha = 0.5f;
    auto* image = Add<Image>("White", {100, 100, 200, 200}, group->gameObject());
    image->color = Color::white();
    // The image itself is opaque white; the group's alpha of a half makes the result the average
    // with the background. A background channel of 20 would come out as 137.
    EXPECT_THAT(At({200, 200}), IsRgb((kBgR + 255) / 2, (kBgG + 255) / 2, (kBgB + 255) / 2));
}

TEST_F(GameHostRenderTest, ScrollViewClipsItsContentToTheViewport) {
    auto* scroll = Add<ScrollRect>("Scroll", {100, 1200, 400, 200});
    // Three times as tall as the viewport. The second probe, at y 1500, lies within the content
    // but below the viewport's end at 1400, so only clipping can keep it clear.
    auto* content = Add<Image>("Content", {0, 0, 400, 600}, scroll->gameObject());
    content->color = Color::red();
    scroll->content = content->GetComponent<RectTransform>();
    EXPECT_THAT(At({300, 1300}), IsRgb(255, 0, 0));
    EXPECT_THAT(At({300, 1500}), IsRgb(kBgR, kBgG, kBgB));
}

TEST_F(GameHostRenderTest, TextDrawsInsideItsRectWithColourTags) {
    auto* text = Add<Text>("Label", {0, 1200, 1080, 200});
    text->text = "HELLO <color=#ff0000>RED</color>";
    text->fontSize = 100;
    text->color = Color::white();
    // Glyph edges blend with the background, so the predicates accept nearly white and nearly red
    // pixels rather than exact colours.
    auto white = [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; };
    auto red = [](int r, int g, int b) { return r > 220 && g < 40 && b < 40; };
    EXPECT_GT(CountInBand(1200, 1400, white), 200);
    EXPECT_GT(CountInBand(1200, 1400, red), 200);
    // Leaves 10 units free above and below the label's rectangle before it demands that nothing
    // white is drawn.
    EXPECT_EQ(CountInBand(0, 1190, white) + CountInBand(1410, 1920, white), 0);
}

struct AlignCase {
    TextAnchor anchor;
    int column;  // which third of the box holds the text, across and down
    int row;
};

// Joins the pixel helpers of the render fixture with a test parameter.
class GameHostTextAlignTest : public GameHostRenderTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(GameHostTextAlignTest, TextSitsWhereItsAlignmentPutsIt) {
    const Rect box{90, 300, 900, 900};
    auto* text = Add<Text>("Label", box);
    text->text = "Go";
    text->fontSize = 120;
    text->alignment = GetParam().anchor;
    auto bright = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    // Splits the box into nine cells of 300 by 300. Only the cell named by the parameter may hold
    // more than 50 bright pixels, so text that is misplaced or spills over fails in the cell it
    // reaches.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect third{box.x + 300.f * static_cast<float>(column), box.y + 300.f * static_cast<float>(row), 300,
                             300};
            const bool expected = row == GetParam().row && column == GetParam().column;
            EXPECT_EQ(CountIn(third, bright) > 50, expected) << "column " << column << " row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, GameHostTextAlignTest,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0},
                                           AlignCase{TextAnchor::MiddleCenter, 1, 1},
                                           AlignCase{TextAnchor::LowerRight, 2, 2},
                                           AlignCase{TextAnchor::UpperRight, 2, 0},
                                           AlignCase{TextAnchor::LowerLeft, 0, 2}));

TEST_F(GameHostRenderTest, IconsAreDrawnByNameAndUnknownNamesOnceReported) {
    LogCapture log;
    Add<Image>("Coin", {100, 100, 200, 200})->sprite = "coin";
    Add<Image>("Odd", {400, 100, 200, 200})->sprite = "no-such-icon";
    const Pixel coin = At({200, 200});
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 150);
    EXPECT_LT(coin.b, 140);
    // The unknown icon has already been drawn once for the probe above. This second frame draws it
    // again, and there must still be only one warning.
    Frame();
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains("No icon named \"no-such-icon\"; drawing a placeholder"));
}

TEST_F(GameHostRenderTest, SteadyFramesDrawTextsWithoutRasterizingAgain) {
    auto* a = Add<Text>("A", {0, 100, 1080, 100});
    a->text = "Coins";
    auto* b = Add<Text>("B", {0, 300, 1080, 100});
    b->text = "<b>Gems</b>";
    auto* world = scene->CreateGameObject("Number")->AddComponent<WorldText>();
    world->text = "123";
    scene->CreateGameObject("Camera")->AddComponent<Camera>();
    Frame();
    const int64_t first = host->texts().Rasterizations();
    // One rasterization for each text: two interface labels and one number in the world.
    EXPECT_EQ(first, 3);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(host->texts().Rasterizations(), first);
    // Changing nothing but the alpha must reuse the stored texture; otherwise a fading text would
    // be rasterized again on each frame.
    a->color = a->color.WithAlpha(0.3f);  // a fade
    world->color = world->color.WithAlpha(0.5f);
    Frame();
    EXPECT_EQ(host->texts().Rasterizations(), first);
    b->text = "<b>Rubies</b>";
    Frame();
    // Just one more: the edited label is rasterized again while the other two are kept.
    EXPECT_EQ(host->texts().Rasterizations(), first + 1);
}

TEST_F(GameHostRenderTest, ChangingTheScriptOfTheLanguageRedrawsTexts) {
    TableLocalization localization(std::filesystem::path(RW_SOURCE_DIR) / "assets/i18n");
    host->FollowLocale(localization);
    // Set once and left alone, so the further rasterizations below come from the locale switches.
    Add<Text>("Label", {0, 100, 1080, 100})->text = "Play";
    Frame();
    const int64_t first = host->texts().Rasterizations();
    localization.SetLocale("ja");
    Frame();
    EXPECT_EQ(host->texts().Rasterizations(), first + 1);
    localization.SetLocale("zh");  // the same font serves it
    Frame();
    EXPECT_EQ(host->texts().Rasterizations(), first + 1);
    localization.SetLocale("fr");
    Frame();
    // Leaving the Asian locales redraws the label once more: one time for "ja", none for "zh" and
    // one for "fr".
    EXPECT_EQ(host->texts().Rasterizations(), first + 2);
    // The localization is a local variable and ends with this body, before the fixture's own
    // members would, so the scene and the host are torn down by hand here.
    scene.reset();
    host.reset();  // before the localization it follows
}

TEST_F(GameHostRenderTest, TexturesNotDrawnForAWhileAreFreed) {
    auto* a = Add<Text>("A", {0, 100, 1080, 100});
    a->text = "Soon gone";
    Frame();
    EXPECT_EQ(host->texts().Size(), 1u);
    // The text still exists but is no longer drawn, so its texture starts to age.
    a->gameObject()->SetActive(false);
    // Runs one frame more than kKeepFrames, to get past the limit and not just up to it.
    for (int64_t i = 0; i <= TextCache::kKeepFrames; ++i) Frame();
    EXPECT_EQ(host->texts().Size(), 0u);
}

class GameHostLetterboxTest : public HostFixture {
protected:
    // Replaces the fixture's usual setup to open a window that is wider than the canvas shape.
    void SetUp() override { OpenHost(800, 960); }
};

TEST_F(GameHostLetterboxTest, WideWindowsGetBarsAtTheSides) {
    Capture();
    // Reads output pixels directly instead of going through canvas coordinates, because the bars
    // lie outside the canvas.
    auto output = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
        return Pixel{pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    };
    // The height decides: 960 / 1920 is 0.5, less than 800 / 1080. The canvas is then 540 pixels
    // wide, which leaves (800 - 540) / 2 = 130 on each side.
    EXPECT_EQ(host->letterbox().scale, 0.5f);
    EXPECT_EQ(host->letterbox().offsetX, 130.f);
    EXPECT_THAT(output(10, 480), IsRgb(0, 0, 0));
    EXPECT_THAT(output(790, 480), IsRgb(0, 0, 0));
    EXPECT_THAT(output(400, 480), IsRgb(kBgR, kBgG, kBgB));
    // The interface canvas has to use the same scale as the letterbox.
    EXPECT_EQ(canvas->scaleFactor, 0.5f);
}

}  // namespace
