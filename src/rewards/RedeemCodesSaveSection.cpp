/*
 * Saves and restores the redeemed codes; loading replaces the whole list in RedeemCodeUI, which
 * must outlive this section.
 */
#include "rewards/RedeemCodesSaveSection.h"

#include "rewards/RedeemCodeUI.h"

namespace rw {

void RedeemCodesSaveSection::Save(platform::SaveKeySet& keys) { keys.SetStringList(kKey, redeem_.redeemedCodes); }

void RedeemCodesSaveSection::Load(const platform::SaveKeySet& keys) {
    redeem_.redeemedCodes = keys.GetStringList(kKey);
}

}  // namespace rw
