#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/JsonReader.h"
#include "platform/Log.h"

namespace rw {

// Reading JSON that arrives as the text of a remote key. A value is applied whole or not at all: text
// that is not JSON, is not an object, or holds a field of the wrong kind is skipped with one warning
// naming the key, so one bad key cannot spoil a record and the other keys still apply.
class ConfigJson {
public:
    // Fills `out` and gives true. Empty text or an empty object means nothing is configured: false
    // without a log. On any other failure `out` is left as it was.
    template <platform::JsonReadable T>
    static bool Parse(std::string_view key, std::string_view text, T& out) {
        std::string error;
        const std::optional<nlohmann::json> object = ConfiguredObject(text, error);
        std::optional<T> record = object ? ReadObject<T>(key, *object, error) : std::nullopt;
        if (!record) {
            if (!error.empty()) Skip(key, error);
            return false;
        }
        out = std::move(*record);
        return true;
    }

    // The same for values that are not records (arrays, dictionaries): the parsed JSON, or none.
    static std::optional<nlohmann::json> Parse(std::string_view key, std::string_view text);

    // Without logging and without the nothing-configured rule: the record read from the JSON object in
    // `text` ("{}" gives a record of zeros), or none with the reason in `error`.
    template <platform::JsonReadable T>
    static std::optional<T> TryRead(std::string_view key, std::string_view text, std::string& error) {
        const std::optional<nlohmann::json> object = ParseObject(text, error);
        return object ? ReadObject<T>(key, *object, error) : std::nullopt;
    }

private:
    template <platform::JsonReadable T>
    static std::optional<T> ReadObject(std::string_view key, const nlohmann::json& object, std::string& error) {
        // The reader reports each field of the wrong kind as a log line; caught here, it fails the record.
        platform::LogCapture problems;
        T record = platform::JsonReader::ReadRecord<T>(object, std::string(key));
        if (problems.Lines().empty()) return record;
        error = problems.Lines().front().text;
        return std::nullopt;
    }

    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error);
    // None with an empty `error` when nothing is configured.
    static std::optional<nlohmann::json> ConfiguredObject(std::string_view text, std::string& error);
    static void Skip(std::string_view key, const std::string& error);
};

}  // namespace rw
