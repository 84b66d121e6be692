/*
 * Turns JSON text and files into values, reporting bad input as an empty result, and converts
 * floating-point numbers to and from a form that JSON can hold. LoadFile and Parse log the reason
 * for a failure, while TryLoadFile and TryParse hand it to the caller. Text from all four passes
 * through TryParse, which checks the nesting before the parser sees it.
 */
#include "platform/Json.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/BoundedFile.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kNaN = "NaN";

// An empty result means that the value is finite and the caller can store it as a number.
std::optional<nlohmann::json> NonFinite(double value) {
    if (std::isnan(value)) return nlohmann::json(kNaN);
    if (std::isinf(value)) return nlohmann::json(value > 0 ? kInfinity : kNegativeInfinity);
    return std::nullopt;
}
}  // namespace

// Counts brackets outside strings. Invalid text may be miscounted, but the parser refuses it anyway.
bool Json::ExceedsDepth(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket too many: with maxDepth 2, the third "[" of "[[[" makes
            // the depth 3.
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The condition above keeps a stray closing bracket from wrapping the unsigned count
            // below zero.
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> Json::LoadFile(const std::filesystem::path& file) {
    std::string error;
    std::optional<nlohmann::json> json = TryLoadFile(file, error);
    if (!json) Log::Error(error);
    return json;
}

std::optional<nlohmann::json> Json::TryLoadFile(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!BoundedFile::Read(file, BoundedFile::kDefaultMaxBytes, text, error)) return std::nullopt;
    std::optional<nlohmann::json> json = TryParse(text, error);
    // The right side is built from the parser's reason before the assignment replaces it, so the
    // message holds both the file and the cause.
    if (!json) error = "Invalid JSON in " + file.string() + ": " + error;
    return json;
}

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string_view source) {
    std::string error;
    std::optional<nlohmann::json> json = TryParse(text, error);
    if (!json) Log::Error("Invalid JSON in " + std::string(source) + ": " + error);
    return json;
}

std::optional<nlohmann::json> Json::TryParse(std::string_view text, std::string& error) {
    // This has to come before parsing, so that no value nested too deeply is ever built and then
    // walked recursively.
    if (ExceedsDepth(text, kMaxDepth)) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // The last argument turns exceptions off; a failure then shows as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) return json;
    // Parse again with exceptions only to learn where it failed; the fast path stays exception-free.
    try {
        [[maybe_unused]] const nlohmann::json unused = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

nlohmann::json Json::FromFloat(float value) {
    if (auto text = NonFinite(value)) return *text;
    std::array<char, 32> digits{};
    // Widening 0.1f directly would store 0.10000000149011612. Its shortest text is "0.1", and
    // reading that as a double gives the number that is then written as 0.1.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double widened = 0;
    std::from_chars(digits.data(), end, widened);
    return widened;
}

nlohmann::json Json::FromDouble(double value) {
    if (auto text = NonFinite(value)) return *text;
    return value;
}

std::optional<double> Json::ToDouble(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    // Of the strings only the three exact texts count; a number in quotes such as "1.5" is
    // refused.
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == kInfinity) return HUGE_VAL;
    if (text == kNegativeInfinity) return -HUGE_VAL;
    if (text == kNaN) return std::nan("");
    return std::nullopt;
}

}  // namespace rw::platform
