#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/sdl/FontLibrary.h"

namespace rw::platform::sdl {
namespace {

namespace fs = std::filesystem;

// The code points of UTF-8 text; a broken sequence gives U+FFFD, which no table should hold.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xe ? 3 : lead >> 3 == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            points.push_back(0xfffd);
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points.push_back(cp);
        i += length;
    }
    return points;
}

class LocaleFontTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override {
        fonts.reset();
        TTF_Quit();
    }

    FrontEndSettings settings;
    std::optional<FontLibrary> fonts;
};

// Each language's texts are drawn with its own script's faces, and those faces hold every character its
// tables use, so no text of the game shows as empty boxes or in a stand-in face: Japanese, Korean and both
// Chinese scripts with the CJK face, the others (Polish diacritics included) with the Latin faces. The one
// exception is the settings' language names, each written in its own script in every language: they may
// use the other script's face, which the renderer takes for glyphs the primary one lacks.
TEST_F(LocaleFontTest, EachLanguagesFacesHoldEveryCharacterOfItsTables) {
    fonts.emplace(settings);
    const fs::path i18n = Paths::AssetsDir() / "i18n";
    for (const std::string_view locale : Localization::kLocales) {
        fonts->SetLocale(locale);
        TTF_Font* regular = fonts->Primary(false, 36);
        TTF_Font* bold = fonts->Primary(true, 36);
        ASSERT_NE(regular, nullptr) << locale;
        ASSERT_NE(bold, nullptr) << locale;
        std::set<char32_t> missing;
        std::error_code error;
        for (const fs::directory_entry& table : fs::directory_iterator(i18n / locale, error)) {
            const nlohmann::json strings =
                nlohmann::json::parse(testing::TempDir::ReadText(table.path()), nullptr, false);
            if (!strings.is_object()) continue;  // the translation check reports it
            for (const auto& [key, text] : strings.items()) {
                if (!text.is_string()) continue;
                const bool ownScript = key.starts_with("language_");
                TTF_Font* standIn = fonts->Secondary(false, 36);
                for (const char32_t cp : CodePoints(text.get<std::string>())) {
                    if (cp == '\n') continue;
                    const bool drawn = TTF_GlyphIsProvided32(regular, cp) && TTF_GlyphIsProvided32(bold, cp);
                    if (!drawn && !(ownScript && TTF_GlyphIsProvided32(standIn, cp))) missing.insert(cp);
                }
            }
        }
        std::string list;
        for (const char32_t cp : missing) {
            char hex[16];
            std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(cp));
            list += hex;
        }
        EXPECT_TRUE(missing.empty()) << locale << " has characters its faces lack:" << list;
    }
}

TEST_F(LocaleFontTest, TheCjkLanguagesAndOnlyTheyUseTheCjkFace) {
    for (const std::string_view locale : Localization::kLocales) {
        const bool cjk = locale == "ja" || locale == "ko" || locale == "zh" || locale == "zh-TW";
        EXPECT_EQ(FontLibrary::UsesCjkFace(locale), cjk) << locale;
    }
    fonts.emplace(settings);
    EXPECT_FALSE(fonts->SetLocale("pl"));  // already Latin
    TTF_Font* latin = fonts->Primary(false, 36);
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, U'の'));  // what the coverage check above would catch
    EXPECT_TRUE(fonts->SetLocale("ja"));
    EXPECT_NE(fonts->Primary(false, 36), latin);
    EXPECT_TRUE(TTF_GlyphIsProvided32(fonts->Primary(false, 36), U'の'));
    EXPECT_FALSE(fonts->SetLocale("zh-TW"));  // the same face: nothing to redraw
    EXPECT_TRUE(fonts->SetLocale("de"));
    EXPECT_EQ(fonts->Primary(false, 36), latin);
}

}  // namespace
}  // namespace rw::platform::sdl
