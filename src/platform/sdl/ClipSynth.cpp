/*
 * Builds each clip from a recipe that mixes tones and noise into a Buffer. Every part is shaped by
 * Envelope and added to what is already there, so parts may overlap in time, and Take finally
 * lowers the whole mix if it is too loud. Recipes pairs the clip names with their functions, and
 * BuildAll runs them all at one sample rate. The noise comes from a fixed seed, so the samples do
 * not depend on earlier clips or calls.
 */
#include "platform/sdl/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>

namespace rw::platform::sdl {
namespace {
enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
    float start;     // seconds into the clip
    float duration;  // seconds
    float from;      // Hz at the start
    float to;        // Hz at the end (a sweep when it differs)
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    float attack = 0.005f;
    float decay = 8;  // exponential fall per second after the attack
};

struct Noise {
    float start;
    float duration;
    float gain = 0.4f;
    float smoothing = 0.5f;  // one-pole low-pass: 0 leaves it bright, near 1 makes it dull
    float decay = 20;
};

// The phase counts whole cycles, not radians. Only its fraction matters, so it can grow for the
// length of a tone without being wrapped by the caller.
float Oscillator(Wave wave, double phase) {
    const double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * t));
        case Wave::Triangle:
            // Starts at its peak: t = 0 gives 1, t = 0.5 gives -1, and it climbs back to 1 at the
            // end of the cycle.
            return static_cast<float>(4 * std::abs(t - 0.5) - 1);
        case Wave::Square:
            return t < 0.5 ? 0.6f : -0.6f;  // quieter than the others for the same gain
        case Wave::Saw:
            return static_cast<float>(2 * t - 1) * 0.7f;
    }
    return 0;
}

// Multiplies a linear rise, an exponential fall and a 10 ms fade-out. With an attack of 0.01 s, t
// = 0.005 gives a rise of 0.5 and no fall yet, since the fall is counted from the end of the
// attack.
float Envelope(float t, float duration, float attack, float decay) {
    if (t < 0 || t >= duration) return 0;
    // An attack of zero starts at full level and avoids dividing by zero.
    const float rise = attack > 0 ? std::min(t / attack, 1.f) : 1.f;
    const float release = std::min((duration - t) / 0.01f, 1.f);  // no click at the cut
    return rise * std::exp(-decay * std::max(t - attack, 0.f)) * release;
}

// A mono mix of fixed length. The Add calls return the buffer so that recipes can chain them, and
// Take ends the chain by moving the samples out.
class Buffer {
public:
    Buffer(int sampleRate, float seconds)
        : rate_(sampleRate), samples_(static_cast<size_t>(seconds * static_cast<float>(sampleRate)), 0.f) {}

    // Sums the phase sample by sample, because the frequency changes along a sweep. Multiplying
    // the current frequency by t instead would sweep twice as far as asked: 400 to 300 Hz would
    // end near 200 Hz.
    Buffer& Add(const Tone& tone) {
        double phase = 0;
        ForEach(tone.start, tone.duration, [&](size_t i, float t) {
            const float freq = tone.from + (tone.to - tone.from) * (t / tone.duration);
            samples_[i] +=
                Oscillator(tone.wave, phase) * tone.gain * Envelope(t, tone.duration, tone.attack, tone.decay);
            // Advanced after the sample is written, so each tone begins at phase 0.
            phase += static_cast<double>(freq) / rate_;
        });
        return *this;
    }

    Buffer& Add(const Noise& noise) {
        float filtered = 0;
        ForEach(noise.start, noise.duration, [&](size_t i, float t) {
            // Each output keeps the smoothing share of the previous one: at 0.8, a fifth of the
            // new random value enters per sample. This also lowers the level, so dull noise needs
            // more gain to be heard as loudly.
            filtered = filtered * noise.smoothing + NextNoise() * (1 - noise.smoothing);
            samples_[i] += filtered * noise.gain * Envelope(t, noise.duration, 0.002f, noise.decay);
        });
        return *this;
    }

