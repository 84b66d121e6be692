#include <gtest/gtest.h>

#include "platform/ServicesTempDir.h"
#include <png.h>

#include <filesystem>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/sdl/GameHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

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
        if (++*frames == quitAfter) app->Quit();
    }
};

class GameHostRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        SceneManager::Instance().Unload();
        std::filesystem::remove(shot_);
    }

    int RunScene(GameHost& host, int quitAfter) {
        SceneManager& scenes = SceneManager::Instance();
        scenes.Register("Counting", [&, quitAfter](Scene& scene) {
            auto* quitter = scene.CreateGameObject("Quitter")->AddComponent<Quitter>();
            quitter->app = &host.app();
            quitter->quitAfter = quitAfter;
            quitter->frames = &frames_;
            auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<Canvas>();
            canvas->gameObject()->AddComponent<RectTransform>();
            auto* box = scene.CreateGameObject("Box", canvas->gameObject())->AddComponent<RectTransform>();
            box->Stretch();
            box->gameObject()->AddComponent<Image>()->color = Color::red();
        });
        scenes.LoadScene("Counting");
        return host.Run(scenes);
    }

    int frames_ = 0;
    rw::platform::testing::TempDir dir_;  // one per test: ctest runs tests in parallel
    std::filesystem::path shot_ = dir_ / "rw_host_shot.png";
};

TEST_F(GameHostRunTest, HeadlessRunsTheFramesAskedForAtTheFixedStep) {
    GameHost::Options options;
    options.headless = true;
    options.frames = 30;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(RunScene(host, -1), 0);
    EXPECT_EQ(frames_, 30);
    EXPECT_NEAR(Time::time, 30 * Time::fixedStep, 1e-4);
    EXPECT_EQ(SceneManager::Instance().Active(), nullptr);  // unloaded while the host still lives
}

TEST_F(GameHostRunTest, HeadlessStopsWhenTheGameQuits) {
    GameHost::Options options;
    options.headless = true;
    GameHost host(FrontEndSettings{}, options);
    ASSERT_TRUE(host.Open());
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
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, shot_.c_str()), 0);
    EXPECT_EQ(image.width, 540u);
    EXPECT_EQ(image.height, 960u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0);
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

}  // namespace
