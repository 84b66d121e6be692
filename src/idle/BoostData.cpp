/*
 * Reads the boost list from a JSON file and checks it on the way in. Each entry goes through its
 * own DataFile, which keeps track of whether that entry's fields were good. One bad entry makes
 * the whole load return nothing, so a caller gets the complete list in file order or none of it.
 */
#include "idle/BoostData.h"

#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace rw {

std::optional<std::vector<BoostData>> BoostData::LoadAll(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> document = platform::Json::LoadFile(file);
    if (!document) return std::nullopt;
    const auto list = document->is_object() ? document->find("boosts") : document->end();
    if (!document->is_object() || list == document->end() || !list->is_array() || list->empty()) {
        platform::Log::Error("Invalid data in " + file.string() + ": key \"boosts\" must be a list of boosts");
        return std::nullopt;
    }
    std::vector<BoostData> all;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        std::optional<DataFile> entry =
            DataFile::FromJson((*list)[i], file.string() + " boosts[" + std::to_string(i) + "]");
        // A bad entry does not end the loop: the rest are still checked in the same load, and ok
        // carries the failure to the end.
        if (!entry) {
            ok = false;
            continue;
        }
        BoostData data;
        std::string type;
        if (entry->Read("upgradeType", type)) {
            if (type == "CpsTimeMultiplier") {
                data.upgradeType = BoostData::BoostType::CpsTimeMultiplier;
            } else if (type == "TimeJump") {
                data.upgradeType = BoostData::BoostType::TimeJump;
            } else {
                entry->Fail("upgradeType", "must be CpsTimeMultiplier or TimeJump");
            }
        }
        entry->Read("image", data.image);
        entry->ReadAtLeast("value", data.value, 0.0f);
        // The time has to be above zero, while a value or a cost of exactly 0 is accepted.
        entry->ReadAbove("time", data.time, 0.0f);
        entry->ReadAtLeast("cost", data.cost, 0.0);
        entry->Read("boostName", data.boostName);
        entry->Read("description", data.description);
        entry->Read("ad", data.ad);
        ok = entry->ok() && ok;
        all.push_back(std::move(data));
    }
    if (!ok) return std::nullopt;
    return all;
}

}  // namespace rw
