#pragma once
#include <string>

#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

struct RankValuesSO;

// The remote rank table "RankValuesData" ({"rankATKValues", "rankHPValues", "bossHealthFromChapter"}):
// registers the authored table as the default and applies the remote one at every activation. A table of
// the wrong shape is logged and the current one stays.
class RankValuesConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    static constexpr const char* kConfigKey = "RankValuesData";

    RankValuesSO* rankValuesData = nullptr;

    void SetDefaultValues() override;
    void ApplyConfigValues();
    std::string CopyRankValuesToClipboard() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
};

}  // namespace rw
