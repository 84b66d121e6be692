/*
 * Reads the shop's offers from a JSON file. LoadAll checks the outer list, then reads each entry
 * through a DataFile and turns names into enum values with ReadEnum. A bad entry does not end the
 * loop, so later entries are still checked, but a single fault discards the whole list.
 */
#include "rewards/ShopData.h"

#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace rw {
namespace {
// The place of a name is its enum value: "FreeWithCountdown" at index 2 becomes CostType 2. Both
// tables must keep the order of the enums in ShopData.
constexpr const char* kCostTypes[] = {"Currency", "Free", "FreeWithCountdown", "Ad"};
constexpr const char* kProductTypes[] = {"Gems", "Package"};

// N is deduced from the name table. The output changes only on a match, so a missing or unknown
// name leaves the field's default.
template <typename Enum, size_t N>
bool ReadEnum(DataFile& entry, const char* key, const char* const (&names)[N], Enum& out) {
    std::string name;
    if (!entry.Read(key, name)) return false;
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<Enum>(i);
            return true;
        }
    }
    return entry.Fail(key, "names no known kind");
}
}  // namespace

std::optional<std::vector<ShopData>> ShopData::LoadAll(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> document = platform::Json::LoadFile(file);
    if (!document) return std::nullopt;
    // On a document that is not an object find returns end(), so it can run before the type check.
    const auto offers = document->find("offers");
    if (!document->is_object() || offers == document->end() || !offers->is_array() || offers->empty()) {
        platform::Log::Error("Invalid data in " + file.string() + ": key \"offers\" must be a list of offers");
        return std::nullopt;
    }
    std::vector<ShopData> all;
    bool ok = true;
    for (size_t i = 0; i < offers->size(); ++i) {
        std::optional<DataFile> entry =
            DataFile::FromJson((*offers)[i], file.string() + " offers[" + std::to_string(i) + "]");
        if (!entry) {
            ok = false;
            continue;
        }
        ShopData data;
        ReadEnum(*entry, "productType", kProductTypes, data.productType);
        ReadEnum(*entry, "costType", kCostTypes, data.costType);
        entry->Read("image", data.image);
        entry->ReadAtLeast("value", data.value, 0.0f);
        entry->ReadAtLeast("cost", data.cost, 0.0);
        entry->Read("productName", data.productName);
        entry->Read("description", data.description);
        entry->ReadAtLeast("countdownTime", data.countdownTime, 0.0f);
        ok = entry->ok() && ok;
        all.push_back(std::move(data));
    }
    if (!ok) return std::nullopt;
    return all;
}

}  // namespace rw
