/*
 * Builds the typed reads and the combined fetch on top of the virtual calls that an implementation
 * supplies. Each typed read goes through GetString, so defaults and fetched values are parsed by
 * the same rules, and a failed read carries an error text in place of a value.
 */
#include "platform/RemoteConfigService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace rw::platform {
namespace {
template <typename Number>
RemoteConfigService::Read<Number> ParseNumber(const std::string& text, std::string_view kind) {
    if (text.empty()) return {std::nullopt, "the value is empty"};
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be consumed: for an integer, "12x" stops at the x and "1.5" at the
    // point, so both fail, as does a number out of range.
    if (error != std::errc() || end != last) return {std::nullopt, "\"" + text + "\" is not " + std::string(kind)};
    return {number, ""};
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void RemoteConfigService::FetchAndActivate(std::chrono::seconds maxCacheAge, Completion done) {
    // The callback holds a plain this, so the service must outlive a fetch in progress.
    Fetch(maxCacheAge, [this, done = std::move(done)](const Result& fetched) {
        if (fetched.ok) {
            Activate(done);
        } else {
            done(fetched);
        }
    });
}

std::string RemoteConfigService::GetString(std::string_view key) const { return ValueText(key).value_or(""); }

RemoteConfigService::Read<int64_t> RemoteConfigService::GetLong(std::string_view key) const {
    return ParseNumber<int64_t>(GetString(key), "an integer");
}

RemoteConfigService::Read<double> RemoteConfigService::GetDouble(std::string_view key) const {
    return ParseNumber<double>(GetString(key), "a number");
}

RemoteConfigService::Read<bool> RemoteConfigService::GetBool(std::string_view key) const {
    const std::string text = Lowercase(GetString(key));
    if (text == "true" || text == "1") return {true, ""};
    if (text == "false" || text == "0") return {false, ""};
    if (text.empty()) return {std::nullopt, "the value is empty"};
    // Quotes the value as stored, not in lower case.
    return {std::nullopt, "\"" + GetString(key) + "\" is not a truth value"};
}

std::string RemoteConfigService::ToText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    std::array<char, 32> digits{};
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double, which fits in 32 characters; 5.0 becomes "5".
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::get<double>(value)).ptr;
    return std::string(digits.data(), end);
}

}  // namespace rw::platform