    // Notes of equal length one after another.
    Buffer& Arpeggio(float start, float step, std::initializer_list<float> notes, Wave wave, float gain, float length) {
        // The length may exceed the step; the notes then ring into each other.
        float at = start;
        for (float note : notes) {
            Add(Tone{at, length, note, note, wave, gain, 0.004f, 6});
            at += step;
        }
        return *this;
    }

    // Scales down only, and by one factor for all samples, so the balance between the parts is
    // kept. A peak of 1.9 halves everything to reach 0.95, while a quiet clip stays quiet.
    std::vector<float> Take() {
        const float peak =
            std::max(0.001f, std::abs(*std::max_element(samples_.begin(), samples_.end(),
                                                        [](float a, float b) { return std::abs(a) < std::abs(b); })));
        if (peak > 0.95f) {
            for (float& s : samples_) s *= 0.95f / peak;
        }
        // The move is spelled out because a member is not moved from automatically on return. The
        // buffer should not be used afterwards.
        return std::move(samples_);
    }

private:
    // Calls fn with the index in the clip and the time since the part's own start. A part that
    // runs past the end of the buffer is cut there without its fade-out, so recipes leave room for
    // their last part. The start must not be negative, as it becomes an unsigned index.
    template <typename Fn>
    void ForEach(float start, float duration, Fn&& fn) {
        const auto first = static_cast<size_t>(start * static_cast<float>(rate_));
        const auto count = static_cast<size_t>(duration * static_cast<float>(rate_));
        for (size_t k = 0; k < count && first + k < samples_.size(); ++k) {
            fn(first + k, static_cast<float>(k) / static_cast<float>(rate_));
        }
    }

    // A linear congruential generator that wraps at 64 bits. The upper half is used because the
    // low bits of such a generator repeat quickly; read as signed and divided by 2^31, it lands
    // between -1 and 1.
    float NextNoise() {
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(static_cast<int32_t>(seed_ >> 32)) / 2147483648.f;
    }

    int rate_;
    std::vector<float> samples_;
    // Each buffer starts from the same seed, but a second noise part in one buffer continues the
    // sequence instead of repeating it.
    uint64_t seed_ = 0x5eed;
};

using Recipe = std::function<std::vector<float>(int)>;

// A note of the equal-tempered scale, counted in semitones from A4.
constexpr float Note(int semitones) {
    // At most one of the loops runs: 12 semitones double 440 to about 880 Hz, -12 halve it to
    // about 220. Repeated multiplication keeps the function constexpr, which std::pow does not
    // offer before C++26.
    float f = 440;
    for (int i = 0; i < semitones; ++i) f *= 1.0594631f;
    for (int i = 0; i > semitones; --i) f /= 1.0594631f;
    return f;
}

// The pitch factor moves only the tone; the burst of noise is the same in every variant.
std::vector<float> Hit(int rate, float pitch) {
    return Buffer(rate, 0.16f)
        .Add(Tone{0, 0.14f, 260 * pitch, 90 * pitch, Wave::Sine, 0.7f, 0.002f, 18})
        .Add(Noise{0, 0.05f, 0.35f, 0.3f, 50})
        .Take();
}

std::vector<float> Kill(int rate, float pitch) {
    return Buffer(rate, 0.32f)
        .Add(Noise{0, 0.08f, 0.45f, 0.2f, 30})
        .Add(Tone{0.01f, 0.28f, 520 * pitch, 110 * pitch, Wave::Square, 0.35f, 0.003f, 9})
        .Take();
}

std::vector<float> EnemyAttack(int rate, float pitch) {
    return Buffer(rate, 0.24f)
        .Add(Tone{0, 0.22f, 130 * pitch, 80 * pitch, Wave::Saw, 0.5f, 0.01f, 10})
        .Add(Noise{0, 0.12f, 0.25f, 0.7f, 20})
        .Take();
}

