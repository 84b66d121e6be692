#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/GoldRateSource.h"
#include "platform/Color.h"
#include "platform/Routine.h"
#include "platform/Singleton.h"
#include "stats/AbilityTotalsSource.h"

namespace rw {

namespace platform {
class Button;
class Image;
class Random;
class Text;
}  // namespace platform

class AbilitySlot;
class PlayerData;
struct AbilitySO;
struct StarRankValuesSO;

// The three setups of ability slots rolled with dice. Only the active setup's slots count: their sums per
// ability type feed the tower's stats, skill and companion attack and the coins earned.
class AbilityManager : public platform::Singleton<AbilityManager>, public AbilityTotalsSource, public GoldRateSource {
public:
    static constexpr int32_t kSetupCount = 3;
    static constexpr float kSlotRevealDelay = 0.05f;

    StarRankValuesSO* starRankValues = nullptr;
    std::vector<AbilitySlot*> setup1Slots, setup2Slots, setup3Slots;  // same length and order
    platform::GameObject* setup1SlotsParent = nullptr;
    platform::GameObject* setup2SlotsParent = nullptr;
    platform::GameObject* setup3SlotsParent = nullptr;
    std::vector<AbilitySlot*>* activeSlots = nullptr;
    std::vector<const AbilitySO*> availableAbilities;  // the roll pool
    std::vector<platform::Color> starRankColors;
    int32_t currentSetup = 1;
    platform::Text* rollButtonText = nullptr;
    platform::Button* rollButton = nullptr;
    int32_t costPerRoll = 1;
    bool isStart = false;
    // The info pop-up; the names are localized texts of their own.
    std::vector<platform::Text*> maxMinValues, names, starRankPercentage;
    std::vector<platform::Image*> starRankColorBGs;
    int32_t maxRollsForMultiplier = 30;
    int32_t rollCount = 0;
    float starRankMultiplier = 0;

    PlayerData* playerData = nullptr;
    platform::Random* random = nullptr;  // none: the game's shared source

    float GetTotalValueOfType(AbilityType type) const override;
    float GoldRateTotal() const override { return GetTotalValueOfType(AbilityType::GoldRate); }

    void RollButtonPress();
    bool CanRoll() const;
    int32_t GetUnfrozenSlotCount() const;
    void RandomizeAbilities();
    int32_t GetRandomStarRank();
    platform::Color GetStarRankColor(int32_t starRank) const;
    bool IsRolling() const;

    void SwitchSetup(int32_t setupNumber);
    void SwitchSetupButtonPress(int32_t setupNumber);
    void UpdateLockedStatus();
    void UpdateAllSlots();
    void UpdateStarRankMultiplier();

    std::vector<AbilitySlot*>& SetupSlots(int32_t setupNumber);  // 1 .. 3
    const AbilitySO* FindAbility(int32_t id) const;
    void FillInfoPopup();

protected:
    void SingletonAwake() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine StartAfterFrames();
    platform::Routine RollSlots();
    platform::Random& Rng() const;
    static void RecomputeStats();

    RoutineId rollRoutine_ = 0;
};

}  // namespace rw
