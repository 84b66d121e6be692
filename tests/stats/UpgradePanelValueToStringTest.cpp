/*
 * Checks two components that write a number into a text label, one for double and one for 32-bit
 * amounts. Each test sets the value, runs frames and reads the label. The label is either on the
 * same object or assigned from outside, and without one the component only logs.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "stats/DoubleValueToString.h"
#include "stats/ValueToString.h"

namespace rw {
namespace {

TEST(UpgradePanelValueToString, WritesTheAmountIntoItsOwnTextEveryFrame) {
    platform::Scene scene;
    platform::GameObject* object = scene.CreateGameObject("Amount");
    auto* text = object->AddComponent<platform::Text>();
    auto* wide = object->AddComponent<DoubleValueToString>();
    wide->UseOwnerTextComponent = true;
    wide->Value = 1234;
    scene.RunFrames(1);
    EXPECT_EQ(text->text, "1.23K");
    // A new value alone is enough: the next frame rewrites the text, with the suffix chosen by
    // size.
    wide->Value = 1.5e6;
    scene.RunFrames(1);
    EXPECT_EQ(text->text, "1.5M");
}

TEST(UpgradePanelValueToString, WritesA32BitAmountIntoTheGivenText) {
    platform::Scene scene;
    auto* text = scene.CreateGameObject("Label")->AddComponent<platform::Text>();
    auto* narrow = scene.CreateGameObject("Amount")->AddComponent<ValueToString>();
    narrow->TextComponent = text;
    narrow->Value = 999;
    scene.RunFrames(1);
    EXPECT_EQ(text->text, "999");
}

TEST(UpgradePanelValueToString, WithoutATextLogsEveryFrame) {
    platform::LogCapture log;
    platform::Scene scene;
    auto* display = scene.CreateGameObject("Amount")->AddComponent<DoubleValueToString>();
    display->UseOwnerTextComponent = true;  // but the object has no text
    scene.RunFrames(3);
    // One line per frame: the message repeats, and nothing else is logged.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Missing Textcomponent for value formation");
}

}  // namespace
}  // namespace rw
