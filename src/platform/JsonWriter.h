#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rw::platform {

class JsonWriter;

// A record is writable when `void WriteFields(JsonWriter&, const Record&)` is declared in the record's
// own namespace.
template <typename T>
concept JsonWritable = requires(JsonWriter& writer, const T& record) {
    WriteFields(writer, record);
};

// The counterpart of JsonReader: writes fields by name into a JSON object.
class JsonWriter {
public:
    template <typename T>
    void Write(std::string_view key, const T& value) {
        object_[std::string(key)] = ToJson(value);
    }

    const nlohmann::json& Object() const { return object_; }

    template <JsonWritable T>
    static nlohmann::json WriteRecord(const T& record) {
        JsonWriter writer;
        WriteFields(writer, record);
        return std::move(writer.object_);
    }

private:
    static nlohmann::json ToJson(int32_t value) { return value; }
    static nlohmann::json ToJson(int64_t value) { return value; }
    static nlohmann::json ToJson(float value);
    static nlohmann::json ToJson(double value);
    static nlohmann::json ToJson(bool value) { return value; }
    static nlohmann::json ToJson(const std::string& value) { return value; }
    // Without this a string literal would convert to bool.
    static nlohmann::json ToJson(const char* value) { return value; }

    template <typename T>
    static nlohmann::json ToJson(const std::vector<T>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& value : values) array.push_back(ToJson(static_cast<const T&>(value)));
        return array;
    }

    template <typename T>
    static nlohmann::json ToJson(const std::map<std::string, T>& values) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : values) object[key] = ToJson(value);
        return object;
    }

    template <JsonWritable T>
    static nlohmann::json ToJson(const T& record) {
        return WriteRecord(record);
    }

    nlohmann::json object_ = nlohmann::json::object();
};

}  // namespace rw::platform
