#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class GeneratorUpgradeManager;
class PlayerData;
struct GeneratorData;

// One generator in the arena: once bought it fills its bar over the production time, then holds one cycle's
// coins until its bubble is tapped (or pays at once with auto-collect).
class Generator : public platform::Component {
public:
    // The shortest cycle, whatever the level: a bar never fills in no time or backwards.
    static constexpr float kMinimumProductionTime = 0.1f;

    PlayerData* playerData = nullptr;        // required
    GeneratorData* generatorData = nullptr;  // required
    GeneratorUpgradeManager* generatorManager = nullptr;
    platform::Image* progressImage = nullptr;  // filled
    platform::Text* storageText = nullptr;
    platform::Text* strenghtText = nullptr;
    platform::Button* purchaseButton = nullptr;
    platform::Text* purchaseCost = nullptr;
    platform::GameObject* collectingUI = nullptr;
    platform::GameObject* purchasedVisuals = nullptr;
    platform::GameObject* notYetPurchasedVisuals = nullptr;
    platform::GameObject* purchaseButtonParent = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;  // of the purchase button
    platform::GameObject* selectedVisual = nullptr;
    platform::GameObject* collectCoinUI = nullptr;  // the collect bubble
    platform::GameObject* sheepVisuals = nullptr;   // one child shown per production unit

    void UpdateAllStats();
    void UpdateTimeStats();
    void ProgressDone();
    void CollectStorage();
    void PurchaseGenerator();
    void SelectGenerator();
    void SelectVisuals();
    void AutoToggle();
    // A tap on the generator: selects a bought one, buys an affordable one.
    void OnTap();
    // The production time at the current level, never below kMinimumProductionTime.
    float ProductionTime() const;
    void ShowSheep();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowBought(bool bought);
};

}  // namespace rw
