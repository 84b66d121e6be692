/*
 * Checks how marked-up text is split into runs that each carry a text, a colour and a bold flag. A
 * table feeds strings to RichText::Parse and compares the whole list of runs, so a run split or
 * merged wrongly fails as surely as a wrong style. The remaining tests cover Strip, a bold base
 * style, and the Text component, which goes through the same markup only while richText is on.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace rw::platform {
namespace {

// Differs from the tag colours in its channels, so a run that wrongly keeps or loses the base
// colour shows up.
constexpr Color kBase{0.5f, 0.5f, 0.5f, 0.8f};
constexpr Color kRed = Color::FromHex(0xff0000);
constexpr Color kGreen = Color::FromHex(0x00ff00);

struct RunsCase {
    const char* name;
    const char* text;
    std::vector<TextRun> expected;
};

class UiRichTextRuns : public ::testing::TestWithParam<RunsCase> {};

TEST_P(UiRichTextRuns, SplitsTextIntoStyledRuns) {
    EXPECT_EQ(RichText::Parse(GetParam().text, kBase, false), GetParam().expected);
}

// Tags nest like a stack: in NestedColoursRestore, closing lime returns "c" to red, not to the
// base colour. A tag's colour replaces the base one outright, and an eight-digit hex value ends in
// alpha, so 80 gives 128 / 255. Anything that is not a valid tag stays in the text and joins its
// neighbours in a single run, as does a closing tag with nothing open.
INSTANTIATE_TEST_SUITE_P(
    Tags, UiRichTextRuns,
    ::testing::Values(
        RunsCase{"Plain", "Attack +5%", {{"Attack +5%", kBase, false}}}, RunsCase{"Empty", "", {}},
        RunsCase{"HexColour",
                 "Cost <color=#FF0000>12K</color>!",
                 {{"Cost ", kBase, false}, {"12K", kRed, false}, {"!", kBase, false}}},
        RunsCase{"HexWithAlpha", "<color=#00ff0080>x</color>", {{"x", Color::FromHex(0x00ff00, 128 / 255.f), false}}},
        RunsCase{"NamedColour", "<color=lime>ok</color>", {{"ok", kGreen, false}}},
        RunsCase{"QuotedName", "<color=\"red\">hot</color>", {{"hot", kRed, false}}},
        RunsCase{"Bold", "a<b>b</b>c", {{"a", kBase, false}, {"b", kBase, true}, {"c", kBase, false}}},
        RunsCase{
            "Nested", "<b>x<color=red>y</color>z</b>", {{"x", kBase, true}, {"y", kRed, true}, {"z", kBase, true}}},
        RunsCase{"NestedColoursRestore",
                 "<color=red>a<color=lime>b</color>c</color>",
                 {{"a", kRed, false}, {"b", kGreen, false}, {"c", kRed, false}}},
        RunsCase{"UnclosedRunsToTheEnd", "<color=red>open", {{"open", kRed, false}}},
        RunsCase{"UnknownTagIsLiteral", "<i>x</i>", {{"<i>x</i>", kBase, false}}},
        RunsCase{
            "UnknownColourIsLiteral", "<color=chartreuse>x</color>", {{"<color=chartreuse>x</color>", kBase, false}}},
        RunsCase{"BadHexIsLiteral", "<color=#12345G>x", {{"<color=#12345G>x", kBase, false}}},
        RunsCase{"StrayCloseIsLiteral", "a</b>b", {{"a</b>b", kBase, false}}},
        RunsCase{"LessThanWithoutTag", "1 < 2 > 0", {{"1 < 2 > 0", kBase, false}}},
        RunsCase{"UnterminatedTag", "x <color=red", {{"x <color=red", kBase, false}}}),
    [](const ::testing::TestParamInfo<RunsCase>& info) { return std::string(info.param.name); });

TEST(UiRichText, StripKeepsOnlyWhatIsRead) {
    // The trailing <i> is not a known tag, so it counts as text and survives.
    EXPECT_EQ(RichText::Strip("<b>Max</b> <color=#ffaa00>50</color> <i>"), "Max 50 <i>");
}

TEST(UiRichText, BaseBoldAppliesEverywhere) {
    // Closing the tag returns to the bold base style, so both letters have the same style and form
    // one run, not two.
    EXPECT_EQ(RichText::Parse("a<b>b</b>", kBase, true), (std::vector<TextRun>{{"ab", kBase, true}}));
}

TEST(UiRichText, TextComponentParsesOnlyWithRichTextOn) {
    Text text;
    text.text = "<b>5</b>";
    text.color = kBase;
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"5", kBase, true}}));
    EXPECT_EQ(text.PlainText(), "5");
    // Takes effect on the next read: Runs and PlainText follow the flag without the text being set
    // again.
    text.richText = false;
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"<b>5</b>", kBase, false}}));
    EXPECT_EQ(text.PlainText(), "<b>5</b>");
}

}  // namespace
}  // namespace rw::platform
