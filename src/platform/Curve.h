#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rw::platform {

class JsonReader;

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

// Reads a key from {"time", "value", "inTangent", "outTangent"}.
void ReadFields(const JsonReader& reader, Keyframe& key);

// A value over time: cubic hermite segments between keyframes; before the first and after the last key
// the time is clamped, looped or ping-ponged.
class Curve {
public:
    enum class WrapMode { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, WrapMode preWrap = WrapMode::Clamp, WrapMode postWrap = WrapMode::Clamp);

    // A straight line through the two points.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Either an array of keys {"time","value","inTangent","outTangent"} or an object
    // {"keys": [...], "preWrapMode": "Loop", "postWrapMode": "PingPong"}. Errors name `source`.
    static std::optional<Curve> FromJson(const nlohmann::json& json, const std::string& source);

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;  // sorted by time
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace rw::platform
