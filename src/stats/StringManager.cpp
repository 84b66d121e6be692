/*
 * Turns amounts and durations into text. Format does the work: it breaks a number into decimal
 * digits, rounds them to the pattern's decimals and lays them out with the culture's marks. The
 * cash methods try a suffix first and fall back to a plain pattern when no threshold is reached.
 * The current culture is one shared value read at the time of each call, so a change affects only
 * texts formatted afterwards.
 */
#include "stats/StringManager.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace rw {
namespace {

struct Suffix {
    double threshold;  // also the divisor
    std::string_view text;
};

// Thresholds must stay in ascending order, because the search runs from the back and takes the
// first one the value reaches.
constexpr std::array<Suffix, 19> kSuffixes{{
    {1e3, "K"},   {1e6, "M"},   {1e9, "B"},   {1e12, "T"},  {1e15, "aa"}, {1e18, "ab"}, {1e21, "ac"},
    {1e24, "ad"}, {1e27, "ae"}, {1e30, "af"}, {1e33, "ag"}, {1e36, "ah"}, {1e39, "ai"}, {1e42, "aj"},
    {1e45, "ak"}, {1e48, "al"}, {1e51, "am"}, {1e54, "an"}, {1e57, "ao"},
}};

constexpr NumberPattern kShortAmount{0, 2, false};     // "0.##"
constexpr NumberPattern kWholeGrouped{0, 0, true};     // "#,0" and "N0"
constexpr NumberPattern kOneDecimal{1, 1, false};      // "F1"
constexpr NumberPattern kUpToOneDecimal{0, 1, false};  // "0.#"

// Cutting to 15 digits before the real rounding removes binary noise: 1.005 is stored slightly
// below that, reads 1.00500000000000 at 15 digits, and so rounds to 1.01.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A finite value as sign, significant digits and the decimal exponent: value = 0.d1d2… × 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// 1234.5 is written as 1.2345…e+03 and becomes the digits 12345 followed by zeros, with exponent
// 4.
Decimal ToDecimal(double value, int significantDigits) {
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                                   significantDigits - 1)
                         .ptr;
    Decimal result;
    const char* p = text.data();
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') result.digits.push_back(*p);
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the extra 1.
    result.exponent = exponent + 1;
    return result;
}

void RoundHalfAwayFromZero(Decimal& number, int decimals) {
    // The count of digits to keep. For 9.996 and two decimals it is 1 + 2 = 3: the 6 rounds up,
    // 999 turns into 000, a 1 goes in front and the exponent grows to 2, which reads 10.00.
    const int keep = number.exponent + decimals;
    // Below zero, even the first digit lies past the rounding place, so nothing is left. At
    // exactly zero the value can still round up: 0.06 with one decimal becomes 0.1.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(number.digits.size())) return;
    const bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (!roundUp) return;
    int i = keep - 1;
    for (; i >= 0 && number.digits[i] == '9'; --i) number.digits[i] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
    }
}

// Zeros outside the stored digits fill both ends: 0.05 has exponent -1, so its decimals are read
// from positions -1 and 0 as "05".
char DigitAt(const Decimal& number, int position) {
    return position >= 0 && position < static_cast<int>(number.digits.size()) ? number.digits[position] : '0';
}

std::string IntegerPart(const Decimal& number, bool grouping, const std::string& groupMark) {
    if (number.exponent <= 0) return "0";
    std::string text;
    for (int i = 0; i < number.exponent; ++i) {
        // A mark goes in when a multiple of three digits remains: 1234567 gets one before the 2
        // and one before the 5.
        if (grouping && i > 0 && (number.exponent - i) % 3 == 0) text += groupMark;
        text.push_back(DigitAt(number, i));
    }
    return text;
}

