#pragma once
#include <vector>

#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

namespace platform {
class App;
class RemoteConfigService;
}  // namespace platform

class Card_SO;

// The exponential growth factors of every card, per category: "<Category>GrowthRate" and
// "<Category>GrowthRateForOwning", applied at once on every activation of remote values. They matter only
// for cards whose power curve is switched off.
class CardGrowthRateConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    std::vector<Card_SO*> weaponCards;
    std::vector<Card_SO*> armorCards;
    std::vector<Card_SO*> skillCards;
    std::vector<Card_SO*> companionCards;
    platform::RemoteConfigService* remoteConfig = nullptr;
    platform::App* app = nullptr;

    void ApplyConfigValues();
    // Each category's default is the built-in factor of its first card.
    void SetDefaultValues() override;
    void CopyGrowthRateConfigToClipboard() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace rw
