#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// The activated remote values on disk, so that the next start serves them before any fetch succeeds.
// Stored as {"fetchTime": <seconds since 1970>, "source": <address>, "document": <hash of its text>,
// "values": {"key": "text", ...}}; caches written before the last two were kept read with both empty.
class RemoteConfigCache {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    struct Contents {
        Values values;
        std::chrono::system_clock::time_point fetchTime;
        std::string source;        // the address the values were fetched from
        std::string documentHash;  // ConfigTransport::HashOf the fetched document
    };

    static constexpr std::string_view kFileName = "remote_config.json";

    explicit RemoteConfigCache(std::filesystem::path file);

    // None when there is no cache yet; a damaged cache is reported with a warning and ignored.
    std::optional<Contents> Load() const;
    bool Save(const Contents& contents) const;

private:
    std::filesystem::path file_;
};

}  // namespace rw
