#pragma once
#include <string>
#include <vector>

#include "platform/CallbackList.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class Image;
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

class CostUIMultiplier;
class LevelUpFX;
class PlayerData;
class QuickeningButtonPress;
class UpgradesData;

// A string-table entry with its arguments.
struct LocalizedString {
    std::string table;
    std::string key;
    std::vector<std::string> arguments;
};

// One row of the upgrade panel: shows an upgrade's icon, description, level, value and the price of
// the next purchase, and buys levels when its button is pressed or held.
class UpgradeItem : public platform::Component {
public:
    platform::Image* image = nullptr;
    platform::Text* description = nullptr;  // optional
    platform::Text* cost = nullptr;         // the price, or "Max"
    platform::Text* currentLevel = nullptr;
    platform::Text* maxLevel = nullptr;
    platform::Text* value = nullptr;
    double costValue = 0;  // price of the next purchase, kept between updates
    UpgradesData* upgradeDataC = nullptr;
    PlayerData* playerData = nullptr;
    platform::Button* upgradeButton = nullptr;
    CostUIMultiplier* costUIMultiplier = nullptr;  // none: one level per press
    LevelUpFX* levelUpFX = nullptr;
    QuickeningButtonPress* quickeningButtonPress = nullptr;
    platform::GameObject* currencyIcon = nullptr;  // shown while a price is shown
    LocalizedString descriptionLocalizedString;    // no key: the definition's own description
    platform::Localization* localization = nullptr;

    void SetData();
    void UpdateStats();
    void purchaseUpgrade();
    void UpdateLocalizedText(const std::string& text);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The levels one press buys now.
    int32_t BatchSize() const;
    bool CanBuy() const;
    bool PriceCovered() const;
    void Pay();
    void ApplyPurchaseEffects();
    std::string DescriptionArgument() const;
    std::string LocalizedDescription() const;

    platform::CallbackList<>::Token localeToken_ = 0;
};

}  // namespace rw
