/*
 * Keeps one set of fetched values in a JSON file. Save writes the whole set in one document; Load
 * parses the file, checks its shape and gives either all the values or none, never a part. A
 * missing file is passed over silently, while one that cannot be parsed or has the wrong shape
 * leaves a warning.
 */
#include "services/RemoteConfigCache.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace rw {
namespace {
constexpr std::string_view kFetchTime = "fetchTime";
constexpr std::string_view kValues = "values";
constexpr std::string_view kSource = "source";
constexpr std::string_view kDocument = "document";

// For the optional fields: one that is absent or not a string reads as empty and does not make the
// cache invalid.
std::string TextOr(const nlohmann::json& json, std::string_view key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<RemoteConfigCache::Contents> FromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains(kFetchTime) || !json[kFetchTime].is_number_integer() ||
        !json.contains(kValues) || !json[kValues].is_object()) {
        return std::nullopt;
    }
    RemoteConfigCache::Contents contents;
    contents.fetchTime = std::chrono::system_clock::time_point(std::chrono::seconds(json[kFetchTime].get<int64_t>()));
    contents.source = TextOr(json, kSource);
    contents.documentHash = TextOr(json, kDocument);
    for (const auto& [key, value] : json[kValues].items()) {
        // A single value that is not a string rejects the whole cache.
        if (!value.is_string()) return std::nullopt;
        contents.values.emplace(key, value.get<std::string>());
    }
    return contents;
}
}  // namespace

RemoteConfigCache::RemoteConfigCache(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<RemoteConfigCache::Contents> RemoteConfigCache::Load() const {
    // With an error code exists() does not throw; a check that fails counts as no cache.
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing)) return std::nullopt;
    std::string error;
    const std::optional<nlohmann::json> json = platform::Json::TryLoadFile(file_, error);
    std::optional<Contents> contents = json ? FromJson(*json) : std::nullopt;
    if (!contents) {
        platform::Log::Warning("Ignoring the remote config cache " + file_.string() + ": " +
                               (error.empty() ? "unexpected content" : error));
    }
    return contents;
}

bool RemoteConfigCache::Save(const Contents& contents) const {
    nlohmann::json json = nlohmann::json::object();
    // Whole seconds only: a time of 12.9 seconds is read back as 12.
    json[kFetchTime] = std::chrono::duration_cast<std::chrono::seconds>(contents.fetchTime.time_since_epoch()).count();
    json[kSource] = contents.source;
    json[kDocument] = contents.documentHash;
    // Created even when there are no values, since FromJson refuses a document without this
    // object.
    json[kValues] = nlohmann::json::object();
    for (const auto& [key, value] : contents.values) json[kValues][key] = value;
    return platform::AtomicFile::Write(file_, platform::Json::Dump(json));
}

}  // namespace rw
