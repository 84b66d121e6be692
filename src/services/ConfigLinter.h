#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/RemoteConfigService.h"

namespace rw {

// Checks a remote-configuration document against the keys the game registers, before it ships: keys the
// game does not know, values of the wrong kind or shape, and values out of their sound range (negative
// counts, zero divisors, reversed ranges, probabilities that cannot be, unlock points before the start).
// The registered default of each key is the reference for its kind and shape.
class ConfigLinter {
public:
    struct Fault {
        std::string key;      // the top-level key, or "(document)"
        std::string message;  // names the field inside a record where there is one
        std::string Line() const { return key + ": " + message; }
    };

    explicit ConfigLinter(platform::RemoteConfigService::Defaults registered, int32_t chaptersPerWorld = 10);

    // Every fault of the document, in the document's key order.
    std::vector<Fault> Check(const nlohmann::json& document) const;
    // The same for the document's text; text that is not a JSON object is one fault.
    std::vector<Fault> Check(const std::string& documentText) const;

private:
    void CheckKey(const std::string& key, const nlohmann::json& value, std::vector<Fault>& faults) const;
    void CheckVersions(const nlohmann::json& document, std::vector<Fault>& faults) const;

    platform::RemoteConfigService::Defaults registered_;
    int32_t chaptersPerWorld_;
};

}  // namespace rw
