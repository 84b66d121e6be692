#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rw {

// An authored JSON object being read and checked. Every key read is required; each fault is logged
// as an error naming the document and the key, and makes ok() false, so a loader can report every
// fault of a file at once and then reject it as a whole.
class DataFile {
public:
    // Nothing (with an error line) when the file cannot be read, is not JSON or is not an object.
    static std::optional<DataFile> Load(const std::filesystem::path& file);
    // `source` names the document (a file, a remote key) in error lines.
    static std::optional<DataFile> FromJson(nlohmann::json object, std::string source);

    // The object under `key`; its faults name the key as "key.inner". Nothing (with an error) when absent.
    std::optional<DataFile> Object(std::string_view key);
    // The objects of the array under `key`, in order; their faults name the key as "key[i].inner". An item
    // that is not an object is a fault of its own and left out. Empty (with an error) when absent.
    std::vector<DataFile> Items(std::string_view key);

    bool ok() const { return ok_; }
    const std::string& source() const { return source_; }
    bool Has(std::string_view key) const { return object_.contains(key); }

    template <typename T>
    bool Read(std::string_view key, T& field) {
        const auto it = object_.find(key);
        if (it == object_.end()) return Fail(key, "is missing");
        T value{};
        if (!ValueOf(*it, value)) return Fail(key, std::string("must be ") + KindOf(value));
        field = std::move(value);
        return true;
    }

    // The value must be at least `min` (or, for ReadAbove, greater than `bound`); otherwise the field
    // keeps its value.
    template <typename T>
    bool ReadAtLeast(std::string_view key, T& field, std::type_identity_t<T> min) {
        T value = field;
        if (!Read(key, value)) return false;
        if (value < min) return Fail(key, "must be at least " + Text(min));
        field = value;
        return true;
    }
    template <typename T>
    bool ReadAbove(std::string_view key, T& field, std::type_identity_t<T> bound) {
        T value = field;
        if (!Read(key, value)) return false;
        if (!(value > bound)) return Fail(key, "must be above " + Text(bound));
        field = value;
        return true;
    }

    // A text naming one of `names`; the field takes that name's position.
    template <typename Enum, size_t N>
    bool ReadEnum(std::string_view key, Enum& field, const std::array<std::string_view, N>& names) {
        std::string text;
        if (!Read(key, text)) return false;
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == text) {
                field = static_cast<Enum>(i);
                return true;
            }
        }
        std::string allowed;
        for (std::string_view name : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        return Fail(key, "must be one of " + allowed);
    }

    // Logs "Invalid data in <source>: key "<key>" <fault>" and returns false.
    bool Fail(std::string_view key, std::string_view fault);

private:
    DataFile(nlohmann::json object, std::string source, std::string prefix = {})
        : object_(std::move(object)), source_(std::move(source)), prefix_(std::move(prefix)) {}

    static bool ValueOf(const nlohmann::json& json, int32_t& out);
    static bool ValueOf(const nlohmann::json& json, float& out);
    static bool ValueOf(const nlohmann::json& json, double& out);
    static bool ValueOf(const nlohmann::json& json, bool& out);
    static bool ValueOf(const nlohmann::json& json, std::string& out);
    template <typename T>
    static bool ValueOf(const nlohmann::json& json, std::vector<T>& out) {
        if (!json.is_array()) return false;
        out.assign(json.size(), T{});
        for (size_t i = 0; i < json.size(); ++i) {
            if (!ValueOf(json[i], out[i])) return false;
        }
        return true;
    }

    static const char* KindOf(int32_t) { return "a 32-bit integer"; }
    static const char* KindOf(float) { return "a number"; }
    static const char* KindOf(double) { return "a number"; }
    static const char* KindOf(bool) { return "true or false"; }
    static const char* KindOf(const std::string&) { return "a text"; }
    template <typename T>
    static std::string KindOf(const std::vector<T>&) {
        return "an array whose items are each " + std::string(KindOf(T{}));
    }
    static std::string Text(double value);

    nlohmann::json object_;
    std::string source_;
    std::string prefix_;  // path of this object inside the document, with a trailing dot
    bool ok_ = true;
};

}  // namespace rw
