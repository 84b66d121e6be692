/*
 * Evaluates a curve through keyframes with cubic Hermite segments. The constructor sorts the keys
 * by time, which Evaluate relies on: it wraps the time into the keyed range, finds the two keys
 * around it by binary search and blends between them. FromJson accepts a bare array of keys or an
 * object that also names the wrap modes.
 */
#include "platform/Curve.h"

#include <algorithm>
#include <cmath>

#include "platform/JsonReader.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {
struct CurveFile {
    std::vector<Keyframe> keys;
    std::string preWrapMode = "Clamp";
    std::string postWrapMode = "Clamp";
};

void ReadFields(const JsonReader& reader, CurveFile& file) {
    reader.Read("keys", file.keys);
    reader.Read("preWrapMode", file.preWrapMode);
    reader.Read("postWrapMode", file.postWrapMode);
}

// Names must match exactly, including case; anything else gives nullopt, which FromJson reports as
// an error.
std::optional<Curve::WrapMode> ParseWrapMode(const std::string& name) {
    if (name == "Clamp") return Curve::WrapMode::Clamp;
    if (name == "Loop") return Curve::WrapMode::Loop;
    if (name == "PingPong") return Curve::WrapMode::PingPong;
    return std::nullopt;
}

// Maps `offset` (time past the first key) into [0, length] the way the wrap mode repeats the curve.
float Repeat(Curve::WrapMode mode, float offset, float length) {
    // With length 2, Loop maps -0.5 to 1.5, since fmod keeps the sign and a negative result is
    // shifted up. PingPong has a period of 4, so 3 maps to 1 on the way back.
    switch (mode) {
        case Curve::WrapMode::Loop: {
            const float r = std::fmod(offset, length);
            return r < 0 ? r + length : r;
        }
        case Curve::WrapMode::PingPong: {
            float r = std::fmod(offset, 2 * length);
            if (r < 0) r += 2 * length;
            return r > length ? 2 * length - r : r;
        }
        case Curve::WrapMode::Clamp:
            break;
    }
    return std::clamp(offset, 0.0f, length);
}
float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    // Evaluate's search picks keys with from.time <= time < to.time, so the span is above zero.
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are scaled by the span. From (0, 0) to (2, 4)
    // with zero tangents, time 1 gives s = 0.5, h01 = 0.5 and the value 2.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}
}  // namespace

void ReadFields(const JsonReader& reader, Keyframe& key) {
    reader.Read("time", key.time);
    reader.Read("value", key.value);
    reader.Read("inTangent", key.inTangent);
    reader.Read("outTangent", key.outTangent);
}

Curve::Curve(std::vector<Keyframe> keys, WrapMode preWrap, WrapMode postWrap)
    : keys_(std::move(keys)), preWrap_(preWrap), postWrap_(postWrap) {
    // A stable sort keeps keys of equal time in their given order, which decides the side of a
    // jump each one is on.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so the slope is 0 then.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return Curve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Zero tangents flatten both ends: a quarter of the way along, the value has covered only
    // about 0.156 of the change.
    return Curve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

std::optional<Curve> Curve::FromJson(const nlohmann::json& json, const std::string& source) {
    CurveFile file;
    if (json.is_array()) {
        // The bare array is wrapped in an object so that both forms are read the same way; the
        // wrap modes stay at Clamp.
        file.keys = JsonReader::ReadRecord<CurveFile>({{"keys", json}}, source).keys;
    } else if (json.is_object()) {
        file = JsonReader::ReadRecord<CurveFile>(json, source);
    } else {
        Log::Error("Curve " + source + " is neither an array of keys nor an object with \"keys\"");
        return std::nullopt;
    }
    const auto pre = ParseWrapMode(file.preWrapMode);
    const auto post = ParseWrapMode(file.postWrapMode);
    if (!pre || !post) {
        Log::Error("Curve " + source + " has an unknown wrap mode (Clamp, Loop or PingPong)");
        return std::nullopt;
    }
    return Curve(std::move(file.keys), *pre, *post);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    const float t = WrapTime(time);
    // Finds the first key strictly later than t. If two keys share time t, the segment therefore
    // starts at the second, and the curve jumps to its value.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float value, const Keyframe& key) { return value < key.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return EvaluateSegment(*(next - 1), *next, t);
}

float Curve::WrapTime(float time) const {
    const float start = keys_.front().time;
    const float length = keys_.back().time - start;
    if (length <= 0) return start;
    if (time < start) return start + Repeat(preWrap_, time - start, length);
    if (time > start + length) return start + Repeat(postWrap_, time - start, length);
    return time;
}

}  // namespace rw::platform
