#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

namespace platform {
class App;
class RemoteConfigService;
}  // namespace platform

class Card_SO;

// Remote tuning of one category's cards: the curve settings under "<Category>_lvlUseQuad" and its three
// siblings, and the start values of each card in the JSON text "<Category>CardConfig", keyed
// "<Category>Card_<Id>" with inner keys of that prefix plus a suffix. Applied a few frames after every
// activation of remote values; the cards' live values are recomputed then.
class CardCategoryConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    std::vector<Card_SO*> cards;
    bool lvlUseQuad = true;
    float lvlGrowthRate = 0.1f;
    float lvlCurveShape = 1.3f;
    float lvlMultiplier = 0.4f;
    platform::RemoteConfigService* remoteConfig = nullptr;  // taken from the configuration manager unless set
    platform::App* app = nullptr;                           // serves only the developer copy

    // One configured field: the inner-key suffix, its reader (from the JSON or from the card's default)
    // and its current value for the defaults and the developer copy.
    struct Field {
        std::string suffix;
        std::function<void(Card_SO&, const double*)> set;  // null: take the card's default field
        std::function<double(const Card_SO&)> get;
        std::function<double(const Card_SO&)> getDefault;
    };

    static Field NumberField(std::string suffix, double Card_SO::*value, double Card_SO::*fallback);
    // Read as a 64-bit number and narrowed to the field's 32 bits.
    static Field NarrowField(std::string suffix, float Card_SO::*value, float Card_SO::*fallback);

    std::string OuterKey(const Card_SO& card) const;
    // Reads the settings and the JSON text now; an empty or malformed text applies nothing.
    void ApplyConfigValues();
    void SetDefaultValues() override;
    // Developer tool: the current values in the shape of the remote JSON, indented.
    std::string CurrentConfigJson() const;
    void CopyConfigToClipboard() const;

    CardCategoryEnum category() const { return category_; }
    int32_t waitFrames() const { return waitFrames_; }

protected:
    CardCategoryConfigHandler(CardCategoryEnum category, int32_t waitFrames, std::vector<Field> fields);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    platform::Routine ApplyAfterFrames();
    std::string Prefix() const { return std::string(CategoryName(category_)); }

    CardCategoryEnum category_;
    int32_t waitFrames_;
    std::vector<Field> fields_;
};

}  // namespace rw
