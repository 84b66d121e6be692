/*
 * Feeds text and keys to an InputField, directly and through the EventSystem, and checks what it
 * keeps, what it reports and when it has the focus. A table of cases covers the integer filter;
 * the other tests follow one field from the tap that focuses it, through typing, to its end by
 * Enter, Back, a press elsewhere or deactivation. Field and event handlers write to one shared
 * journal, so the order between them is checked as well. Text sent while no field has the focus is
 * dropped.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace rw::platform::testing {
namespace {

// One row of the filter table: the field's settings, the raw input and the text that must remain.
// A characterLimit of 0 means no limit, as the ten digits of the first case show.
struct TypingCase {
    const char* name;
    bool allowNegative;
    int32_t characterLimit;
    const char* typed;
    const char* expected;
};

class UiInputFieldTyping : public UiFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(UiInputFieldTyping, IntegerFieldKeepsOnlyWhatAnIntegerAllows) {
    const TypingCase& c = GetParam();
    InputField* field = UIFactory::CreateInputField(root(), "code", "Code");
    field->allowNegative = c.allowNegative;
    field->characterLimit = c.characterLimit;
    field->Append(c.typed);
    EXPECT_EQ(field->text(), c.expected);
    // Goes through the same filter but replaces the text. Were it to append, the unlimited cases
    // would end with the digits twice.
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.expected);
}

// The limit counts what survives the filter: "a1b2c3" with limit 2 gives "12", and a kept minus
// takes one place, so "-12345" with limit 3 gives "-12". The split literal in the other-script
// case is needed because a hex escape takes in every hex digit that follows, and the 5 would
// become part of it. The last argument names each test after its case, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Filter, UiInputFieldTyping,
                         ::testing::Values(TypingCase{"Digits", false, 0, "0123456789", "0123456789"},
                                           TypingCase{"LettersDropped", false, 0, "12a3b", "123"},
                                           TypingCase{"PunctuationDropped", false, 0, "1.5e3 +2", "1532"},
                                           TypingCase{"MinusNotAllowed", false, 0, "-42", "42"},
                                           TypingCase{"LeadingMinusAllowed", true, 0, "-42", "-42"},
                                           TypingCase{"MinusOnlyFirst", true, 0, "4-2-", "42"},
                                           TypingCase{"OneMinusOnly", true, 0, "--7", "-7"},
                                           TypingCase{"LimitCuts", false, 3, "12345", "123"},
                                           TypingCase{"LimitCountsTheMinus", true, 3, "-12345", "-12"},
                                           TypingCase{"LimitAfterFiltering", false, 2, "a1b2c3", "12"},
                                           TypingCase{"OtherScriptDigitsDropped", false, 0,
                                                      "\xd9\xa1\xd9\xa2"
                                                      "5",
                                                      "5"},
                                           TypingCase{"ControlCharactersDropped", false, 0, "7\n\t8", "78"}),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

class UiInputField : public UiFixture {
protected:
    // Runs after the member initialiser below has created the field. The prefixes tell the four
    // sources apart in the journal.
    void SetUp() override {
        PlaceAt(field, {100, 100, 400, 120});
        field->onValueChanged.Add([this](const std::string& s) { journal.push_back("changed:" + s); });
        field->onEndEdit.Add([this](const std::string& s) { journal.push_back("end:" + s); });
        events->onBack.Add([this] { journal.push_back("back"); });
        events->onEnter.Add([this] { journal.push_back("enter"); });
    }

    InputField* field = UIFactory::CreateInputField(root(), "code", "Code");
};

TEST_F(UiInputField, TapFocusesAndTypedTextArrives) {
    events->TextInput("5");
    EXPECT_EQ(field->text(), "");  // not focused yet
    events->Tap({200, 150});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(events->focusedField(), field);
    events->TextInput("7x1");
    events->KeyDown(Key::Digit4);
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(field->text(), "71");
    EXPECT_EQ(field->textComponent->text, "71");
    // Each accepted step reports once with the resulting text: "7x1" is filtered to "71" in a
    // single change, then the digit key and the backspace add one each. The "5" sent before the
    // tap left no trace.
    EXPECT_EQ(TakeJournal(), (Journal{"changed:71", "changed:714", "changed:71"}));
}

TEST_F(UiInputField, RejectedInputRaisesNothing) {
    events->Tap({200, 150});
    events->TextInput("abc");
    // A minus is refused as well, since negative numbers aren't allowed unless switched on, and
    // the backspace meets an empty text. A change is reported when the text differs, not when a
    // key arrives.
    events->KeyDown(Key::Minus);
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiInputField, EnterEndsEditingAndStillReachesTheGame) {
    events->Tap({200, 150});
    events->TextInput("12");
    events->KeyDown(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    // The field reports its end before onEnter is raised, so a handler of onEnter can rely on
    // editing being over.
    EXPECT_EQ(TakeJournal(), (Journal{"changed:12", "end:12", "enter"}));
}

TEST_F(UiInputField, BackFirstClosesTheFieldThenActsAsBack) {
    events->Tap({200, 150});
    events->KeyDown(Key::Back);
    EXPECT_FALSE(field->isFocused());
    events->KeyDown(Key::Back);
    // The first Back is used up by the field and raises no "back". The end is reported even with
    // nothing typed, hence the empty text after "end:".
    EXPECT_EQ(TakeJournal(), (Journal{"end:", "back"}));
}

TEST_F(UiInputField, PressElsewhereEndsEditingButPressOnItselfDoesNot) {
    events->Tap({200, 150});
    events->Tap({210, 160});
    EXPECT_TRUE(field->isFocused());
    // This point is outside the field's rectangle, which spans 100 to 500 by 100 to 220.
    events->Tap({900, 1500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(TakeJournal(), (Journal{"end:"}));
    events->TextInput("3");
    EXPECT_EQ(field->text(), "");
}

TEST_F(UiInputField, NonInteractableFieldTakesNoFocus) {
    field->interactable = false;
    events->Tap({200, 150});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events->focusedField(), nullptr);
}

TEST_F(UiInputField, DeactivatingDropsTheFocusSilently) {
    events->Tap({200, 150});
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events->focusedField(), nullptr);
    // No "end:" here, unlike the other ways to lose the focus: code that waits for onEndEdit isn't
    // told when the field is deactivated.
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiInputField, PlaceholderShowsWhileEmpty) {
    EXPECT_TRUE(field->placeholder->enabled());
    field->SetText("9");
    EXPECT_FALSE(field->placeholder->enabled());
    // Skips the event but still refreshes the placeholder, so the journal holds just the change to
    // "9".
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(field->placeholder->enabled());
    EXPECT_EQ(TakeJournal(), (Journal{"changed:9"}));
}

TEST_F(UiInputField, StandardFieldTakesAnyPrintableTextAndErasesWholeCharacters) {
    field->contentType = InputField::ContentType::Standard;
    field->characterLimit = 4;
    field->Append("a\xc3\xa9<b>\n!");  // "aé<b>" and more: the limit stops it at four characters
    // Four characters but five bytes, as the accented letter takes two: the limit counts
    // characters, not bytes.
    EXPECT_EQ(field->text(), "a\xc3\xa9<b");
    // With rich text off, a typed tag is shown as it is and isn't read as markup.
    EXPECT_FALSE(field->textComponent->richText);
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "a\xc3\xa9");
    // Must remove both bytes of the accented letter; taking one would leave half a sequence
    // behind.
    field->Backspace();
    EXPECT_EQ(field->text(), "a");
}

TEST_F(UiInputField, MalformedUtf8IsDropped) {
    field->contentType = InputField::ContentType::Standard;
    // The byte c3 opens a two-byte sequence, but y can't continue it, so that byte alone is
    // dropped. The byte ff can't occur in UTF-8 at all.
    field->Append(
        "x\xc3y\xff"
        "z");
    EXPECT_EQ(field->text(), "xyz");  // a cut-off sequence does not swallow the next character
}

}  // namespace
}  // namespace rw::platform::testing
