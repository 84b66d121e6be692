#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/UpgradeData.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rw::platform

namespace rw {

class Generator;
class PlayerData;
class SetGeneratorsStart;
struct GeneratorData;

// The generator panel: the selected generator's numbers, its level-up (hold to repeat), auto-collect for gems
// and sheep, and stepping to the next or previous bought generator.
class GeneratorUpgradeManager : public platform::Component {
public:
    GeneratorData* generatorData = nullptr;
    Generator* GeneratorObject = nullptr;
    PlayerData* playerData = nullptr;  // required
    SetGeneratorsStart* allGeneratorData = nullptr;
    platform::GameObject* panel = nullptr;  // shown while a generator is selected
    platform::Text* productionLevel = nullptr;
    platform::Text* productionStrenght = nullptr;
    platform::Text* productionUpgradeCost = nullptr;
    platform::Text* productionUpgradeNext = nullptr;
    platform::Text* productionPerSecond = nullptr;
    platform::Text* timeToCollect = nullptr;
    platform::Text* generatorName = nullptr;
    platform::Text* autoCollectCost = nullptr;
    platform::Text* sheepCount = nullptr;
    platform::Text* sheepMax = nullptr;
    platform::Text* sheepCost = nullptr;
    platform::Button* productionUpgradeButton = nullptr;
    platform::Button* productionAutoCollectButton = nullptr;
    platform::Button* sheepButton = nullptr;
    platform::Button* nextGenerator = nullptr;
    platform::Button* previousGenerator = nullptr;
    platform::Image* productionFill = nullptr;              // the milestone bar
    platform::GameObject* autoCollectOn = nullptr;          // shown once auto-collect is bought
    UpgradeData costDiscountUpgrade;                        // its level and multiplier discount the level price
    std::function<std::string(const std::string&)> nameOf;  // the shown name of a generator's name key
    float timeToCheckForHoldButton = 1;
    bool inButtonCheckLoop = false;
    bool generatorLevelUp = false;
    bool buttonHold = false;

    void SwitchGenerator();
    void UpdateProductionStats();
    void UpdateProductionText();
    void ProductionLevelUpClick();
    void ProductionLevelUp();
    void ProductionAutoCollectClick();
    void SheepPurchaseClick();
    void NextGeneratorClick();
    void PreviousGeneratorClick();
    void ClosePanel();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine CheckButton();
    void SelectAt(int32_t number);
};

}  // namespace rw
