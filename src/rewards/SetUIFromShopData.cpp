/*
 * Shows a shop offer on its tile and pays its gems when the button is pressed. Only the two gift
 * cost types get past the checks in OnButtonClicked; the others return before anything is paid. A
 * payment then adds the gems, starts the cooldown if the offer has a ShopProduct, shows a badge
 * and asks for a save.
 */
#include "rewards/SetUIFromShopData.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplay.h"
#include "rewards/ShopProduct.h"
#include "save/SaveAndLoad.h"
#include "stats/StringManager.h"

namespace rw {

void SetUIFromShopData::Start() {
    using Cost = ShopData::CostType;
    if ((productData.costType == Cost::FreeWithCountdown || productData.costType == Cost::Ad) && value) {
        value->text = StringManager::FormatCashDouble(productData.value);
    }
    if (image) image->sprite = productData.image;
}

void SetUIFromShopData::OnButtonClicked() {
    using Cost = ShopData::CostType;
    const char* source = nullptr;
    if (productData.costType == Cost::FreeWithCountdown) {
        if (shopProductScript && shopProductScript->IsCoolingDown()) {
            // The button is hidden while the cooldown runs; a press that slips through takes nothing.
            platform::Log::Warning("The free gift is not ready yet");
            return;
        }
        source = "free_store_gem";
    } else if (productData.costType == Cost::Ad) {
        source = "free_store_ad_gem";
    } else {
        return;
    }
    playerData->AddPremiumCurrency(productData.value, source);
    // The cooldown starts after the gems are added but before the save below, so that one save can
    // hold both changes.
    if (productData.costType == Cost::FreeWithCountdown && shopProductScript) shopProductScript->ActivateCountdown();
    if (RewardDisplay::Instance) RewardDisplay::Instance->DisplaySingleReward("PremiumCurrency", productData.value, 0);
    if (SaveAndLoad::Instance) SaveAndLoad::Instance->SaveGameWithCheck();
}

}  // namespace rw
