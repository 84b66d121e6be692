/*
 * Builds the title scene with a recording audio backend and checks what a player sees and hears:
 * the labels, the Play button with its counter and click sound, the music fade, and the text
 * layout. Objects are found by name, taps go through the event system, and time moves only when a
 * test steps or ticks the scene.
 */
#include "scenes/TitleScene.h"

#include <gtest/gtest.h>

#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace rw::platform;

namespace {

class TitleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        rw::TitleScene::Build(scene, audio);
        scene.Step(1.f / 60);
    }

    Vector2 Centre(const std::string& name) {
        return scene.Find(name)->GetComponent<RectTransform>()->GetWorldRect().center();
    }
    Text* Label(const std::string& name) { return scene.Find(name)->GetComponent<Text>(); }

    // Declared before the scene, which is built with a reference to it, so that it is destroyed
    // after the scene.
    RecordingAudio audio;
    Scene scene;
};

TEST_F(TitleSceneTest, ShowsTheGameNameAndAPlayButton) {
    EXPECT_EQ(Label("Title")->text, "Ringward");
    EXPECT_NE(scene.Find("Play")->GetComponent<Button>(), nullptr);
    EXPECT_EQ(Label("Status")->text, "Tap PLAY to defend the ring");
}

TEST_F(TitleSceneTest, PlayCountsPressesAndClicks) {
    // Two rounds, to show that the count goes up and that the button still works after its first
    // press.
    for (int press = 1; press <= 2; ++press) {
        EventSystem::Instance->Tap(Centre("Play"));
        scene.Step(1.f / 60);
        EXPECT_EQ(Label("Status")->text,
                  "Get ready! Battles started: <color=#f2b233><b>" + std::to_string(press) + "</b></color>");
    }
    // One source call for each press and none besides; the music is read through separate calls.
    // The check is fatal because the next line indexes the first entry.
    ASSERT_EQ(audio.SourceCalls().size(), 2u);
    EXPECT_EQ(audio.ClipName(audio.SourceCalls()[0].shot.clip), "ClickA");
}

TEST_F(TitleSceneTest, TheMusicBedLoopsAndFadesIn) {
    EXPECT_EQ(audio.ClipName(audio.MusicClip()), "Music");
    EXPECT_TRUE(audio.MusicLoops());
    // Taken one step into the scene, when the fade is still under way. Half a second later the
    // volume must be higher, and after two more seconds it must have settled near 0.6.
    const float early = audio.MusicVolume();
    scene.Tick(0.5f);
    EXPECT_GT(audio.MusicVolume(), early);
    scene.Tick(2);
    EXPECT_NEAR(audio.MusicVolume(), 0.6f, 0.02f);
}

TEST_F(TitleSceneTest, NoTextSitsInTheNotchOrGestureBarAndNoneIsTooSmall) {
    std::vector<Text*> texts;
    for (GameObject* root : scene.RootObjects()) root->GetComponentsInChildren(texts);
    ASSERT_FALSE(texts.empty());
    for (Text* text : texts) {
        SCOPED_TRACE(text->gameObject()->name);
        const Rect rect = text->GetComponent<RectTransform>()->GetWorldRect();
        // Here y grows downwards on a canvas 1920 high, so text has to lie between 80 and 1860.
        EXPECT_GE(rect.y, 80);
        EXPECT_LE(rect.yMax(), 1920 - 60);
        EXPECT_GE(text->fontSize, 36);
    }
}

}  // namespace