std::vector<float> PlayerHit(int rate, float pitch) {
    return Buffer(rate, 0.36f)
        .Add(Tone{0, 0.34f, 140 * pitch, 45 * pitch, Wave::Sine, 0.9f, 0.002f, 9})
        .Add(Noise{0, 0.12f, 0.4f, 0.6f, 25})
        .Take();
}

// A skill's bomb: a dull rumble under a deep falling thump.
std::vector<float> Explosion(int rate) {
    return Buffer(rate, 0.75f)
        .Add(Noise{0, 0.7f, 0.75f, 0.8f, 6})
        .Add(Tone{0, 0.5f, 110, 32, Wave::Sine, 0.9f, 0.003f, 7})
        .Take();
}

// A homing shot appearing: a short rising shimmer.
std::vector<float> SkillLaunch(int rate) {
    return Buffer(rate, 0.3f)
        .Add(Tone{0, 0.28f, 420, 1300, Wave::Sine, 0.3f, 0.01f, 9})
        .Add(Noise{0, 0.2f, 0.12f, 0.6f, 14})
        .Take();
}

// The tone slides down by a fifth of its frequency, 1200 to 960 Hz, and the steep decay leaves
// about 5 % of the level after 50 ms.
std::vector<float> Click(int rate, float freq) {
    return Buffer(rate, 0.06f).Add(Tone{0, 0.05f, freq, freq * 0.8f, Wave::Sine, 0.6f, 0.001f, 60}).Take();
}

std::vector<float> Woosh(int rate) {
    return Buffer(rate, 0.2f)
        .Add(Noise{0, 0.18f, 0.5f, 0.85f, 14})
        .Add(Tone{0, 0.16f, 900, 320, Wave::Sine, 0.12f, 0.01f, 12})
        .Take();
}

// The second partial is not a whole multiple of the first, which gives the metallic colour. It is
// also shorter and decays twice as fast, so the end is nearly a pure tone.
std::vector<float> Bell(int rate, float freq, float length) {
    return Buffer(rate, length)
        .Add(Tone{0, length, freq, freq, Wave::Sine, 0.5f, 0.002f, 7})
        .Add(Tone{0, length * 0.6f, freq * 2.76f, freq * 2.76f, Wave::Sine, 0.15f, 0.002f, 14})
        .Take();
}

std::vector<float> Coins(int rate) {
    Buffer b(rate, 0.5f);
    b.Add(Tone{0, 0.12f, Note(19), Note(19), Wave::Square, 0.25f, 0.002f, 12});
    // Enters at 0.07 s, while the first note still sounds until 0.12 s.
    b.Add(Tone{0.07f, 0.4f, Note(24), Note(24), Wave::Square, 0.25f, 0.002f, 7});
    return b.Take();
}

std::vector<float> Dice(int rate) {
    Buffer b(rate, 0.5f);
    // Uneven gaps keep the clacks from sounding like a steady beat. The last one ends at 0.44 s,
    // inside the half-second buffer.
    const float clacks[] = {0, 0.06f, 0.11f, 0.19f, 0.24f, 0.33f, 0.41f};
    for (float at : clacks) {
        b.Add(Noise{at, 0.03f, 0.5f, 0.1f, 90});
        b.Add(Tone{at, 0.03f, 1800, 1500, Wave::Triangle, 0.15f, 0.001f, 80});
    }
    return b.Take();
}

std::vector<float> Equip(int rate, float freq) {
    return Buffer(rate, 0.25f)
        .Add(Noise{0, 0.04f, 0.35f, 0.1f, 60})
        .Add(Tone{0, 0.22f, freq, freq, Wave::Triangle, 0.3f, 0.002f, 14})
        .Add(Tone{0, 0.22f, freq * 1.41f, freq * 1.41f, Wave::Sine, 0.2f, 0.002f, 16})
        .Take();
}

