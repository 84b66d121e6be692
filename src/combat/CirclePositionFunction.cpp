/*
 * Turns a bearing on a configurable arc into a point in the horizontal plane, either at a random
 * angle or at one of several evenly spread ones. Both share one polar conversion, but the random
 * form is measured from the world origin and the even form from this object. Loading replaces the
 * arc only when the whole asset object reads without a fault.
 */
#include "combat/CirclePositionFunction.h"

#include <cmath>
#include <numbers>

#include "core/DataFile.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace rw {

platform::Vector3 CirclePositionFunction::Offset(float angleDegrees, float radius) {
    const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::sin(radians), 0.0f, radius * std::cos(radians)};
}

platform::Vector3 CirclePositionFunction::GetRandomPosition(float radius) const {
    return Offset(platform::Random::Global().Range(minAngle, maxAngle), radius);
}

platform::Vector3 CirclePositionFunction::GetEvenlySpacedPosition(int32_t index, int32_t count, float radius) const {
    if (index < 0 || index >= count) {
        platform::Log::Error("Index out of range");
        return platform::Vector3::zero();
    }
    // Dividing by count + 1 keeps the points off both ends of the arc: from -60 to 60 with three
    // points the step is 30, which gives -30, 0 and 30.
    const float angle =
        count == 1 ? (minAngle + maxAngle) / 2.0f
                   : minAngle + (maxAngle - minAngle) / static_cast<float>(count + 1) * static_cast<float>(index + 1);
    return transform().position() + Offset(angle, radius);
}

bool CirclePositionFunction::LoadAsset(const std::filesystem::path& file) {
    std::optional<DataFile> document = DataFile::Load(file);
    if (!document) return false;
    std::optional<DataFile> arc = document->Object("arc");
    if (!arc) return false;
    float min = minAngle, max = maxAngle;
    arc->ReadAtLeast("minAngle", min, -180.0f);
    // The upper end is compared with the lower end just read, so minAngle has to be read first.
    if (arc->Read("maxAngle", max) && max < min) arc->Fail("maxAngle", "must be at least minAngle");
    if (max > 180.0f) arc->Fail("maxAngle", "must be at most 180");
    if (!arc->ok()) return false;
    minAngle = min;
    maxAngle = max;
    return true;
}

}  // namespace rw
