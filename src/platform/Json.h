#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rw::platform {

// Loading JSON documents with errors that name the file, and the one encoding of floating-point values
// that every stored document uses.
class Json {
public:
    // Deeper documents are refused as damaged: every reader and writer of a value recurses, and no
    // document of the game comes close (a save is four levels deep).
    static constexpr size_t kMaxDepth = 64;

    // Logs an error naming the file when it cannot be read or parsed. Only a regular file under
    // BoundedFile::kDefaultMaxBytes is read.
    static std::optional<nlohmann::json> LoadFile(const std::filesystem::path& file);
    // The same without logging; `error` receives the reason.
    static std::optional<nlohmann::json> TryLoadFile(const std::filesystem::path& file, std::string& error);
    // `source` names the text's origin (a file, a remote key) in the error line.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);
    static std::optional<nlohmann::json> TryParse(std::string_view text, std::string& error);
    // Whether arrays and objects nest more than `maxDepth` levels.
    static bool ExceedsDepth(std::string_view text, size_t maxDepth);
    // Compact text; invalid UTF-8 in strings is replaced instead of throwing, so a bad string
    // cannot stop a save.
    template <typename JsonType>
    static std::string Dump(const JsonType& json) {
        return json.dump(-1, ' ', false, JsonType::error_handler_t::replace);
    }

    // Plain JSON has no infinity or NaN (they would be written as null and lost), so those are
    // stored as the texts "Infinity", "-Infinity" and "NaN". A float is written as its shortest
    // decimal form so that files stay readable and read back to the same float.
    static nlohmann::json FromFloat(float value);
    static nlohmann::json FromDouble(double value);
    static std::optional<double> ToDouble(const nlohmann::json& value);
};

}  // namespace rw::platform
