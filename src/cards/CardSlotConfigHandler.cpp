/*
 * Carries slot unlock points between the slot objects and remote configuration. Start gives the
 * service each slot's default values; whenever OnConfigReady fires, a coroutine waits and then
 * overwrites the live unlock points. Both directions name values through Key, so a SlotId is part
 * of the remote contract and renaming it cuts the slot off from its remote values. The
 * subscription lasts from OnEnable to OnDisable.
 */
#include "cards/CardSlotConfigHandler.h"

#include "cards/CardSlot_SO.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {
constexpr const char* kSkillPrefix = "SkillSlot";
constexpr const char* kCompanionPrefix = "CompanionSlot";
}  // namespace

// Joins the parts with underscores: prefix "SkillSlot", SlotId "A" and field "UnlocksAtWorld" give
// "SkillSlot_A_UnlocksAtWorld".
std::string CardSlotConfigHandler::Key(const char* prefix, const CardSlot_SO& slot, const char* field) {
    return std::string(prefix) + "_" + slot.SlotId + "_" + field;
}

void CardSlotConfigHandler::Awake() {
    // A service assigned beforehand wins; the manager's one only fills an empty pointer.
    if (!remoteConfig && ConfigManager::Instance) remoteConfig = ConfigManager::Instance->remoteConfig;
}

void CardSlotConfigHandler::OnEnable() {
    if (!ConfigManager::Instance) return;
    ConfigManager::Instance->OnConfigReady.Add(this, [this] { StartCoroutine(ApplyAfterFrames()); });
}

void CardSlotConfigHandler::Start() { SetDefaultValues(); }

void CardSlotConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

platform::Routine CardSlotConfigHandler::ApplyAfterFrames() {
    // CardSlotUnlocker waits three frames after the same event, so this wait must stay shorter or
    // it would test the slots against the old unlock points.
    co_await platform::WaitFrames(2);
    ApplyConfigValues();
}

void CardSlotConfigHandler::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    for (const auto& [prefix, slots] :
         {std::pair{kSkillPrefix, &skillSlots}, std::pair{kCompanionPrefix, &companionSlots}}) {
        for (CardSlot_SO* slot : *slots) {
            // The fallback is the slot's default, not its current value, so an earlier remote
            // value does not linger once its key is gone.
            slot->UnlocksAtWorld = config->GetInt(Key(prefix, *slot, "UnlocksAtWorld"), slot->default_UnlocksAtWorld);
            slot->UnlocksAtChapter =
                config->GetInt(Key(prefix, *slot, "UnlocksAtChapter"), slot->default_UnlocksAtChapter);
        }
    }
}

void CardSlotConfigHandler::SetDefaultValues() {
    if (!remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    for (const auto& [prefix, slots] :
         {std::pair{kSkillPrefix, &skillSlots}, std::pair{kCompanionPrefix, &companionSlots}}) {
        for (const CardSlot_SO* slot : *slots) {
            defaults.emplace(Key(prefix, *slot, "UnlocksAtWorld"), int64_t{slot->default_UnlocksAtWorld});
            defaults.emplace(Key(prefix, *slot, "UnlocksAtChapter"), int64_t{slot->default_UnlocksAtChapter});
        }
    }
    remoteConfig->SetDefaults(defaults);
}

void CardSlotConfigHandler::CopyCardSlotUnlockConfigToClipboard() const {
    std::string text;
    for (const auto& [prefix, slots] :
         {std::pair{kSkillPrefix, &skillSlots}, std::pair{kCompanionPrefix, &companionSlots}}) {
        for (const CardSlot_SO* slot : *slots) {
            // Repeats the pattern of Key by hand; change both together or the copied names stop
            // matching the remote ones.
            const std::string name = std::string(prefix) + "_" + slot->SlotId;
            // These are the live values, so the text shows remote changes already applied.
            text += name + "_UnlocksAtWorld: " + std::to_string(slot->UnlocksAtWorld) + "\n";
            text += name + "_UnlocksAtChapter: " + std::to_string(slot->UnlocksAtChapter) + "\n";
        }
    }
    if (app) app->SetClipboard(text);
    platform::Log::Info("CardSlotUnlockConfig copied to clipboard.");
}

}  // namespace rw
