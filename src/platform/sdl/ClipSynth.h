#pragma once
#include <string>
#include <vector>

namespace rw::platform::sdl {

// Makes every sound the game plays from a few oscillators and noise, so the game has sound without
// shipping audio files. Clips are named after the sounds the game asks for.
class ClipSynth {
public:
    struct NamedClip {
        std::string name;
        std::vector<float> samples;  // mono, in [-1, 1]
    };

    static constexpr const char* kMusic = "Music";

    // The same clips on every run.
    static std::vector<NamedClip> BuildAll(int sampleRate);
};

}  // namespace rw::platform::sdl
