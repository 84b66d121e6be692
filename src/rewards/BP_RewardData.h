#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rw {

// One world's two reward rows: one amount per reward kind of the pass, 0 where the row gives nothing.
struct BP_RewardEntry {
    int32_t Index = 0;  // the world number once the screen shows the pass
    std::vector<int32_t> FreeRewards;
    std::vector<int32_t> PassRewards;
};

// The rewards of one pass of 50 worlds, as the remote JSON and the authored file hold them.
struct BP_RewardData {
    std::vector<std::string> RewardTypes;
    std::vector<BP_RewardEntry> RewardEntries;

    // Nothing (with one error naming `source`) when the text is not such a pass: the kinds must be texts,
    // every amount a whole number of at least 0, and every row as long as the kinds. "{}" is an empty pass.
    static std::optional<BP_RewardData> Parse(std::string_view text, std::string_view source);
    static std::optional<BP_RewardData> FromJson(const nlohmann::json& json, std::string_view source);
    nlohmann::json ToJson() const;
};

}  // namespace rw
