/*
 * Checks the PNG writer by a round trip through libpng's simplified read API, and checks that a
 * write which cannot succeed returns false and logs an error. Each test works in a temporary
 * directory owned by its fixture.
 */
#include "platform/sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <png.h>
#include "TempDir.h"

#include <filesystem>

#include "platform/Log.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

class PngWriterTest : public ::testing::Test {
protected:
    rw::platform::testing::TempDir temp_;  // one per test: ctest runs tests in parallel
    // Must stay declared after temp_, since members are initialised in declaration order and this
    // one reads it.
    std::filesystem::path dir_ = temp_.Path();
};

TEST_F(PngWriterTest, WritesPixelsThatReadBackUnchanged) {
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255,
                                       1,   2, 3, 4,   9, 8,   7, 6,   5, 4, 3,   2};
    const auto file = dir_ / "shot.png";
    ASSERT_TRUE(PngWriter::Write(file, 3, 2, rgba));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0);
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr), 0);
    EXPECT_EQ(back, rgba);
}

TEST_F(PngWriterTest, FailuresAreReportedNotHidden) {
    LogCapture log;
    EXPECT_FALSE(PngWriter::Write(dir_ / "missing-dir" / "shot.png", 1, 1, {0, 0, 0, 255}));
    // Four bytes are given where 2 x 2 RGBA pixels need 16, so the size mismatch has to be
    // refused.
    EXPECT_FALSE(PngWriter::Write(dir_ / "short.png", 2, 2, {0, 0, 0, 255}));
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.ContainsSubstring("Cannot write the image"));
}

}  // namespace
