/*
 * Drives GameHost::Run with small scenes and checks what a run leaves behind: the frame count, the
 * return value, the screenshot, the clicks and the quit state at unload. The components in a scene
 * share the fixture's frames_ through pointers; Quitter raises it once per update and the others
 * only read it. A test opens the host, registers and loads a scene, then calls Run, which returns
 * after the frame limit, a quit or a signal. The scene manager outlives each test, so TearDown
 * unloads whatever scene is still loaded.
 */
#include <gtest/gtest.h>

#include <png.h>
#include "TempDir.h"

#include <csignal>
#include <filesystem>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/sdl/GameHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

// Counts frames and asks the app to quit after a number of them.
class Quitter : public Component {
public:
    App* app = nullptr;
    int quitAfter = -1;
    int* frames = nullptr;

protected:
    void Update() override {
        // The count goes up before the comparison, so a quitAfter of 12 quits during the twelfth
        // update. With the default of -1 a count rising from 0 does not match, and app is left
        // untouched. frames has no such guard and must be set before the first update.
        if (++*frames == quitAfter) app->Quit();
    }
};

// Sends the process a signal in the frame it is told, as a shell or a service manager would.
class Signaller : public Component {
public:
    int signal = SIGTERM;
    int atFrame = 0;
    int* frames = nullptr;

protected:
    void Update() override {
        // This reads the counter that a Quitter raises, so that component must be in the scene and
        // update first. If this one updated first, it would see 5 only in the sixth frame.
        // std::raise returns after the handler has run, so the rest of the frame proceeds with the
        // signal already handled.
        if (*frames == atFrame) std::raise(signal);
    }
};

// Records whether the game had been asked to quit when its scene went away, which is when it saves.
class QuitWatcher : public Component {
public:
    void Watch(App& app, bool& seen) {
        // Only addresses are kept, so the app and the flag must outlive the component's last
        // OnDisable.
        app_ = &app;
        seen_ = &seen;
    }

protected:
    // The flag takes the state at this very moment; a quit requested after the scene is gone would
    // leave it false.
    void OnDisable() override { *seen_ = app_->QuitRequested(); }

private:
    App* app_ = nullptr;
    bool* seen_ = nullptr;
};

class GameHostRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The manager is shared by the whole process, so a scene left by a test that stopped early
        // would otherwise reach the next test.
        SceneManager::Instance().Unload();
        // Removing a file that does not exist is not an error, so tests that take no screenshot
        // can share this.
        std::filesystem::remove(shot_);
    }

    int RunScene(GameHost& host, int quitAfter) {
        SceneManager& scenes = SceneManager::Instance();
        // The scene is built inside this callback, so it must be registered before LoadScene asks
        // for it by name.
        scenes.Register("Counting", [&, quitAfter](Scene& scene) {
            auto* quitter = scene.CreateGameObject("Quitter")->AddComponent<Quitter>();
            quitter->app = &host.app();
            quitter->quitAfter = quitAfter;
            quitter->frames = &frames_;
            auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<Canvas>();
            canvas->gameObject()->AddComponent<RectTransform>();
            auto* box = scene.CreateGameObject("Box", canvas->gameObject())->AddComponent<RectTransform>();
            // The red box fills the canvas, so the screenshot test can expect red at the centre of
            // the picture.
            box->Stretch();
            box->gameObject()->AddComponent<Image>()->color = Color::red();
        });
        scenes.LoadScene("Counting");
        return host.Run(scenes);
    }

    std::vector<int> ClicksBefore(GameHost::Options options);

    int frames_ = 0;
    rw::platform::testing::TempDir dir_;  // one per test: ctest runs tests in parallel
    // Members are initialised in the order they are declared, so dir_ has to stay above this one.
    std::filesystem::path shot_ = dir_ / "rw_host_shot.png";
};

TEST_F(GameHostRunTest, HeadlessRunsTheFramesAskedForAtTheFixedStep) {
    GameHost::Options options;
    options.headless = true;
    options.frames = 30;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    // With -1 the Quitter does not end the run, so the 30 frames can only come from the host's own
    // limit.
    EXPECT_EQ(RunScene(host, -1), 0);
    EXPECT_EQ(frames_, 30);
    // The clock is a sum of 30 float steps, so a small rounding error is allowed.
    EXPECT_NEAR(Time::time, 30 * Time::fixedStep, 1e-4);
    EXPECT_EQ(SceneManager::Instance().Active(), nullptr);  // unloaded while the host still lives
}

TEST_F(GameHostRunTest, HeadlessStopsWhenTheGameQuits) {
    GameHost::Options options;
    options.headless = true;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    // No frame limit is set here, so the run would go on without the quit in the twelfth update.
    RunScene(host, 12);
    EXPECT_EQ(frames_, 12);
}

TEST_F(GameHostRunTest, AScreenshotRunWritesThePngOfTheLastFrame) {
    GameHost::Options options;
    options.frames = 3;
    options.screenshot = shot_.string();
    options.hiddenWindow = true;
    options.sound = false;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(RunScene(host, -1), 0);
    EXPECT_EQ(frames_, 3);
    png_image image{};
    // libpng's simplified API wants the struct zeroed and the version filled in before the first
    // call; its read functions return zero on failure.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, shot_.c_str()), 0);
    EXPECT_EQ(image.width, 540u);
    EXPECT_EQ(image.height, 960u);
    // The format must be chosen before PNG_IMAGE_SIZE, which works out the buffer from it: 540 x
    // 960 pixels of 4 bytes are 2,073,600 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0);
    // Row 480, column 270, with 4 bytes a pixel: (259,200 + 270) * 4 = 1,037,880, the offset of
    // the red byte.
    const size_t middle = (480 * 540 + 270) * 4;
    EXPECT_EQ(pixels[middle], 255);
    EXPECT_EQ(pixels[middle + 1], 0);
    EXPECT_EQ(pixels[middle + 3], 255);
}