// Both sweeps keep a 3:2 ratio from start to end, 220 with 330 and top with 1.5 * top, so the
// interval holds while they rise. The closing note lies an octave above top and ends 0.28 s after
// length, within the extra 0.3 s.
std::vector<float> Summon(int rate, float length, float top) {
    Buffer b(rate, length + 0.3f);
    b.Add(Tone{0, length, 220, top, Wave::Sine, 0.35f, 0.05f, 1});
    b.Add(Tone{0, length, 330, top * 1.5f, Wave::Triangle, 0.2f, 0.05f, 1});
    b.Add(Tone{length - 0.02f, 0.3f, top * 2, top * 2, Wave::Sine, 0.3f, 0.002f, 8});
    return b.Take();
}

std::vector<float> Alarm(int rate) {
    Buffer b(rate, 1.1f);
    for (int i = 0; i < 4; ++i) {
        const float at = static_cast<float>(i) * 0.26f;
        // Even turns play 440 Hz and odd ones 330. Each lasts 0.24 s of its 0.26 s slot, so a
        // short silence separates them.
        b.Add(Tone{at, 0.24f, i % 2 ? 330.f : 440.f, i % 2 ? 330.f : 440.f, Wave::Saw, 0.45f, 0.01f, 2});
    }
    return b.Take();
}

// Needs at least one note, since the last is read through end() - 1. Five notes with a step of
// 0.13 and a last of 0.9 make a clip of 1.55 s.
std::vector<float> Fanfare(int rate, std::initializer_list<float> notes, float step, float last) {
    Buffer b(rate, step * static_cast<float>(notes.size()) + last);
    b.Arpeggio(0, step, notes, Wave::Triangle, 0.4f, step * 1.5f);
    const float final = *(notes.end() - 1);
    // Sounds along with the arpeggio's own last note, which makes the final note both louder and
    // longer.
    b.Add(Tone{step * static_cast<float>(notes.size() - 1), last, final, final, Wave::Triangle, 0.4f, 0.004f, 2.5f});
    return b.Take();
}

// A slow four-chord pad with a quiet plucked arpeggio; it ends where it began so that it loops.
std::vector<float> MusicBed(int rate) {
    // Seconds per chord; four of them make a loop of 12.8 s.
    constexpr float kBar = 3.2f;
    const int chords[4][3] = {{-12, -9, -5}, {-16, -12, -9}, {-21, -17, -14}, {-14, -10, -7}};  // Am F C G
    Buffer b(rate, kBar * 4);
    for (int c = 0; c < 4; ++c) {
        const float at = static_cast<float>(c) * kBar;
        for (int n : chords[c]) {
            // The slow attack swells each chord in from silence, and the envelope brings it back
            // to silence at the bar's end, so neither chord changes nor the loop point click.
            b.Add(Tone{at, kBar, Note(n), Note(n), Wave::Sine, 0.12f, 0.8f, 0.25f});
            // Detuned by 0.3 %: at 220 Hz the two tones drift apart by 0.66 Hz, a slow beating
            // that makes the pad less static.
            b.Add(Tone{at, kBar, Note(n) * 1.003f, Note(n) * 1.003f, Wave::Triangle, 0.04f, 0.8f, 0.25f});
        }
        for (int k = 0; k < 8; ++k) {
            // Walks the chord's three notes one octave up, then two octaves up, then starts again
            // one octave up for the last two steps. In the first bar k = 4 gives -9 + 24 = 15.
            const float note = Note(chords[c][k % 3] + 12 * (k / 3 % 2 + 1));
            b.Add(Tone{at + static_cast<float>(k) * kBar / 8, 0.35f, note, note, Wave::Sine, 0.05f, 0.004f, 9});
        }
        // A bass note one octave below the chord's first note.
        b.Add(Tone{at, kBar, Note(chords[c][0] - 12), Note(chords[c][0] - 12), Wave::Sine, 0.12f, 0.05f, 0.6f});
    }
    return b.Take();
}