std::string FractionPart(const Decimal& number, NumberPattern pattern) {
    std::string text;
    for (int i = 0; i < pattern.maxDecimals; ++i) text.push_back(DigitAt(number, number.exponent + i));
    while (static_cast<int>(text.size()) > pattern.minDecimals && text.back() == '0') text.pop_back();
    return text;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string Format(double value, int significantDigits, NumberPattern pattern, const NumberCulture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal number = ToDecimal(value, significantDigits);
    RoundHalfAwayFromZero(number, pattern.maxDecimals);
    // Drops the sign of a negative that rounded away, so -0.3 as a whole number reads "0"; an
    // empty digit string counts as zero too.
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string text = number.negative && !zero ? "-" : "";
    text += IntegerPart(number, pattern.grouping, culture.groupMark);
    const std::string fraction = FractionPart(number, pattern);
    if (!fraction.empty()) text += culture.decimalMark + fraction;
    return text;
}

// 1234567 is divided by 1e6 and reads "1.23M" with English marks. Negative amounts, NaN and values
// below 1000 reach no threshold and return nothing, which sends the caller to its plain pattern.
std::optional<std::string> FormatWithSuffix(double value) {
    if (std::isinf(value)) return std::nullopt;  // an overflowed amount reads "Infinity", not "Infinityao"
    for (auto it = kSuffixes.rbegin(); it != kSuffixes.rend(); ++it) {
        if (value >= it->threshold) {
            return StringManager::FormatNumber(value / it->threshold, kShortAmount, StringManager::CurrentCulture()) +
                   std::string(it->text);
        }
    }
    return std::nullopt;
}

NumberCulture& Current() {
    static NumberCulture culture = NumberCulture::English();
    return culture;
}

}  // namespace

NumberCulture NumberCulture::English() { return {".", ","}; }

NumberCulture NumberCulture::German() { return {",", "."}; }

std::string StringManager::FormatNumber(double value, NumberPattern pattern, const NumberCulture& culture) {
    return Format(value, kDoubleDigits, pattern, culture);
}

std::string StringManager::FormatNumber(float value, NumberPattern pattern, const NumberCulture& culture) {
    return Format(value, kFloatDigits, pattern, culture);
}

const NumberCulture& StringManager::CurrentCulture() { return Current(); }

void StringManager::SetCurrentCulture(NumberCulture culture) { Current() = std::move(culture); }

std::string StringManager::FormatCashDouble(double Value) {
    if (auto text = FormatWithSuffix(Value)) return *text;
    return FormatNumber(Value, kWholeGrouped, CurrentCulture());
}

std::string StringManager::FormatCashDoubleDecimal(double Value) {
    if (auto text = FormatWithSuffix(Value)) return *text;
    // One decimal is shown only for fractions below 50: 12.34 reads "12,3" and 50.7 reads "51".
    const bool whole = Value >= 50 || std::fmod(Value, 1.0) == 0;
    return FormatNumber(Value, whole ? kWholeGrouped : kOneDecimal, NumberCulture::German());
}

std::string StringManager::FormatCash(float Value) {
    // 1e3, 1e6 and 1e9 are exact in 32 bits, so comparing the widened value is the same as comparing
    // the 32-bit one for those; above them the widening decides (1e12f is just below 1e12).
    if (auto text = FormatWithSuffix(Value)) return *text;
    return FormatNumber(Value, kWholeGrouped, CurrentCulture());
}

// Shows a single unit with at most one decimal: with English marks 5400 reads "1.5h", 90 reads
// "1.5m" and 45 reads "45s".
std::string StringManager::FormatTime(float Value) {
    // The quotients stay 32-bit, like the duration itself.
    if (Value >= 3600) return FormatNumber(Value / 3600.0f, kUpToOneDecimal, CurrentCulture()) + "h";
    if (Value >= 60) return FormatNumber(Value / 60.0f, kUpToOneDecimal, CurrentCulture()) + "m";
    return FormatNumber(Value, kUpToOneDecimal, CurrentCulture()) + "s";
}

}  // namespace rw
