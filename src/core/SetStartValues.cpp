/*
 * Copies a set of opening balances into the player record once, at the first enabling that finds a
 * record. LoadAsset has to run before that moment, since values loaded later stay in this
 * component.
 */
#include "core/SetStartValues.h"

#include "core/DataFile.h"

namespace rw {

void SetStartValues::OnEnable() {
    // Without a record the flag stays unset, so a later enabling can still write.
    if (written_ || !playerData) return;
    written_ = true;
    playerData->coins = coins;
    playerData->CpsMultiplier = weaponUpgradesMultiplier;
    playerData->achievementLevel = 0;
    playerData->premiumCurrency = premiumCurrency;
    playerData->rubies = rubies;
}

bool SetStartValues::LoadAsset(const std::filesystem::path& file) {
    std::optional<DataFile> document = DataFile::Load(file);
    if (!document) return false;
    std::optional<DataFile> data = document->Object("startValues");
    if (!data) return false;
    // Locals hold the values until all four have been read, so a bad key cannot leave a mixed set.
    double loadedCoins = coins, loadedGems = premiumCurrency, loadedRubies = rubies;
    float loadedMultiplier = weaponUpgradesMultiplier;
    data->ReadAtLeast("coins", loadedCoins, 0.0);
    data->ReadAtLeast("premiumCurrency", loadedGems, 0.0);
    data->ReadAtLeast("rubies", loadedRubies, 0.0);
    data->ReadAtLeast("weaponUpgradesMultiplier", loadedMultiplier, 0.0f);
    if (!data->ok()) return false;
    coins = loadedCoins;
    premiumCurrency = loadedGems;
    rubies = loadedRubies;
    weaponUpgradesMultiplier = loadedMultiplier;
    return true;
}

}  // namespace rw
