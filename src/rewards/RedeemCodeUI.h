#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace rw::platform {
class InputField;
class Localization;
class RectTransform;
class Text;
}  // namespace rw::platform

namespace rw {

class PlayerData;

// The gift-code field of the settings screen. A code is good when the remote configuration holds a positive
// whole number under "R" + the code; that number is granted in the currency its leading digits choose, once
// per save. Enter (or the redeem button) redeems what the field holds.
class RedeemCodeUI : public platform::Component {
public:
    static constexpr std::string_view kTable = "Popups";
    static constexpr std::string_view kSource = "redeem_code";
    static constexpr float kMessageSeconds = 3;
    static constexpr int32_t kMaxDigits = 10;  // room to type a number past the 32-bit range, which is refused

    platform::InputField* codeInputField = nullptr;
    platform::Text* messageText = nullptr;
    bool debugKeyboard = false;                              // act as if the on-screen keyboard were open
    std::vector<std::string> redeemedCodes;                  // "R" + each redeemed code; saved under "RedeemCodes"
    platform::RectTransform* canvasRectTransform = nullptr;  // moved up while the keyboard is open
    float moveDistance = 200;
    PlayerData* playerData = nullptr;
    platform::Localization* localization = nullptr;

    void RedeemCode();
    void OnEndEdit(const std::string& text);
    void ShowMessage(const std::string& text);
    void ClearMessageAfterDelay(float seconds);

    // "R" + the code when the text is a code a player can type: digits only, within the 32-bit range; an empty
    // text gives the bare "R", which no remote value answers. None for anything else.
    static std::optional<std::string> KeyFor(std::string_view text);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Grant(const std::string& key, int32_t amount);
    std::string Message(std::string_view key) const;
    void SetPanelOffset(float up);

    std::optional<RoutineId> messageTimer_;
    float restY_ = 0;
    bool restKnown_ = false;
};

}  // namespace rw
