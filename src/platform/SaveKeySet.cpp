/*
 * Converts a set of typed keys to and from JSON, tagging each value with the name of its variant
 * alternative. ToJson picks the tag by the value's index and FromJson turns the tag back into an
 * index, so kTypeNames must stay in step with Value. The getters here hand their default to Get,
 * which returns it for a missing key or a key of another type.
 */
#include "platform/SaveKeySet.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {
// Indexed like the alternatives of SaveKeySet::Value; these names are part of the file format.
constexpr std::array<std::string_view, std::variant_size_v<SaveKeySet::Value>> kTypeNames = {
    "int32", "int64", "float", "double", "bool", "string", "stringList", "boolList", "record"};

// ToJson writes both fields into every entry and Decode looks them up, so renaming either makes
// existing saves unreadable.
constexpr std::string_view kTypeField = "type";
constexpr std::string_view kValueField = "value";

nlohmann::json Encode(const SaveKeySet::Value& value) {
    if (const float* f = std::get_if<float>(&value)) return Json::FromFloat(*f);
    if (const double* d = std::get_if<double>(&value)) return Json::FromDouble(*d);
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

template <size_t I>
std::optional<SaveKeySet::Value> DecodeAs(const nlohmann::json& entry, const JsonReader& reader) {
    using T = std::variant_alternative_t<I, SaveKeySet::Value>;
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        // A record may be any JSON value, so only its presence is checked; indexing a const object
        // with an absent key is undefined.
        if (!entry.contains(kValueField)) return std::nullopt;
        return SaveKeySet::Value(std::in_place_index<I>, entry[kValueField]);
    } else {
        T value{};
        if (!reader.Read(kValueField, value)) return std::nullopt;
        return SaveKeySet::Value(std::in_place_index<I>, std::move(value));
    }
}

// Compares the tag with each name and decodes with the matching index: "int64" is name 1, so
// DecodeAs<1> runs. An unknown tag matches nothing and gives an empty result, as an unreadable
// value does.
template <size_t... I>
std::optional<SaveKeySet::Value> Decode(const nlohmann::json& entry, const std::string& where,
                                        std::index_sequence<I...>) {
    const JsonReader reader(entry, where);
    std::string type;
    if (!reader.Read(kTypeField, type)) return std::nullopt;
    std::optional<SaveKeySet::Value> value;
    ((type == kTypeNames[I] ? (void)(value = DecodeAs<I>(entry, reader)) : (void)0), ...);
    return value;
}
}  // namespace

void SaveKeySet::DeleteKey(std::string_view key) {
    // The map's std::less<> lets find take the string_view without building a string; an absent
    // key changes nothing.
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::string SaveKeySet::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

std::vector<std::string> SaveKeySet::GetStringList(std::string_view key, std::vector<std::string> fallback) const {
    return Get(key, std::move(fallback));
}

std::vector<bool> SaveKeySet::GetBoolList(std::string_view key, std::vector<bool> fallback) const {
    return Get(key, std::move(fallback));
}

nlohmann::json SaveKeySet::GetRecord(std::string_view key, nlohmann::json fallback) const {
    return Get(key, std::move(fallback));
}

// Only the index of `wanted` is used, not its content. Numbers are not converted between types:
// GetInt on a key stored with SetLong warns that it "holds int64, not int32".
void SaveKeySet::WarnWrongType(std::string_view key, const Value& stored, const Value& wanted) {
    Log::Warning("Save key \"" + std::string(key) + "\" holds " + std::string(kTypeNames[stored.index()]) + ", not " +
                 std::string(kTypeNames[wanted.index()]) + "; using the default");
}

nlohmann::json SaveKeySet::ToJson() const {
    // Made an object explicitly, since an empty set would otherwise become null, which FromJson
    // rejects.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = {{kTypeField, kTypeNames[value.index()]}, {kValueField, Encode(value)}};
    }
    return json;
}

bool SaveKeySet::FromJson(const nlohmann::json& json, const std::string& source) {
    values_.clear();
    if (!json.is_object()) return false;
    for (const auto& [key, entry] : json.items()) {
        const std::string where = source + " entry \"" + key + "\"";
        std::optional<Value> value = Decode(entry, where, std::make_index_sequence<kTypeNames.size()>());
        if (value) {
            values_.emplace(key, std::move(*value));
        } else {
            Log::Warning("Skipped the malformed " + where);
        }
    }
    return true;
}

}  // namespace rw::platform
