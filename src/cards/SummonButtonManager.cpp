/*
 * Pushes remote amounts and prices straight into the on-screen summon buttons, once at start and
 * again whenever the configuration reports ready. Each button is handled on its own: a missing or
 * invalid configuration is logged and skipped, and the remaining buttons are still updated.
 */
#include "cards/SummonButtonManager.h"

#include <string>

#include "cards/SummonButtons.h"
#include "platform/Log.h"
#include "services/ConfigManager.h"

namespace rw {

void SummonButtonManager::Start() {
    ApplyRemoteValues();
    // Fresh remote values replace the prices on the buttons each time they become active.
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ApplyRemoteValues(); });
}

void SummonButtonManager::ApplyRemoteValues() {
    if (!ConfigManager::Instance) {
        // A battle built without remote configuration keeps the authored prices by design.
        platform::Log::Info("ConfigManager instance is null. Cannot fetch remote config values.");
        return;
    }
    for (SummonButtons* button : summonButtons) {
        const std::string key = "summonButton_" + button->buttonID;
        const auto config = ConfigManager::Instance->GetSummonButtonConfig(key);
        if (!config) {
            platform::Log::Info("SummonButtonManager: No config found for key: " + key);
            continue;
        }
        // An amount of 0 is refused, while a price of 0 is accepted as a free summon.
        if (config->summonAmount <= 0 || config->summonCost < 0) {
            platform::Log::Warning("SummonButtonManager: ignoring " + key + " with amount " +
                                   std::to_string(config->summonAmount) + " and cost " +
                                   std::to_string(config->summonCost) + "; the button keeps its values");
            continue;
        }
        button->summonAmount = config->summonAmount;
        button->summonCost = config->summonCost;
        // Redraws the texts and the resource check. For a button with a catalogue record, Refresh
        // copies the record's values over the two just written.
        button->Refresh();
    }
}

}  // namespace rw
