/*
 * Types codes into the settings screen and checks the message, the balances and the list of
 * redeemed codes. The digits typed are looked up in the remote values under "R" plus the digits,
 * and the value found is the amount to pay. The leading digits choose the currency. A code that
 * pays is added to redeemedCodes, which RedeemCodesSaveSection stores and restores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MemorySaveFile.h"
#include "platform/ui/InputField.h"
#include "rewards/RedeemCodeUI.h"
#include "rewards/RedeemCodesSaveSection.h"
#include "settings/SettingsFixture.h"

namespace rw {
namespace {

// Holds the balances a code can change, so a single comparison also proves that no other currency
// moved. The order of the fields is the order of the expected changes in the table below.
struct Wallet {
    double gems, rubies, dice;
    int32_t a, b, c, d;
    bool operator==(const Wallet&) const = default;
};

Wallet WalletOf(const PlayerData& p) { return {p.premiumCurrency, p.rubies, p.dices, p.keyA, p.keyB, p.keyC, p.keyD}; }

class RedeemCodeTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        // The values are set before the screen starts. The last one has a usable amount, so its
        // refusal must come from the size of its number and not from a missing entry.
        service.values = {{"R5001", "4"}, {"R6001", "7"}, {"R7101", "3"},  {"R7201", "2"},
                          {"R7301", "5"}, {"R7401", "6"}, {"R7501", "9"},  {"R1234", "25"},
                          {"R0", "0"},    {"R42", "-5"},  {"R43", "lots"}, {"R9999999999", "1"}};
        Start();
        OpenScreen();
        field = screen.redeem->codeInputField;
    }
    // Typed as a player types: into the focused field, then Enter.
    void TypeAndEnter(const std::string& typed) {
        Tap(field);
        events->TextInput(typed);
        events->KeyDown(platform::Key::Enter);
        scene.RunFrames(1);
    }
    std::string Message() const { return screen.redeem->messageText->text; }

    platform::InputField* field = nullptr;
};

TEST_F(RedeemCodeTest, EachInputGetsItsMessageAndOnlyAGoodCodeGrantsInItsCurrency) {
    struct Case {
        std::string typed;
        std::string message;
        Wallet change;
    };
    const std::string ok = "Code redeemed successfully";
    const std::string invalid = "Invalid code";
    // A leading 5 pays dice, a leading 6 rubies, and 71 to 74 pay keys A to D; other codes pay
    // gems. "7201" finds "R7201" with the value 2 and adds two of key B.
    const std::vector<Case> cases = {
        {"5001", ok, {0, 0, 4, 0, 0, 0, 0}},
        {"6001", ok, {0, 7, 0, 0, 0, 0, 0}},
        {"7101", ok, {0, 0, 0, 3, 0, 0, 0}},
        {"7201", ok, {0, 0, 0, 0, 2, 0, 0}},
        {"7301", ok, {0, 0, 0, 0, 0, 5, 0}},
        {"7401", ok, {0, 0, 0, 0, 0, 0, 6}},
        {"7501", ok, {9, 0, 0, 0, 0, 0, 0}},  // a 7 that is no key code pays gems
        {"1234", ok, {25, 0, 0, 0, 0, 0, 0}},
        {"", invalid, {}},            // looks up the bare "R"
        {"777", invalid, {}},         // unknown
        {"0", invalid, {}},           // zero
        {"42", invalid, {}},          // negative
        {"43", invalid, {}},          // not a number
        {"9999999999", invalid, {}},  // past the 32-bit range: no code a player can have
        {"12ab", invalid, {}},        // the field keeps only the digits: "12", unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The player is carried from case to case, so each change is measured from a fresh
        // snapshot.
        const Wallet before = WalletOf(player);
        TypeAndEnter(c.typed);
        EXPECT_EQ(Message(), c.message);
        const Wallet after = WalletOf(player);
        const Wallet change{after.gems - before.gems, after.rubies - before.rubies, after.dice - before.dice,
                            after.a - before.a,       after.b - before.b,           after.c - before.c,
                            after.d - before.d};
        EXPECT_EQ(change, c.change);
        // The field is emptied after invalid input too, so the next case starts from an empty
        // field.
        EXPECT_EQ(field->text(), "");
    }
    // Only codes that paid are listed, in the order they were typed and with their "R".
    EXPECT_EQ(screen.redeem->redeemedCodes,
              (std::vector<std::string>{"R5001", "R6001", "R7101", "R7201", "R7301", "R7401", "R7501", "R1234"}));
}

TEST_F(RedeemCodeTest, ACodeRedeemsOncePerSaveAndTheSecondTryChangesNothing) {
    TypeAndEnter("7101");
    const Wallet after = WalletOf(player);
    TypeAndEnter("7101");
    EXPECT_EQ(Message(), "This code has already been redeemed");
    EXPECT_EQ(WalletOf(player), after);
    EXPECT_EQ(field->text(), "7101");  // kept, so the player sees what was refused

    // The list goes with the save and comes back with it; a save without it has redeemed nothing.
    platform::SaveKeySet keys;
    RedeemCodesSaveSection section(*screen.redeem);
    section.Save(keys);
    // Emptied first, so the code found after loading can only have come from the saved keys.
    screen.redeem->redeemedCodes.clear();
    section.Load(keys);
    EXPECT_EQ(screen.redeem->redeemedCodes, std::vector<std::string>{"R7101"});
    section.Load(platform::SaveKeySet{});
    EXPECT_TRUE(screen.redeem->redeemedCodes.empty());
}

TEST_F(RedeemCodeTest, LeavingTheFieldDoesNotRedeemAndTheMessageGoesAfterThreeSeconds) {
    Tap(field);
    events->TextInput("5001");
    Tap(screen.popup->Find("Card/SettingsTitle")->GetComponent<platform::Text>());  // a tap elsewhere ends editing
    scene.RunFrames(2);
    EXPECT_EQ(Message(), "");
    // The balance is untouched; redeeming would have added 4 and made it 9.
    EXPECT_EQ(player.dices, 5);
    // The typed digits stay in the field when editing ends, so the button can still redeem them.
    Press("RedeemButton");
    EXPECT_EQ(Message(), "Code redeemed successfully");
    scene.Tick(3.1f);
    EXPECT_EQ(Message(), "");
}

}  // namespace
}  // namespace rw
