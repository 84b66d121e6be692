#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/RemoteConfigService.h"
#include "services/ConfigLinter.h"

namespace rw {

// The designers' check of a remote-configuration document before it ships: the battle is built headless in
// a scratch directory so that every handler registers its keys, and the document at `url` is checked
// against them.
class ConfigLint {
public:
    struct Result {
        std::string error;  // why the document could not be read; empty when it was checked
        std::vector<ConfigLinter::Fault> faults;
        bool Passed() const { return error.empty() && faults.empty(); }
    };

    // Every key the game registers, with its default: the keys of a battle once its handlers have started.
    static std::optional<platform::RemoteConfigService::Defaults> RegisteredKeys(int32_t& chaptersPerWorld);
    static Result Check(const std::string& url);
};

}  // namespace rw
