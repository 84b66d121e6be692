/*
 * Looks up strings by table and key in a folder per locale with one JSON file per table. A lookup
 * tries the selected locale, then English, then returns the key itself, and a repeated lookup does
 * not repeat its warning. Format fills numbered placeholders, and a change of locale notifies the
 * registered callbacks.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Log.h"
#include "TempDir.h"
#include "platform/TableLocalization.h"

namespace rw::platform {
namespace {

using testing::TempDir;

class LocalizationTest : public ::testing::Test {
protected:
    // The gaps are deliberate: German lacks only_en and French has no folder, which the fallback
    // tests rely on.
    void SetUp() override {
        TempDir::WriteText(dir_ / "en/Main.json",
                           R"({"gems": "You have {0} gems and {1} keys", "only_en": "Settings"})");
        TempDir::WriteText(dir_ / "en/Popups.json", R"({"count": 5, "ok": "OK"})");
        TempDir::WriteText(dir_ / "de/Main.json", R"({"gems": "Du hast {0} Edelsteine und {1} Schlüssel"})");
    }

    TempDir dir_;
    // Must stay below dir_, since members are built in order and this one needs the path. It is
    // also built before SetUp writes the files, so the tables have to be read later than
    // construction.
    TableLocalization strings_{dir_.Path()};
};

TEST_F(LocalizationTest, LooksUpTheSelectedLocaleWithArguments) {
    EXPECT_EQ(strings_.Get("Main", "gems", {"12", "3"}), "You have 12 gems and 3 keys");
    ASSERT_TRUE(strings_.SetLocale("de"));
    EXPECT_EQ(strings_.Locale(), "de");
    EXPECT_EQ(strings_.Get("Main", "gems", {"12", "3"}), "Du hast 12 Edelsteine und 3 Schlüssel");
}

TEST_F(LocalizationTest, AMissingEntryFallsBackToEnglishThenToTheKeyWithOneWarning) {
    strings_.SetLocale("de");
    LogCapture log;
    EXPECT_EQ(strings_.Get("Main", "only_en"), "Settings");
    // Falling back to English for a single entry is silent; a warning comes only when English
    // lacks it too.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(strings_.Get("Main", "nope"), "nope");
    EXPECT_EQ(strings_.Get("Main", "nope"), "nope");
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains("No localized string Main/nope; showing the key"));
}

TEST_F(LocalizationTest, AMissingTableFallsBackToEnglishWithAWarning) {
    strings_.SetLocale("fr");
    LogCapture log;
    EXPECT_EQ(strings_.Get("Main", "only_en"), "Settings");
    EXPECT_EQ(strings_.Get("Main", "only_en"), "Settings");
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains("String table " + (dir_ / "fr/Main.json").string() + " not found"));
}

TEST_F(LocalizationTest, ANonTextEntryIsSkippedWithAWarning) {
    LogCapture log;
    EXPECT_EQ(strings_.Get("Popups", "count"), "count");
    // One bad entry does not cost the rest of its table.
    EXPECT_EQ(strings_.Get("Popups", "ok"), "OK");
    EXPECT_TRUE(log.ContainsSubstring("key \"count\" is not text; skipped"));
}

TEST_F(LocalizationTest, LocaleChangesNotifyOnlyWhenTheLocaleChanges) {
    int calls = 0;
    const auto token = strings_.LocaleChanged().Add([&] { ++calls; });

    // English is already selected, so the call succeeds without a notification.
    EXPECT_TRUE(strings_.SetLocale("en"));
    EXPECT_EQ(calls, 0);
    // Neither xx nor ja has a folder here, yet ja is accepted below: the known locale codes
    // decide, not the files.
    EXPECT_FALSE(strings_.SetLocale("xx"));
    EXPECT_EQ(strings_.Locale(), "en");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(strings_.SetLocale("ja"));
    EXPECT_EQ(calls, 1);

    strings_.LocaleChanged().Remove(token);
    strings_.SetLocale("ko");
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, InitialisationAndAsyncLookupAnswerAtOnce) {
    bool ready = false;
    // The callback runs before the call returns, so a local captured by reference is enough.
    strings_.WhenInitialized([&](bool ok) { ready = ok; });
    EXPECT_TRUE(ready);
    TableLocalization missing(dir_ / "nowhere");
    missing.WhenInitialized([&](bool ok) { ready = ok; });
    // The flag was true before, so false proves that the callback ran and reported the missing
    // folder.
    EXPECT_FALSE(ready);

    std::string text;
    strings_.GetAsync("Main", "gems", {"1", "2"}, [&](const std::string& s) { text = s; });
    EXPECT_EQ(text, "You have 1 gems and 2 keys");
}

TEST(LocalizationFormatTest, Placeholders) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The arguments are a and b, so {2} has no value and stays as written. In "a {b {0}" the stray
    // brace is copied as text and the later {0} is still filled.
    const Case cases[] = {
        {"{0}{1}{0}", "aba"},
        {"{2} stays", "{2} stays"},
        {"{x} and {}", "{x} and {}"},
        {"a {b {0}", "a {b a"},
        {"open {", "open {"},
        {"{-1}", "{-1}"},
        {"no placeholders", "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::Format(c.text, {"a", "b"}), c.expected) << c.text;
}

TEST(LocalizationFormatTest, TwelveDistinctLocalesWithEnglishFirst) {
    // The set drops repeats, so a duplicated code would bring the count below 12.
    const std::set<std::string_view> codes(Localization::kLocales.begin(), Localization::kLocales.end());
    EXPECT_EQ(codes.size(), 12u);
    EXPECT_EQ(Localization::kDefaultLocale, "en");
    EXPECT_TRUE(Localization::IsAvailable("zh-TW"));
    // Locale codes are matched with regard to case.
    EXPECT_FALSE(Localization::IsAvailable("EN"));
}

}  // namespace
}  // namespace rw::platform
