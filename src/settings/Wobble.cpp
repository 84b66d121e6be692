#include "settings/Wobble.h"

#include <cmath>
#include <numbers>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace rw {

void Wobble::Start() { offset = static_cast<float>(platform::Random::Global().Range(0, 4)); }

void Wobble::Update() {
    const double phase = platform::Time::time * speed + offset;
    // narrowing: positions are 32-bit; the phase stays 64-bit so long sessions keep their precision
    transform().SetLocalPosition({amount * static_cast<float>(std::sin(phase)),
                                  amount * static_cast<float>(std::sin(phase + std::numbers::pi / 2)),
                                  amount * static_cast<float>(std::sin(phase + std::numbers::pi))});
}

}  // namespace rw
