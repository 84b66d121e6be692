#pragma once
#include <vector>

#include "services/InternetConnectionManager.h"

namespace rw::platform {
class App;
class GameObject;
class Localization;
class Prefs;
class RemoteConfigService;
class Scene;
}  // namespace rw::platform

namespace rw {

class AppDatabase_SO;
class EnemyHealthAndDamageManager;
class PlayerData;
class Spawner;
class UpgradesData;
struct AnimateFXSettings;

// What the progress around a battle needs from the battle scene it joins.
struct BattleProgressLinks {
    platform::RemoteConfigService* remoteConfig = nullptr;    // none: the battle keeps its authored values
    InternetConnectionManager::ReachabilityCheck connection;  // unset: always online
    platform::Prefs* prefs = nullptr;                         // the build version of the last activation
    platform::App* app = nullptr;
    platform::Localization* localization = nullptr;
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;
    EnemyHealthAndDamageManager* scaling = nullptr;
    std::vector<UpgradesData*> upgrades;
    const AnimateFXSettings* badgePop = nullptr;  // the "RewardBadge" preset
    AppDatabase_SO* cards = nullptr;              // the card catalogue; none: no card handlers
};

// Adds to a built battle what ties its rounds together: the remote configuration with its connection
// watch and the upgrade, enemy-scaling and enemy-count handlers (they apply as the battle starts and at
// every activation of remote values), the reward badges and the rating prompt. Call it as the last step
// of the build, before the battle's first frame.
void BuildProgressLoop(platform::Scene& scene, const BattleProgressLinks& links);

}  // namespace rw
