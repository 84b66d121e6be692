/*
 * Draws texts with real font files and judges the surfaces by size, line count and inked pixels,
 * not against stored images. The fixture creates its font library at first use, so a test that
 * needs other fonts changes the settings before it draws or measures anything. Wrapping, best fit
 * and truncation are tested through the layout, fallback and missing fonts through the settings
 * and the log.
 */
#include "platform/sdl/TextRasterizer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/Log.h"
#include "platform/sdl/FontLibrary.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override {
        // The fonts have to be closed while SDL_ttf is still initialised. Leaving this to the
        // fixture's destructor would be too late, as that runs after TearDown.
        fonts.reset();
        TTF_Quit();
    }

    FontLibrary& Fonts() {
        if (!fonts) fonts = std::make_unique<FontLibrary>(settings);
        return *fonts;
    }

    TextRasterizer::Result Rasterize(const std::vector<TextRun>& runs, TextRasterizer::Layout layout) {
        // A new rasterizer for each call over the same library, so nothing kept in the rasterizer
        // itself carries over between two calls of a test.
        TextRasterizer rasterizer(Fonts());
        return rasterizer.Rasterize(runs, layout);
    }
    TextRasterizer::Result Rasterize(const std::string& text, TextRasterizer::Layout layout) {
        return Rasterize({{text, Color::white(), false}}, layout);
    }

    int Lines(const TextRasterizer::Result& r) {
        // Divides by the line height at the size actually used, which best fit may have made
        // smaller than the one asked for. The surface must not be null, so this does not suit
        // empty text.
        return r.surface->h / TTF_FontLineSkip(Fonts().Primary(false, r.pixelSize));
    }

    static TextRasterizer::Layout Sized(int pixels, int maxWidth = 0) {
        TextRasterizer::Layout layout;
        layout.pixelSize = pixels;
        layout.maxWidth = maxWidth;
        return layout;
    }

    // Pixels of the surface with any coverage.
    static int Inked(const SDL_Surface* s) {
        int n = 0;
        for (int y = 0; y < s->h; ++y) {
            // The pitch counts bytes and may exceed four times the width, so the row is found in
            // bytes before the cast to pixels. The top byte of a pixel is its alpha.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) n += (row[x] >> 24) > 0 ? 1 : 0;
        }
        return n;
    }

    FrontEndSettings settings;
    std::unique_ptr<FontLibrary> fonts;
};

TEST_F(TextRasterizerTest, AShortTextIsOneLineAsWideAsItsGlyphs) {
    const auto r = Rasterize("Tap PLAY to defend the ring", Sized(20, 500));
    ASSERT_NE(r.surface, nullptr);
    EXPECT_EQ(Lines(r), 1);
    int width = 0;
    // The expected width is measured with the same face and size, so it holds for whichever font
    // file is in use.
    TTF_SizeUTF8(Fonts().Primary(false, 20), "Tap PLAY to defend the ring", &width, nullptr);
    EXPECT_EQ(r.surface->w, width);
}

TEST_F(TextRasterizerTest, LongTextWrapsAtSpacesWithinTheWidth) {
    const auto r = Rasterize("one two three four five six seven eight nine ten", Sized(30, 200));
    EXPECT_GT(Lines(r), 2);
    EXPECT_LE(r.surface->w, 200);
}

// The lines are "a", "b", an empty one and "c": the empty line takes up its height too.
TEST_F(TextRasterizerTest, LineBreaksAlwaysStartANewLine) { EXPECT_EQ(Lines(Rasterize("a\nb\n\nc", Sized(30))), 4); }

TEST_F(TextRasterizerTest, AWordWiderThanTheLineIsCutIntoCharacters) {
    const auto r = Rasterize("Supercalifragilistic", Sized(30, 100));
    EXPECT_GT(Lines(r), 1);
    EXPECT_LE(r.surface->w, 100);
}

TEST_F(TextRasterizerTest, ChineseWrapsBetweenAnyCharacters) {
    // Has to come before the first call to Fonts(), which builds the library from these settings.
    settings.fontCjk = {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};
    Fonts().SetLocale("zh");
    // The text has no spaces, so it can wrap only between characters.
    const auto r = Rasterize("塔防游戏的进度很长很长很长", Sized(30, 150));
    EXPECT_GT(Lines(r), 1);
    EXPECT_LE(r.surface->w, 150);
}

