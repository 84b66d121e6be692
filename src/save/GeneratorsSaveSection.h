#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSection.h"

namespace rw {

class CPSTimeBoost;
struct GeneratorData;

// Each generator's state under "generator" + its 1-based place + "_purchased", "_level", "_sheep",
// "_autoCollect", "_produce", "_progress" and "_storage". A generator without its "_purchased" key keeps its
// state, so saves from before generators were kept load unchanged. The running time boost's play seconds
// left go under "CPSTimeBoost_remainingTime".
class GeneratorsSaveSection : public SaveSection {
public:
    static constexpr std::string_view kBoostKey = "CPSTimeBoost_remainingTime";

    GeneratorsSaveSection(std::vector<GeneratorData>* generators, CPSTimeBoost* boost)
        : generators_(generators), boost_(boost) {}

    static std::string Key(size_t position, std::string_view suffix) {
        return "generator" + std::to_string(position) + std::string(suffix);
    }

    void Save(platform::SaveKeySet& keys) override;
    // Damaged entries (a level below 1, negative sheep, a storage that is no amount) load as sound values
    // with a warning naming the key.
    void Load(const platform::SaveKeySet& keys) override;
    std::string_view LoadTrace() const override { return "Loading generators"; }

private:
    std::vector<GeneratorData>* generators_;
    CPSTimeBoost* boost_;
};

}  // namespace rw
