#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rw::platform {

// Typed values under text keys: the content of a save file held in memory. Keys are case-sensitive.
// Reading a missing key gives the caller's default; reading a key of another type gives the default
// with a warning.
class SaveKeySet {
public:
    // A whole record is any JSON value, normally an object written by JsonWriter.
    using Value = std::variant<int32_t, int64_t, float, double, bool, std::string, std::vector<std::string>,
                               std::vector<bool>, nlohmann::json>;

    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key);
    void Clear() { values_.clear(); }
    size_t Size() const { return values_.size(); }
    bool operator==(const SaveKeySet& other) const = default;

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return Get(key, fallback); }
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    double GetDouble(std::string_view key, double fallback = 0) const { return Get(key, fallback); }
    bool GetBool(std::string_view key, bool fallback = false) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = "") const;
    std::vector<std::string> GetStringList(std::string_view key, std::vector<std::string> fallback = {}) const;
    std::vector<bool> GetBoolList(std::string_view key, std::vector<bool> fallback = {}) const;
    nlohmann::json GetRecord(std::string_view key, nlohmann::json fallback = nlohmann::json::object()) const;

    void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    void SetLong(std::string_view key, int64_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetDouble(std::string_view key, double value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetStringList(std::string_view key, std::vector<std::string> value) { Set(key, std::move(value)); }
    void SetBoolList(std::string_view key, std::vector<bool> value) { Set(key, std::move(value)); }
    void SetRecord(std::string_view key, nlohmann::json value) { Set(key, std::move(value)); }

    // The stored form: {"key": {"type": "int32", "value": 5}, ...}.
    nlohmann::json ToJson() const;
    // Returns false (leaving the set empty) when `json` is not an object of entries; single malformed
    // entries are skipped with a warning that names `source`.
    bool FromJson(const nlohmann::json& json, const std::string& source);

private:
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        WarnWrongType(key, it->second, Value(std::in_place_type<T>));
        return fallback;
    }

    template <typename T>
    void Set(std::string_view key, T value) {
        values_.insert_or_assign(std::string(key), Value(std::move(value)));
    }

    static void WarnWrongType(std::string_view key, const Value& stored, const Value& wanted);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace rw::platform
