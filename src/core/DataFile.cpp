/*
 * Wraps a JSON object with its document name and key path, so that typed reads can report exact
 * faults. Load and FromJson produce the root, Object and Items produce nested readers with longer
 * paths, and the ValueOf overloads decide which JSON values fit each C++ type. Failures pass
 * through Fail, except that an unreadable file or a root that is not an object yields no reader.
 */
#include "core/DataFile.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Json.h"
#include "platform/Log.h"

namespace rw {

std::optional<DataFile> DataFile::Load(const std::filesystem::path& file) {
    std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    if (!json) return std::nullopt;
    return FromJson(std::move(*json), file.string());
}

std::optional<DataFile> DataFile::FromJson(nlohmann::json object, std::string source) {
    if (!object.is_object()) {
        platform::Log::Error("Invalid data in " + source + ": the document must be a JSON object");
        return std::nullopt;
    }
    return DataFile(std::move(object), std::move(source));
}

std::optional<DataFile> DataFile::Object(std::string_view key) {
    const auto it = object_.find(key);
    if (it == object_.end() || !it->is_object()) {
        Fail(key, it == object_.end() ? "is missing" : "must be an object");
        return std::nullopt;
    }
    // The child gets a copy of the object and an ok flag of its own. Faults found through it do
    // not reach this reader, so callers check both. Inside "a.", the key "b" gives the prefix
    // "a.b.".
    return DataFile(*it, source_, prefix_ + std::string(key) + ".");
}

std::vector<DataFile> DataFile::Items(std::string_view key) {
    std::vector<DataFile> items;
    const auto it = object_.find(key);
    if (it == object_.end() || !it->is_array()) {
        Fail(key, it == object_.end() ? "is missing" : "must be an array of objects");
        return items;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string item = std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*it)[i].is_object()) {
            Fail(item, "must be an object");
            // Later items are still checked, so one pass reports every bad entry. Skipping makes
            // result positions differ from array positions, but the logged index stays the
            // array's.
            continue;
        }
        items.push_back(DataFile((*it)[i], source_, prefix_ + item + "."));
    }
    return items;
}

bool DataFile::Fail(std::string_view key, std::string_view fault) {
    ok_ = false;
    platform::Log::Error("Invalid data in " + source_ + ": key \"" + prefix_ + std::string(key) + "\" " +
                         std::string(fault));
    return false;
}

bool DataFile::ValueOf(const nlohmann::json& json, int32_t& out) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Tested first because a large unsigned value could wrap when read as int64_t. 3000000000 is
    // refused here.
    if (json.is_number_unsigned()) {
        if (json.get<uint64_t>() > static_cast<uint64_t>(kMax)) return false;
        out = static_cast<int32_t>(json.get<uint64_t>());
        return true;
    }
    // A number written as 2.0 is stored as floating point, so it is refused too.
    if (!json.is_number_integer()) return false;
    const int64_t wide = json.get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > kMax) return false;
    out = static_cast<int32_t>(wide);
    return true;
}

bool DataFile::ValueOf(const nlohmann::json& json, float& out) {
    double wide = 0;
    if (!ValueOf(json, wide)) return false;
    // Checked before the cast, since converting an out-of-range double such as 1e39 to float is
    // undefined.
    if (std::fabs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);  // narrowing: the field is 32-bit
    return true;
}

bool DataFile::ValueOf(const nlohmann::json& json, double& out) {
    if (!json.is_number()) return false;
    out = json.get<double>();
    return true;
}

bool DataFile::ValueOf(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool DataFile::ValueOf(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

std::string DataFile::Text(double value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same value,
    // such as "0.5"; 32 characters hold any double in that form.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

}  // namespace rw
