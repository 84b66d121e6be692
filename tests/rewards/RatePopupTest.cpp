/*
 * Checks when the rating prompt appears and what its two buttons do. Entering a world raises
 * GameEvents::NextWorld; for world 2 the prompt shows after RatePopup::kShowDelay, once the
 * objects in its waitFor list are inactive. The tests advance the scene by hand to stand just
 * before or after that moment, and a recording app notes opened addresses instead of opening them.
 */
#include "rewards/RatePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "platform/TableLocalization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "rewards/PhoneLayoutCheck.h"
#include "rewards/RatePopupView.h"

namespace rw {
namespace {

class RatePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::Reset();
        canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
        prompt = BuildRatePopup(scene, canvas->gameObject(), localization, player, app);
        scene.RunFrames(1);
    }

    // The world is set before the event is raised, so listeners see the new number.
    void EnterWorld(int32_t world) {
        player.CurrentWorld = world;
        GameEvents::NextWorld.Raise();
    }
    bool Shown() const { return prompt->ratePopup->activeSelf(); }
    void Press(const char* button) {
        // Raises the click directly, without a tap position, so the layout plays no part in these
        // tests.
        prompt->ratePopup->Find(std::string("Card/") + button)->GetComponent<platform::Button>()->onClick.Raise();
    }

    // The prompt is built on the player, app and localization, so they are declared before the
    // scene and outlive it.
    PlayerData player;
    platform::RecordingApp app;
    platform::TableLocalization localization{std::string(RW_SOURCE_DIR) + "/assets/i18n"};
    platform::Scene scene;
    platform::Canvas* canvas = nullptr;
    RatePopup* prompt = nullptr;
};

TEST_F(RatePopupTest, EnteringWorldTwoAsksForARatingFiveSecondsLater) {
    EnterWorld(2);
    scene.Tick(RatePopup::kShowDelay - 0.2f);
    EXPECT_FALSE(Shown());
    // The two ticks end 0.2 seconds before and 0.2 seconds after the delay.
    scene.Tick(0.4f);
    EXPECT_TRUE(Shown());
}

TEST_F(RatePopupTest, ThePromptWaitsUntilNoOtherPopUpIsOpen) {
    platform::GameObject* claim = scene.CreateGameObject("Claim");
    // The list may contain empty entries, which count as closed.
    prompt->waitFor = {nullptr, claim};
    EnterWorld(2);
    scene.Tick(RatePopup::kShowDelay + 5);
    EXPECT_FALSE(Shown()) << "not over a reward waiting for its claim";
    claim->SetActive(false);
    scene.Tick(0.1f);
    EXPECT_TRUE(Shown());
}

TEST_F(RatePopupTest, OtherWorldsDoNotAsk) {
    // All three events come before the tick, so one wait covers them all.
    for (int32_t world : {1, 3, 12}) EnterWorld(world);
    scene.Tick(RatePopup::kShowDelay + 1);
    EXPECT_FALSE(Shown());
}

TEST_F(RatePopupTest, RatingOpensOnlyTheStorePageAndCloses) {
    EnterWorld(2);
    scene.Tick(RatePopup::kShowDelay + 0.2f);
    Press("RateButton");
    EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"market://details?id=com.ringward.game"}));
    scene.Tick(0.3f);
    EXPECT_FALSE(Shown());
}

TEST_F(RatePopupTest, LaterOnlyClosesAndWorldTwoEnteredAgainAsksAgain) {
    EnterWorld(2);
    scene.Tick(RatePopup::kShowDelay + 0.2f);
    Press("LaterButton");
    scene.Tick(0.3f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(app.OpenedUrls().empty());
    // Choosing later is not remembered: the same world starts a new wait.
    EnterWorld(2);
    scene.Tick(RatePopup::kShowDelay + 0.2f);
    EXPECT_TRUE(Shown());
}

TEST_F(RatePopupTest, AnIdentifierThatIsNotAPlainNameOpensNothing) {
    // The quote and spaces make this unfit as an application name, so pressing the button opens no
    // page at all.
    app.SetIdentifier("com.ringward.game\" && rm -rf ~");
    EnterWorld(2);
    scene.Tick(RatePopup::kShowDelay + 0.2f);
    Press("RateButton");
    EXPECT_TRUE(app.OpenedUrls().empty());
}

TEST_F(RatePopupTest, ThePromptFitsAPhoneAndSpeaksEnglish) {
    // Shown directly, without a world or a wait. The expected 2 are the rate and later buttons.
    prompt->ShowRatePopup();
    scene.Tick(0.3f);
    EXPECT_EQ(testing::ExpectPhoneLayout(scene, *canvas, *prompt->ratePopup), 2u);
    EXPECT_EQ(prompt->ratePopup->Find("Card/Title")->GetComponent<platform::Text>()->text, "Enjoying Ringward?");
    EXPECT_EQ(prompt->ratePopup->Find("Card/RateButton/Label")->GetComponent<platform::Text>()->text, "Rate");
}

}  // namespace
}  // namespace rw
