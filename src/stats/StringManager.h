#pragma once
#include <string>

namespace rw {

// The decimal and grouping marks of one culture; the negative sign is "-" in every culture we ship.
struct NumberCulture {
    std::string decimalMark;
    std::string groupMark;

    static NumberCulture English();  // "en-US"
    static NumberCulture German();   // "de-DE"
};

// One number format: "0.##" is {0, 2, false}, "#,0" and "N0" are {0, 0, true}, "F1" is {1, 1, false},
// "0.00" is {2, 2, false}. Dropped digits round half away from zero.
struct NumberPattern {
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

// The amount and duration texts shown to the player.
class StringManager {
public:
    static std::string FormatCashDouble(double Value);
    static std::string FormatCashDoubleDecimal(double Value);
    static std::string FormatCash(float Value);
    static std::string FormatTime(float Value);

    // A 64-bit value is first taken to 15 significant digits, a 32-bit one to 7, so binary noise
    // (1.005 stored as 1.00499…) never decides a rounding.
    static std::string FormatNumber(double value, NumberPattern pattern, const NumberCulture& culture);
    static std::string FormatNumber(float value, NumberPattern pattern, const NumberCulture& culture);

    // The device's culture; English until the platform sets another.
    static const NumberCulture& CurrentCulture();
    static void SetCurrentCulture(NumberCulture culture);
};

}  // namespace rw
