/*
 * Corrects a number in place and logs a warning when it had to. Integers move to the nearer bound,
 * while NaN and infinite values are replaced by a fallback, with both floating-point widths
 * sharing one template. The result tells the caller whether the value was left as it was.
 */
#include "core/LoadedRange.h"

#include <cmath>
#include <string>

#include "platform/Log.h"

namespace rw {
namespace {
template <typename T>
std::string Text(T value) {
    if (std::isnan(static_cast<double>(value))) return "NaN";
    if (std::isinf(static_cast<double>(value))) return value > 0 ? "Infinity" : "-Infinity";
    return std::to_string(value);
}

// The fallback is not checked itself, so the caller must pass a finite one.
template <typename T>
bool KeepFinite(T& value, T fallback, std::string_view where) {
    if (std::isfinite(value)) return true;
    platform::Log::Warning(std::string(where) + " holds " + Text(value) + ", not a finite number; using " +
                           Text(fallback));
    value = fallback;
    return false;
}
}  // namespace

bool LoadedRange::Clamp(int32_t& value, int32_t lowest, int32_t highest, std::string_view where) {
    if (value >= lowest && value <= highest) return true;
    // With bounds 0 and 100, -5 becomes 0 and 250 becomes 100; lowest must not exceed highest.
    const int32_t clamped = value < lowest ? lowest : highest;
    platform::Log::Warning(std::string(where) + " holds " + std::to_string(value) + ", outside " +
                           std::to_string(lowest) + ".." + std::to_string(highest) + "; using " +
                           std::to_string(clamped));
    value = clamped;
    return false;
}

bool LoadedRange::Finite(double& value, double fallback, std::string_view where) {
    return KeepFinite(value, fallback, where);
}

bool LoadedRange::Finite(float& value, float fallback, std::string_view where) {
    return KeepFinite(value, fallback, where);
}

}  // namespace rw
