#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class GraphicsSettingsManager;

// The graphics level under "GraphicsSetting" (0 Low .. 3 VeryHigh); a save without it, or with a number that
// is no level, plays at High.
class GraphicsSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKey = "GraphicsSetting";

    explicit GraphicsSaveSection(GraphicsSettingsManager& manager) : manager_(manager) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;

private:
    GraphicsSettingsManager& manager_;
};

}  // namespace rw
