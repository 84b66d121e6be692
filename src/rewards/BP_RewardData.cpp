/*
 * Turns the JSON of one pass into BP_RewardData and back. Parse handles the text and leaves the
 * structure to FromJson, which stops at the first problem, logs it with the source's name and
 * returns nothing, so callers never see a half-read pass.
 */
#include "rewards/BP_RewardData.h"

#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "platform/Log.h"

namespace rw {
namespace {

// Returns false so that a check can log and fail in one statement.
bool Fail(std::string_view source, const std::string& what) {
    platform::Log::Error("Invalid data in " + std::string(source) + ": " + what);
    return false;
}

// Appends to amounts and may leave it partly filled on failure; FromJson then drops the whole
// entry. The row number and key go into the message, for example "RewardEntries[3].FreeRewards".
bool ReadAmounts(const nlohmann::json& entry, const char* key, size_t kinds, size_t row, std::string_view source,
                 std::vector<int32_t>& amounts) {
    const std::string where = "RewardEntries[" + std::to_string(row) + "]." + key;
    const auto it = entry.find(key);
    if (it == entry.end()) return true;  // a row without the list gives nothing
    if (!it->is_array() || it->size() != kinds) {
        return Fail(source, where + " must list one amount per reward type (" + std::to_string(kinds) + ")");
    }
    for (const nlohmann::json& amount : *it) {
        // The value is compared as 64 bits before it is narrowed, so 2147483648 is refused instead
        // of wrapping. Numbers written with a fraction, even 3.0, do not count as integers.
        if (!amount.is_number_integer() || amount.get<int64_t>() < 0 || amount.get<int64_t>() > INT32_MAX) {
            return Fail(source, where + " must hold whole numbers of at least 0");
        }
        amounts.push_back(amount.get<int32_t>());
    }
    return true;
}

}  // namespace

std::optional<BP_RewardData> BP_RewardData::Parse(std::string_view text, std::string_view source) {
    std::string error;
    const std::optional<nlohmann::json> json = platform::Json::TryParse(text, error);
    if (!json) {
        Fail(source, "the text is not JSON: " + error);
        return std::nullopt;
    }
    return FromJson(*json, source);
}

std::optional<BP_RewardData> BP_RewardData::FromJson(const nlohmann::json& json, std::string_view source) {
    if (!json.is_object()) {
        Fail(source, "a pass must be a JSON object");
        return std::nullopt;
    }
    BP_RewardData data;
    // Read before the entries, whatever their order in the text, because each row's length is
    // checked against the number of kinds. Both keys may be absent, which leaves that list empty.
    if (const auto types = json.find("RewardTypes"); types != json.end()) {
        if (!types->is_array()) {
            Fail(source, "\"RewardTypes\" must be a list of texts");
            return std::nullopt;
        }
        for (const nlohmann::json& type : *types) {
            if (!type.is_string()) {
                Fail(source, "\"RewardTypes\" must be a list of texts");
                return std::nullopt;
            }
            data.RewardTypes.push_back(type.get<std::string>());
        }
    }
    if (const auto entries = json.find("RewardEntries"); entries != json.end()) {
        if (!entries->is_array()) {
            Fail(source, "\"RewardEntries\" must be a list");
            return std::nullopt;
        }
        for (size_t row = 0; row < entries->size(); ++row) {
            const nlohmann::json& item = (*entries)[row];
            if (!item.is_object()) {
                Fail(source, "RewardEntries[" + std::to_string(row) + "] must be an object");
                return std::nullopt;
            }
            BP_RewardEntry entry;
            // A missing or non-integer Index is no error and stays 0; BP_RewardManager overwrites
            // it with the world number after parsing.
            if (const auto index = item.find("Index"); index != item.end() && index->is_number_integer()) {
                entry.Index = index->get<int32_t>();
            }
            const size_t kinds = data.RewardTypes.size();
            if (!ReadAmounts(item, "FreeRewards", kinds, row, source, entry.FreeRewards) ||
                !ReadAmounts(item, "PassRewards", kinds, row, source, entry.PassRewards)) {
                return std::nullopt;
            }
            data.RewardEntries.push_back(std::move(entry));
        }
    }
    return data;
}

nlohmann::json BP_RewardData::ToJson() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const BP_RewardEntry& entry : RewardEntries) {
        // nlohmann::json reads a brace list made of key and value pairs as an object, so each
        // entry becomes one object in the array.
        entries.push_back(
            {{"Index", entry.Index}, {"FreeRewards", entry.FreeRewards}, {"PassRewards", entry.PassRewards}});
    }
    return {{"RewardTypes", RewardTypes}, {"RewardEntries", entries}};
}

}  // namespace rw
