/*
 * Connects a software mixer to an SDL audio device and checks playing, losing the device and
 * having none. The fixture owns the mixer and each test lends it to an output, so sounds are
 * started on the mixer and the device's work shows in its voice count. The device pulls samples on
 * its own, so a test waits for playback and cannot step it.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Log.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

// Runs with SDL_AUDIODRIVER=dummy, whose device pulls samples in real time without a sound card.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    SoftwareMixer mixer{SdlAudioOutput::kSampleRate};
};

TEST_F(SdlAudioOutputTest, TheDevicePlaysOneShotsToTheirEnd) {
    SdlAudioOutput output(mixer);
    ASSERT_TRUE(output.HasDevice());
    mixer.PlayOneShot(mixer.AddClip("Blip", std::vector<float>(480, 0.5f)), 1, 1, 0);
    // The deadline only bounds a failing run; the loop ends as soon as the voice has finished.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.PlayingVoices() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(mixer.PlayingVoices(), 0u);
}

TEST_F(SdlAudioOutputTest, LosingTheDeviceReopensItAndTellsTheGame) {
    SdlAudioOutput output(mixer);
    ASSERT_TRUE(output.HasDevice());
    int changes = 0;
    mixer.OutputChanged().Add([&] { ++changes; });
    SDL_Event event{};
    event.type = SDL_AUDIODEVICEREMOVED;
    // An event that names a different device must be ignored.
    event.adevice.which = output.device() + 100;  // some other device
    output.HandleEvent(event);
    EXPECT_EQ(changes, 0);
    event.adevice.which = output.device();
    output.HandleEvent(event);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(output.HasDevice());
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    const std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The inner scope destroys the output before the log is counted, so a line written on
        // closing would count too.
        SdlAudioOutput output(mixer);
        EXPECT_FALSE(output.HasDevice());
        mixer.PlayOneShot(mixer.AddClip("Blip", {0.5f}), 1, 1, 0);
    }
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
    EXPECT_TRUE(log.ContainsSubstring("No audio device, the game runs silent"));
}

}  // namespace
