/*
 * Converts single JSON values into typed fields and warns about those that do not fit. Read, a
 * template in the header, looks up the key and picks a ReadValue overload by the type of the
 * field; the overloads for simple types are here. Each of these writes `out` only once the value
 * has passed its check, so a false result means an untouched field. The source and path are
 * carried along for the warnings.
 */
#include "platform/JsonReader.h"

#include <cmath>
#include <limits>

#include "platform/Json.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {
// Whole numbers written with a fraction ("5.0") are accepted for integer fields; anything else is not.
template <typename Int>
bool ToInteger(const nlohmann::json& value, Int& out) {
    // Unsigned values come first because is_number_integer is true for them as well, and one above
    // the int64_t range would turn negative in the branch below.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        // Compared as uint64_t, so nothing is cut off before the check: 3000000000 is refused for
        // int32_t and accepted for int64_t.
        if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (!value.is_number_float()) return false;
    const double v = value.get<double>();
    // 2^63 itself is not representable in int64_t, hence the strict upper bound.
    const double upper = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    // For int32_t the bound is 2147483648, so 2147483647.0 passes. NaN is unequal to itself and
    // fails the first test, infinities fail the range. Without the range test the cast would be
    // undefined for values that do not fit.
    if (v != std::floor(v) || v < static_cast<double>(std::numeric_limits<Int>::min()) || v >= upper) return false;
    out = static_cast<Int>(v);
    return true;
}
}  // namespace

JsonReader::JsonReader(const nlohmann::json& object, std::string source) : JsonReader(object, std::move(source), "") {}

// The object is held by reference, not copied, so it must outlive the reader.
JsonReader::JsonReader(const nlohmann::json& object, std::string source, std::string path)
    : object_(object), source_(std::move(source)), path_(std::move(path)) {}

bool JsonReader::Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

std::string JsonReader::PathOf(std::string_view key) const {
    // Key "volume" in the object at "audio" becomes "audio.volume"; at the top the key stands
    // alone, without a leading dot.
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

bool JsonReader::CheckObject(const nlohmann::json& value, const std::string& path) const {
    if (value.is_object()) return true;
    WrongKind(value, path, "an object");
    return false;
}

void JsonReader::WrongKind(const nlohmann::json& value, const std::string& path, std::string_view expected) const {
    // An empty path stands for the document itself, so the warning then names only the source.
    const std::string where = path.empty() ? source_ : source_ + " key \"" + path + "\"";
    Log::Warning("JSON " + where + " holds " + value.type_name() + ", expected " + std::string(expected) +
                 "; the field keeps its value");
}

bool JsonReader::ReadValue(const nlohmann::json& value, const std::string& path, int32_t& out) const {
    if (ToInteger(value, out)) return true;
    WrongKind(value, path, "a 32-bit integer");
    return false;
}

bool JsonReader::ReadValue(const nlohmann::json& value, const std::string& path, int64_t& out) const {
    if (ToInteger(value, out)) return true;
    WrongKind(value, path, "a 64-bit integer");
    return false;
}

bool JsonReader::ReadValue(const nlohmann::json& value, const std::string& path, float& out) const {
    double wide = 0;
    // Goes through the double overload, which also logs the warning, so the texts "Infinity",
    // "-Infinity" and "NaN" work for float fields too.
    if (!ReadValue(value, path, wide)) return false;
    out = static_cast<float>(wide);  // narrowing: the field is 32-bit
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, const std::string& path, double& out) const {
    const std::optional<double> number = Json::ToDouble(value);
    if (!number) {
        WrongKind(value, path, "a number");
        return false;
    }
    out = *number;
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, const std::string& path, bool& out) const {
    // Numbers are not converted: 0 and 1 are refused like any other kind.
    if (!value.is_boolean()) {
        WrongKind(value, path, "a bool");
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonReader::ReadValue(const nlohmann::json& value, const std::string& path, std::string& out) const {
    if (!value.is_string()) {
        WrongKind(value, path, "a string");
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace rw::platform
