#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

namespace platform {
class App;
class RemoteConfigService;
}  // namespace platform

class CardSlot_SO;

// Remote unlock points of the skill and companion slots: "SkillSlot_<SlotId>_UnlocksAtWorld" and
// "..._UnlocksAtChapter" (and "CompanionSlot_…"), read two frames after every activation of remote values.
class CardSlotConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    std::vector<CardSlot_SO*> skillSlots;
    std::vector<CardSlot_SO*> companionSlots;
    platform::RemoteConfigService* remoteConfig = nullptr;
    platform::App* app = nullptr;

    static std::string Key(const char* prefix, const CardSlot_SO& slot, const char* field);
    void ApplyConfigValues();
    void SetDefaultValues() override;
    void CopyCardSlotUnlockConfigToClipboard() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    platform::Routine ApplyAfterFrames();
};

}  // namespace rw