TEST_F(TextRasterizerTest, GlyphsTheLatinFontLacksComeFromTheCjkFont) {
    // DejaVu has no Han characters; the language list still shows 日本語 in a Latin locale.
    const auto r = Rasterize("日本語", Sized(40));
    ASSERT_NE(r.surface, nullptr);
    // A low bar at this size, there to tell drawn glyphs from a blank surface.
    EXPECT_GT(Inked(r.surface.get()), 100);
}

TEST_F(TextRasterizerTest, BestFitShrinksUntilTheTextFitsItsBox) {
    TextRasterizer::Layout layout = Sized(80, 300);
    layout.minPixelSize = 10;
    layout.boxWidth = 300;
    layout.boxHeight = 60;
    const auto r = Rasterize("A rather long label for a small box", layout);
    EXPECT_LT(r.pixelSize, 80);
    EXPECT_GE(r.pixelSize, 10);
    EXPECT_LE(r.surface->h, 60);
    layout.minPixelSize = 70;  // never below the minimum, even when it does not fit
    EXPECT_EQ(Rasterize("A rather long label for a small box", layout).pixelSize, 70);
}

TEST_F(TextRasterizerTest, TruncateKeepsOnlyWholeLinesThatFit) {
    TextRasterizer::Layout layout = Sized(30, 120);
    layout.truncate = true;
    // Room for two lines and 5 pixels more, so a third line would only fit in part and has to go.
    layout.boxHeight = TTF_FontLineSkip(Fonts().Primary(false, 30)) * 2 + 5;
    EXPECT_EQ(Lines(Rasterize("one two three four five six seven", layout)), 2);
    layout.boxHeight = 3;  // too small for any: the first line stays
    EXPECT_EQ(Lines(Rasterize("one two three four five six seven", layout)), 1);
}

TEST_F(TextRasterizerTest, RunsKeepTheirColoursAndWeights) {
    const auto r = Rasterize({{"red ", Color::red(), false}, {"BOLD", Color(0, 0, 1), true}}, Sized(40));
    bool red = false, blue = false;
    const SDL_Surface* s = r.surface.get();
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Skips the faint pixels at glyph edges and compares only nearly opaque ones.
            if ((row[x] >> 24) < 200) continue;
            // With the alpha masked off, red is the high byte and blue the low one.
            red |= (row[x] & 0xFFFFFF) == 0xFF0000;
            blue |= (row[x] & 0xFFFFFF) == 0x0000FF;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

TEST_F(TextRasterizerTest, EmptyTextHasNoSurface) { EXPECT_EQ(Rasterize("", Sized(30)).surface, nullptr); }

TEST_F(TextRasterizerTest, MalformedUtf8IsDrawnAsReplacementsNotRejected) {
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    const auto r = Rasterize(std::string("ok\xff\xfe ok"), Sized(30));
    ASSERT_NE(r.surface, nullptr);
    EXPECT_EQ(Lines(r), 1);
}

TEST_F(TextRasterizerTest, AMissingFontIsReportedOnceAndAnotherTakesItsPlace) {
    settings.fontRegular = "/no/such/font.ttf";
    LogCapture log;
    const auto first = Rasterize("Still readable", Sized(30));
    // Another size means asking for the missing file again, which must not log a second error.
    const auto second = Rasterize("Still readable", Sized(40));
    ASSERT_NE(first.surface, nullptr);
    EXPECT_GT(Inked(second.surface.get()), 100);
    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Cannot open the regular font \"/no/such/font.ttf\""));
}

TEST_F(TextRasterizerTest, WithNoFontAtAllTextsAreSkippedWithOneError) {
    // Regular and bold name the same file, so two different files fail in all. With the summary
    // that makes the 3 errors counted below, however many texts are drawn.
    settings.fontRegular = settings.fontBold = "/no/a.ttf";
    settings.fontCjk = {"/no/c.ttc"};
    LogCapture log;
    EXPECT_EQ(Rasterize("x", Sized(30)).surface, nullptr);
    EXPECT_EQ(Rasterize("y", Sized(30)).surface, nullptr);
    EXPECT_TRUE(log.Contains("No font file opens; texts are not drawn"));
    EXPECT_EQ(log.Count(Log::Level::Error), 3u);  // each file once, then the summary once
}

TEST(FontLibrary, CjkLocalesUseTheCjkFace) {
    for (const char* cjk : {"ja", "ko", "zh", "zh-TW"}) EXPECT_TRUE(FontLibrary::UsesCjkFace(cjk)) << cjk;
    for (const char* latin : {"en", "fr", "pt-BR", "es-MX", "pl"})
        EXPECT_FALSE(FontLibrary::UsesCjkFace(latin)) << latin;
}

}  // namespace
