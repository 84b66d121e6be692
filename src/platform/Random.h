#pragma once
#include <cstdint>
#include <random>

namespace rw::platform {

// The game's one random source. The engine is the standard mt19937_64, whose output is fixed by the
// standard; the distributions are written here because the library's differ between platforms, and
// a seeded run must give the same result everywhere.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 5489u;

    explicit Random(uint64_t seed = kDefaultSeed) : engine_(seed) {}

    // The source the game uses; tests may reseed it or use their own instances.
    static Random& Global();

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [a, b], both ends included.
    float Range(float a, float b);
    // Uniform in [a, b); a >= b gives a.
    int32_t Range(int32_t a, int32_t b);

private:
    std::mt19937_64 engine_;
};

}  // namespace rw::platform
