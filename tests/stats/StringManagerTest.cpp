/*
 * Pins the text that StringManager makes of amounts, times and plain numbers, including rounding
 * and decimal marks. The formatters choose a suffix or unit from the unrounded value, then round
 * the scaled number and write it with a culture's marks. Floats are taken to seven significant
 * digits and doubles to fifteen, so the two cash formats have separate tables. The current culture
 * is static state that several tests switch between calls.
 */
#include "stats/StringManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using rw::NumberCulture;
using rw::NumberPattern;
using rw::StringManager;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Every case starts in the English culture and leaves the device culture as it found it.
class StringManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the switch below. TearDown puts it back even after a failed
        // assertion, so later tests do not inherit another culture.
        saved_ = StringManager::CurrentCulture();
        StringManager::SetCurrentCulture(NumberCulture::English());
    }
    void TearDown() override { StringManager::SetCurrentCulture(saved_); }

private:
    NumberCulture saved_;
};

struct DoubleCase {
    double value;
    std::string expected;
};

struct FloatCase {
    float value;
    std::string expected;
};

TEST_F(StringManagerTest, FormatCashDoubleTable) {
    // The suffix is fixed before rounding, so 999999 becomes 999.999 and prints as 1000K, not 1M.
    // Past 1e57 there is no further suffix and the number itself grows. Negative amounts get no
    // suffix and are written out in full.
    const std::vector<DoubleCase> cases = {
        {0, "0"},
        {-0.0, "0"},
        {999, "999"},
        {999.4, "999"},
        {999.6, "1,000"},  // rounded under "#,0", not promoted to 1K
        {1000, "1K"},
        {1234, "1.23K"},
        {1005, "1.01K"},  // 1.005 is 1.00499… in binary; 15 digits round it up
        {1004.9, "1K"},
        {1995, "2K"},
        {999999, "1000K"},
        {1.5e6, "1.5M"},
        {1e15, "1aa"},
        {1e60, "1000ao"},
        {1e63, "1000000ao"},
        {-1500, "-1,500"},
        {-1e7, "-10,000,000"},
        {-0.4, "0"},
        {0.5, "1"},  // half away from zero, not to even
        {2.5, "3"},
        {-2.5, "-3"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringManager::FormatCashDouble(c.value), c.expected) << c.value;
}

TEST_F(StringManagerTest, EverySuffixStartsAtItsThreshold) {
    const std::array<std::pair<double, std::string>, 19> suffixes{{
        {1e3, "K"},   {1e6, "M"},   {1e9, "B"},   {1e12, "T"},  {1e15, "aa"}, {1e18, "ab"}, {1e21, "ac"},
        {1e24, "ad"}, {1e27, "ae"}, {1e30, "af"}, {1e33, "ag"}, {1e36, "ah"}, {1e39, "ai"}, {1e42, "aj"},
        {1e45, "ak"}, {1e48, "al"}, {1e51, "am"}, {1e54, "an"}, {1e57, "ao"},
    }};
    for (size_t i = 0; i < suffixes.size(); ++i) {
        const auto& [threshold, suffix] = suffixes[i];
        EXPECT_EQ(StringManager::FormatCashDouble(threshold), "1" + suffix);
        EXPECT_EQ(StringManager::FormatCashDouble(threshold * 2.5), "2.5" + suffix);
        // Just under a threshold the previous suffix still applies and its number rounds up to
        // 1000, so 1000K lies right below 1M. Below the first threshold there is no suffix, only
        // the grouped 1,000.
        const std::string below = i == 0 ? "1,000" : "1000" + suffixes[i - 1].second;
        EXPECT_EQ(StringManager::FormatCashDouble(std::nextafter(threshold, 0.0)), below) << threshold;
    }
}

TEST_F(StringManagerTest, CurrentCultureGivesTheMarks) {
    StringManager::SetCurrentCulture(NumberCulture::German());
    // German swaps the marks: a comma for decimals, a point between groups.
    EXPECT_EQ(StringManager::FormatCashDouble(1234), "1,23K");
    EXPECT_EQ(StringManager::FormatCashDouble(-1500), "-1.500");
    EXPECT_EQ(StringManager::FormatCash(1500.0f), "1,5K");
    EXPECT_EQ(StringManager::FormatTime(90), "1,5m");
}

TEST_F(StringManagerTest, FormatCashDoubleDecimalIsGermanBelowAThousand) {
    // A small fraction gets one decimal and a whole number none. Size matters as well: 49.96 is
    // written as 50,0, but 50.4 as 50. The 2500 follows the current English culture and therefore
    // has a point.
    const std::vector<DoubleCase> cases = {
        {12.34, "12,3"},   {12.0, "12"},      {12.5, "12,5"}, {37, "37"},     {49.96, "50,0"},
        {50.4, "50"},      {999.6, "1.000"},  {0.05, "0,1"},  {0.04, "0,0"},  {-0.04, "0,0"},
        {-12.34, "-12,3"}, {-1500, "-1.500"}, {0, "0"},       {2500, "2.5K"}, {1e15, "1aa"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringManager::FormatCashDoubleDecimal(c.value), c.expected) << c.value;
}

TEST_F(StringManagerTest, FormatCashDoubleDecimalFollowsTheDeviceAboveAThousand) {
    // The current culture decides only the suffixed form; below a thousand the comma stays, even
    // under English.
    StringManager::SetCurrentCulture(NumberCulture::German());
    EXPECT_EQ(StringManager::FormatCashDoubleDecimal(2500), "2,5K");
    StringManager::SetCurrentCulture(NumberCulture::English());
    EXPECT_EQ(StringManager::FormatCashDoubleDecimal(12.34), "12,3");
}

TEST_F(StringManagerTest, FormatCashTable) {
    // 1235 scales to 1.235, a half at the second decimal that rounds up to 1.24. The largest
    // float, about 3.4028 × 10^38, is 340.28 times the ah threshold of 1e36.
    const std::vector<FloatCase> cases = {
        {999.6f, "1,000"},
        {1000, "1K"},
        {1235, "1.24K"},
        {0.5f, "1"},
        {1e6f, "1M"},
        {1e9f, "1B"},
        {16777217.0f, "16.78M"},          // stored as 16777216
        {1e12f, "1000B"},                 // 1e12f is 999999995904, below the 64-bit threshold
        {-123456789.0f, "-123,456,800"},  // seven significant digits of a 32-bit value
        {std::numeric_limits<float>::max(), "340.28ah"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringManager::FormatCash(c.value), c.expected) << c.value;
}

TEST_F(StringManagerTest, FormatCashDiffersFromTheDoubleFormatWhereWidthMatters) {
    EXPECT_EQ(StringManager::FormatCashDouble(1e12), "1T");
    EXPECT_EQ(StringManager::FormatCash(1e12f), "1000B");
    // Both widths hold this number exactly, so the two texts differ through the seven-digit limit
    // alone.
    EXPECT_EQ(StringManager::FormatCashDouble(-123456792.0), "-123,456,792");
    EXPECT_EQ(StringManager::FormatCash(-123456792.0f), "-123,456,800");
}

TEST_F(StringManagerTest, FormatTimeTable) {
    // The unit is picked before rounding too: 59.96 stays in seconds as 60s, and 3599 / 60 = 59.98
    // prints as 60m. Hours are the largest unit here, so a day is 24h, and negative times stay in
    // seconds.
    const std::vector<FloatCase> cases = {
        {59, "59s"},   {90, "1.5m"},  {5400, "1.5h"}, {3600, "1h"},   {0, "0s"},       {59.96f, "60s"}, {60, "1m"},
        {3599, "60m"}, {100, "1.7m"}, {5000, "1.4h"}, {86400, "24h"}, {0.05f, "0.1s"}, {-5, "-5s"},     {-0.04f, "0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringManager::FormatTime(c.value), c.expected) << c.value;
}

TEST_F(StringManagerTest, FormatNumberPatterns) {
    const NumberCulture english = NumberCulture::English();
    struct Case {
        double value;
        NumberPattern pattern;
        std::string expected;
    };
    // A pattern gives the fewest decimals, the most decimals and whether to group. With {0, 3}
    // trailing zeros go, so 9.9996 ends as 10; with {2, 2} they stay, as in 1.50.
    const std::vector<Case> cases = {
        {1.5, {2, 2, false}, "1.50"},   {0.125, {2, 2, false}, "0.13"},
        {1.005, {2, 2, false}, "1.01"}, {2, {0, 3, false}, "2"},
        {2.0004, {0, 3, false}, "2"},   {2.0005, {0, 3, false}, "2.001"},
        {9.9996, {0, 3, false}, "10"},  {1234567.891, {0, 0, true}, "1,234,568"},
        {123, {0, 0, true}, "123"},     {123456, {0, 0, true}, "123,456"},
        {0.004, {0, 2, false}, "0"},    {0.0051, {1, 1, false}, "0.0"},
        {0.051, {1, 1, false}, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringManager::FormatNumber(c.value, c.pattern, english), c.expected);
}

TEST_F(StringManagerTest, FormatNumberTakesSevenDigitsOfAFloatAndFifteenOfADouble) {
    const NumberPattern nineDecimals{0, 9, false};
    const NumberCulture english = NumberCulture::English();
    EXPECT_EQ(StringManager::FormatNumber(0.1f, nineDecimals, english), "0.1");
    // Widening by hand selects the fifteen-digit path, which brings out the float's error that
    // seven digits hide.
    EXPECT_EQ(StringManager::FormatNumber(static_cast<double>(0.1f), nineDecimals, english), "0.100000001");
}

TEST_F(StringManagerTest, FormatNumberUsesTheCulturesMarks) {
    // Marks are strings, not single characters: U+202F takes three bytes in UTF-8. In the expected
    // text the escape ends after four hex digits, so the 234 behind it is plain text.
    const NumberCulture narrowSpace{",", "\u202f"};
    EXPECT_EQ(StringManager::FormatNumber(1234567.25, {2, 2, true}, narrowSpace), "1\u202f234\u202f567,25");
}

}  // namespace