// Built on the first call and kept for the rest of the run. The names are the keys that clips are
// delivered under, so renaming one changes what BuildAll returns.
const std::vector<std::pair<const char*, Recipe>>& Recipes() {
    static const std::vector<std::pair<const char*, Recipe>> recipes = {
        {"arrowWoosh", Woosh},
        {"enemyHitA", [](int r) { return Hit(r, 1.f); }},
        {"enemyHitB", [](int r) { return Hit(r, 0.85f); }},
        {"enemyHitC", [](int r) { return Hit(r, 1.2f); }},
        {"enemyKillA", [](int r) { return Kill(r, 1.f); }},
        {"enemyKillB", [](int r) { return Kill(r, 0.8f); }},
        {"enemyKillC", [](int r) { return Kill(r, 1.25f); }},
        {"enemyAttackA", [](int r) { return EnemyAttack(r, 1.f); }},
        {"enemyAttackB", [](int r) { return EnemyAttack(r, 0.75f); }},
        {"playerHitA", [](int r) { return PlayerHit(r, 1.f); }},
        {"playerHitB", [](int r) { return PlayerHit(r, 0.8f); }},
        {"bombExplosion", Explosion},
        {"skillLaunch", SkillLaunch},
        {"ClickA", [](int r) { return Click(r, 1200); }},
        {"ClickB", [](int r) { return Click(r, 950); }},
        {"ClickC", [](int r) { return Click(r, 1500); }},
        {"ClickD", [](int r) { return Click(r, 800); }},
        {"Error",
         [](int r) {
             return Fanfare(r, {Note(-10), Note(-14)}, 0.12f, 0.18f);
         }},
        {"Success",
         [](int r) {
             return Fanfare(r, {Note(7), Note(14)}, 0.09f, 0.25f);
         }},
        {"Celebrate",
         [](int r) {
             return Fanfare(r, {Note(3), Note(7), Note(10), Note(15), Note(19)}, 0.07f, 0.5f);
         }},
        {"LevelUp",
         [](int r) {
             return Fanfare(r, {Note(3), Note(7), Note(10), Note(15)}, 0.06f, 0.3f);
         }},
        {"LevelUpB",
         [](int r) {
             return Fanfare(r, {Note(10), Note(15), Note(19), Note(22)}, 0.05f, 0.3f);
         }},
        {"GetCoins", Coins},
        {"EquipA", [](int r) { return Equip(r, 700); }},
        {"EquipB", [](int r) { return Equip(r, 520); }},
        {"Summon", [](int r) { return Summon(r, 0.45f, 880); }},
        {"SummonSpecial", [](int r) { return Summon(r, 0.8f, 1320); }},
        {"ShortPositiveIndication", [](int r) { return Bell(r, Note(15), 0.25f); }},
        {"RollDice", Dice},
        {"BossAlarm", Alarm},
        {"Victory",
         [](int r) {
             return Fanfare(r, {Note(3), Note(10), Note(15), Note(19), Note(22)}, 0.13f, 0.9f);
         }},
        {"Defeat",
         [](int r) {
             return Fanfare(r, {Note(-2), Note(-6), Note(-9), Note(-14)}, 0.22f, 0.9f);
         }},
        {ClipSynth::kMusic, MusicBed},
    };
    return recipes;
}
}  // namespace

// Synthesises everything anew on each call, in table order.
std::vector<ClipSynth::NamedClip> ClipSynth::BuildAll(int sampleRate) {
    std::vector<NamedClip> clips;
    clips.reserve(Recipes().size());
    for (const auto& [name, recipe] : Recipes()) clips.push_back({name, recipe(sampleRate)});
    return clips;
}

}  // namespace rw::platform::sdl
