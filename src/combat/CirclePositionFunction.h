#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/Singleton.h"
#include "platform/Vector3.h"

namespace rw {

// The arc on which enemies appear. An angle a (degrees) points along (sin a, 0, cos a): 0 is +z
// (up the screen), 90 is +x.
class CirclePositionFunction : public platform::Singleton<CirclePositionFunction> {
public:
    float minAngle = -60;
    float maxAngle = 60;

    // A uniformly drawn angle of the arc at `radius` from the world origin.
    platform::Vector3 GetRandomPosition(float radius) const;
    // Point `index` of `count` evenly spaced points, from this object's position at its height; an
    // index outside 0 .. count − 1 gives the origin with the error "Index out of range".
    platform::Vector3 GetEvenlySpacedPosition(int32_t index, int32_t count, float radius) const;

    // Reads "arc" of the spawner asset file; false (with an error naming file and key) when unusable.
    bool LoadAsset(const std::filesystem::path& file);

private:
    static platform::Vector3 Offset(float angleDegrees, float radius);
};

}  // namespace rw
