/*
 * Separates three outcomes for a key's text: a usable value, nothing configured, and an error.
 * ParseObject insists on an object, and ConfiguredObject adds the rule that empty text or an empty
 * object counts as nothing configured.
 */
#include "services/ConfigJson.h"

#include "platform/Json.h"

namespace rw {
namespace {
bool IsEmptyObject(const nlohmann::json& json) { return json.is_object() && json.empty(); }
}  // namespace

std::optional<nlohmann::json> ConfigJson::Parse(std::string_view key, std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<nlohmann::json> json = platform::Json::TryParse(text, error);
    if (!json) Skip(key, error);
    // Only the empty object is dropped here; an empty list "[]" is returned as a value.
    if (!json || IsEmptyObject(*json)) return std::nullopt;
    return json;
}

std::optional<nlohmann::json> ConfigJson::ParseObject(std::string_view text, std::string& error) {
    std::optional<nlohmann::json> json = platform::Json::TryParse(text, error);
    if (json && !json->is_object()) {
        error = std::string("expected a JSON object, found ") + json->type_name();
        return std::nullopt;
    }
    return json;
}

std::optional<nlohmann::json> ConfigJson::ConfiguredObject(std::string_view text, std::string& error) {
    if (text.empty()) return std::nullopt;
    std::optional<nlohmann::json> json = ParseObject(text, error);
    // No error is written for "{}", and the template Parse logs only when it finds one, so this
    // case stays silent.
    if (json && IsEmptyObject(*json)) return std::nullopt;
    return json;
}

void ConfigJson::Skip(std::string_view key, const std::string& error) {
    platform::Log::Warning("Skipping remote config key " + std::string(key) + ": " + error);
}

}  // namespace rw
