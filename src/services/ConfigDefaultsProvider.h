#pragma once

namespace rw {

// A configuration handler that registers its built-in values as the remote configuration's defaults
// (the upgrade and the achievement handlers, whom the configuration manager asks after a failed fetch).
class ConfigDefaultsProvider {
public:
    virtual ~ConfigDefaultsProvider() = default;
    virtual void SetDefaultValues() = 0;
};

}  // namespace rw
