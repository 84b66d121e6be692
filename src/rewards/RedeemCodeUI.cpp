/*
 * Turns the typed digits into a key, looks up its amount in ConfigManager, adds that to PlayerData
 * and records the key so it is not granted again. RedeemCode runs this path, and each outcome ends
 * in ShowMessage, whose text a timer clears. OnEnable must note the panel's resting height first,
 * since SetPanelOffset does nothing until it is known. The list redeemedCodes is shared with the
 * save section, which reads and replaces it.
 */
#include "rewards/RedeemCodeUI.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/PlayerData.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {
constexpr std::string_view kAlreadyRedeemed = "redeem_already_redeemed";
constexpr std::string_view kInvalid = "redeem_invalid";
constexpr std::string_view kSuccess = "redeem_success";
}  // namespace

std::optional<std::string> RedeemCodeUI::KeyFor(std::string_view text) {
    if (text.empty()) return std::string("R");
    // Checked before parsing because from_chars would accept a leading minus, as in "-5".
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parsed value serves only as a range check: 2147483647 passes, 2147483648 is refused. The
    // key keeps the text as typed, so "007" gives "R007", not "R7".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return "R" + std::string(text);
}

void RedeemCodeUI::Start() {
    if (codeInputField) {
        codeInputField->characterLimit = kMaxDigits;
        codeInputField->onEndEdit.Add(this, [this](const std::string& text) { OnEndEdit(text); });
    }
}

void RedeemCodeUI::OnEnable() {
    // Recorded once only, so a later enable cannot take a shifted position for the resting one.
    if (canvasRectTransform && !restKnown_) {
        restY_ = canvasRectTransform->anchoredPosition.y;
        restKnown_ = true;
    }
    if (messageText) messageText->text.clear();
    if (codeInputField) codeInputField->SetTextWithoutNotify("");
}

void RedeemCodeUI::OnDisable() {
    // Stopping the pending clear loses nothing, because OnEnable empties the message itself.
    if (messageTimer_) StopCoroutine(*messageTimer_);
    messageTimer_.reset();
    SetPanelOffset(0);
}

void RedeemCodeUI::Update() {
    const platform::EventSystem* events = platform::EventSystem::Instance;
    const bool keyboardOpen = debugKeyboard || (codeInputField && codeInputField->isFocused());
    SetPanelOffset(keyboardOpen ? moveDistance : 0);
    // Enter redeems, the keypad's as well as the main one, also when it has just ended the editing.
    if (events && events->GetKeyDown(platform::Key::Enter)) RedeemCode();
}

// Leaving the field by a tap elsewhere or the back key does not redeem: only Enter or the redeem button do,
// so that closing the screen never spends a half-typed code.
void RedeemCodeUI::OnEndEdit(const std::string&) {}

void RedeemCodeUI::RedeemCode() {
    const std::string text = codeInputField ? codeInputField->text() : std::string();
    const std::optional<std::string> key = KeyFor(text);
    // Looked up before the configuration, so a used code gets this answer whatever amount is
    // configured now.
    if (key && std::find(redeemedCodes.begin(), redeemedCodes.end(), *key) != redeemedCodes.end()) {
        ShowMessage(Message(kAlreadyRedeemed));
        return;
    }
    int32_t amount = 0;
    if (!key) {
        platform::Log::Info("Redeem code \"" + text + "\" is not a whole number a code can be; refused");
    } else if (ConfigManager::Instance) {
        amount = ConfigManager::Instance->GetInt(*key, 0);
    }
    // A missing key, a zero and a negative amount all end as invalid and are not recorded, so the
    // code can be tried again later. A positive amount also implies that key is set.
    if (amount > 0) {
        Grant(*key, amount);
        redeemedCodes.push_back(*key);
    }
    ShowMessage(Message(amount > 0 ? kSuccess : kInvalid));
    if (codeInputField) codeInputField->SetTextWithoutNotify("");
}

void RedeemCodeUI::Grant(const std::string& key, int32_t amount) {
    if (!playerData) return;
    const auto startsWith = [&key](std::string_view prefix) { return key.starts_with(prefix); };
    // The prefix includes the "R": code 5001 with a configured 20 becomes "R5001" and adds 20
    // dice. Codes matching no prefix, such as 75, pay premium currency.
    if (startsWith("R5")) {
        playerData->AddDices(amount, kSource);
    } else if (startsWith("R6")) {
        playerData->AddRubies(amount, kSource);
    } else if (startsWith("R71")) {
        playerData->keyA += amount;
    } else if (startsWith("R72")) {
        playerData->keyB += amount;
    } else if (startsWith("R73")) {
        playerData->keyC += amount;
    } else if (startsWith("R74")) {
        playerData->keyD += amount;
    } else {
        playerData->AddPremiumCurrency(amount, kSource);
    }
    platform::Log::Info("Redeemed " + key + ": " + std::to_string(amount));
}

void RedeemCodeUI::ShowMessage(const std::string& text) {
    if (messageText) messageText->text = text;
    ClearMessageAfterDelay(kMessageSeconds);
}

void RedeemCodeUI::ClearMessageAfterDelay(float seconds) {
    // Without this, the timer of an earlier message would clear the new one too soon.
    if (messageTimer_) StopCoroutine(*messageTimer_);
    messageTimer_.reset();
    if (!isActiveAndEnabled()) return;
    // The lambda captures nothing: a coroutine copies its parameters into its frame, while
    // captures would die with the temporary lambda.
    messageTimer_ = StartCoroutine([](RedeemCodeUI* self, float wait) -> platform::Routine {
        co_await platform::WaitForSeconds(wait);
        if (self->messageText) self->messageText->text.clear();
        self->messageTimer_.reset();
    }(this, seconds));
}

std::string RedeemCodeUI::Message(std::string_view key) const {
    return localization ? localization->Get(kTable, key) : std::string(key);
}

void RedeemCodeUI::SetPanelOffset(float up) {
    if (!canvasRectTransform || !restKnown_) return;
    // Measured from restY_, not from the current position, so repeated calls do not add up: a rest
    // of 300 and 200 up always give 100.
    canvasRectTransform->anchoredPosition.y = restY_ - up;  // the canvas' y grows downwards
}

}  // namespace rw
