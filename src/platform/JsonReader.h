#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rw::platform {

class JsonReader;

// A record is readable when `void ReadFields(const JsonReader&, Record&)` is declared in the record's
// own namespace (it is found by argument-dependent lookup).
template <typename T>
concept JsonReadable = requires(const JsonReader& reader, T& record) {
    ReadFields(reader, record);
};

// Fills records by field name from a JSON object. A missing key leaves the field as it is (so a record
// whose fields start at zero, false or empty keeps those); a value of the wrong kind is logged with
// the document and the key and also leaves the field alone.
class JsonReader {
public:
    // `source` names the document (a file, a remote key) in warnings.
    JsonReader(const nlohmann::json& object, std::string source);

    bool Has(std::string_view key) const;

    // True when the key was there and its value was taken.
    template <typename T>
    bool Read(std::string_view key, T& field) const {
        if (!object_.is_object()) return false;
        const auto it = object_.find(key);
        return it != object_.end() && ReadValue(*it, PathOf(key), field);
    }

    // Reads a whole record from a JSON object; a value that is not an object gives the default record.
    template <JsonReadable T>
    static T ReadRecord(const nlohmann::json& object, std::string source) {
        T record{};
        JsonReader reader(object, std::move(source));
        if (reader.CheckObject(object, "")) ReadFields(reader, record);
        return record;
    }

private:
    JsonReader(const nlohmann::json& object, std::string source, std::string path);

    std::string PathOf(std::string_view key) const;
    bool CheckObject(const nlohmann::json& value, const std::string& path) const;
    void WrongKind(const nlohmann::json& value, const std::string& path, std::string_view expected) const;

    bool ReadValue(const nlohmann::json& value, const std::string& path, int32_t& out) const;
    bool ReadValue(const nlohmann::json& value, const std::string& path, int64_t& out) const;
    bool ReadValue(const nlohmann::json& value, const std::string& path, float& out) const;
    bool ReadValue(const nlohmann::json& value, const std::string& path, double& out) const;
    bool ReadValue(const nlohmann::json& value, const std::string& path, bool& out) const;
    bool ReadValue(const nlohmann::json& value, const std::string& path, std::string& out) const;

    template <typename T>
    bool ReadValue(const nlohmann::json& value, const std::string& path, std::vector<T>& out) const {
        if (!value.is_array()) {
            WrongKind(value, path, "an array");
            return false;
        }
        std::vector<T> items;
        items.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            T item{};  // an element of the wrong kind stays default, so later ones keep their positions
            ReadValue(value[i], path + "[" + std::to_string(i) + "]", item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    template <typename T>
    bool ReadValue(const nlohmann::json& value, const std::string& path, std::map<std::string, T>& out) const {
        if (!CheckObject(value, path)) return false;
        std::map<std::string, T> items;
        for (const auto& [key, item] : value.items()) ReadValue(item, path + "." + key, items[key]);
        out = std::move(items);
        return true;
    }

    template <JsonReadable T>
    bool ReadValue(const nlohmann::json& value, const std::string& path, T& out) const {
        if (!CheckObject(value, path)) return false;
        ReadFields(JsonReader(value, source_, path), out);
        return true;
    }

    const nlohmann::json& object_;
    std::string source_;
    std::string path_;  // of this object inside the document; empty at the top
};

}  // namespace rw::platform