TEST_F(GameHostRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    GameHost::Options options;
    options.frames = 1;
    options.screenshot = "/nonexistent-dir/shot.png";
    options.hiddenWindow = true;
    options.sound = false;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(RunScene(host, -1), 1);
}

class GameHostQuitTest : public GameHostRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameHostQuitTest, ASignalEndsTheRunThroughTheQuitPath) {
    GameHost::Options options;
    options.headless = true;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    SceneManager& scenes = SceneManager::Instance();
    bool quitSeenAtUnload = false;
    scenes.Register("Signalled", [&](Scene& scene) {
        // quitAfter stays at -1, so this component only counts and the signal alone can end the
        // run.
        auto* counter = scene.CreateGameObject("Counter")->AddComponent<Quitter>();
        counter->app = &host.app();
        counter->frames = &frames_;
        auto* signaller = scene.CreateGameObject("Signaller")->AddComponent<Signaller>();
        signaller->signal = GetParam();
        signaller->atFrame = 5;
        signaller->frames = &frames_;
        scene.CreateGameObject("Watcher")->AddComponent<QuitWatcher>()->Watch(host.app(), quitSeenAtUnload);
    });
    scenes.LoadScene("Signalled");

    EXPECT_EQ(host.Run(scenes), 0);

    // The frame in which the signal arrives is the last one: a sixth update would make this 6.
    EXPECT_EQ(frames_, 5);
    EXPECT_TRUE(quitSeenAtUnload);
    EXPECT_EQ(std::signal(GetParam(), SIG_DFL), SIG_DFL);  // the host put the earlier handler back
}

INSTANTIATE_TEST_SUITE_P(Signals, GameHostQuitTest, ::testing::Values(SIGINT, SIGTERM));

TEST_F(GameHostRunTest, ARunThatUsedUpItsFramesLeavesAsQuittingDoes) {
    GameHost::Options options;
    options.headless = true;
    options.frames = 4;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    SceneManager& scenes = SceneManager::Instance();
    bool quitSeenAtUnload = false;
    scenes.Register("Watched", [&](Scene& scene) {
        // Nothing in this scene calls Quit, so a true flag shows that the host itself requests the
        // quit before it unloads the scene.
        scene.CreateGameObject("Watcher")->AddComponent<QuitWatcher>()->Watch(host.app(), quitSeenAtUnload);
    });
    scenes.LoadScene("Watched");

    host.Run(scenes);

    EXPECT_TRUE(quitSeenAtUnload);
}

// The frames before each press are counted from 0; -1 marks a click on the hidden control.
std::vector<int> GameHostRunTest::ClicksBefore(GameHost::Options options) {
    // This overwrites the caller's limit. Ten frames leave room for the presses at 3, 4 and 7.
    options.frames = 10;
    options.presses = {{"Play", 3}, {"Hidden", 4}, {"Play", 7}};
    GameHost host(FrontEndSettings{}, options);
    // ASSERT macros need a void function, so a failed Open returns -2, a value no click can add,
    // and the caller's comparison fails.
    if (!host.Open()) return {-2};
    std::vector<int> clickedBefore;
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Buttons", [&](Scene& scene) {
        scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        auto* counter = scene.CreateGameObject("Counter")->AddComponent<Quitter>();
        counter->app = &host.app();
        counter->frames = &frames_;
        GameObject* canvas = UIFactory::CreateCanvas(scene, "Canvas")->gameObject();
        Button* play = UIFactory::CreateButton(canvas, "Play", "Play");
        UIFactory::RectOf(play)->Place({0.5f, 0.5f}, {0, 0}, {400, 160});
        // Storing the count at the moment of the click shows when it landed: a press set for frame
        // 3 comes after three updates and before the fourth.
        play->onClick.Add([&] { clickedBefore.push_back(frames_); });
        Button* hidden = UIFactory::CreateButton(canvas, "Hidden", "Hidden");
        hidden->onClick.Add([&] { clickedBefore.push_back(-1); });
        // The press at frame 4 names this inactive button. Were it tapped, a -1 would stand
        // between the 3 and the 7.
        hidden->gameObject()->SetActive(false);
    });
    scenes.LoadScene("Buttons");
    host.Run(scenes);
    return clickedBefore;
}

TEST_F(GameHostRunTest, APressTapsTheShownControlOfThatNameBeforeItsFrame) {
    GameHost::Options options;
    options.headless = true;
    EXPECT_EQ(ClicksBefore(options), (std::vector<int>{3, 7}));
}

// A screenshot run draws only its last frame; the presses on the frames before must land all the same.
TEST_F(GameHostRunTest, AScreenshotRunPressesOnTheFramesItDoesNotDraw) {
    GameHost::Options options;
    options.screenshot = shot_.string();
    options.hiddenWindow = true;
    options.sound = false;
    EXPECT_EQ(ClicksBefore(options), (std::vector<int>{3, 7}));
    EXPECT_TRUE(std::filesystem::exists(shot_));
}

}  // namespace
