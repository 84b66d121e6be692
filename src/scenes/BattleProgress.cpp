#include "scenes/BattleProgress.h"

#include <cstdint>

#include "cards/CardConfigWiring.h"
#include "combat/EnemyHealthAndDamageConfigHandler.h"
#include "combat/SpawnerConfigHandler.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "rewards/RatePopupView.h"
#include "rewards/RewardDisplayView.h"
#include "services/ConfigManager.h"
#include "services/MainThreadDispatcher.h"
#include "stats/UpgradeConfigHandler.h"

namespace rw {
namespace {
using platform::GameObject;
using platform::Scene;

// Above the battle screen and its banners, under the death panel and the stage menu.
constexpr int32_t kRewardBadgeCanvasOrder = 92;
constexpr int32_t kRatePopupCanvasOrder = 96;

void BuildRemoteConfig(Scene& scene, const BattleProgressLinks& links) {
    GameObject* watch = scene.CreateGameObject("Remote Config");
    watch->AddComponent<MainThreadDispatcher>();
    auto* connection = watch->AddComponent<InternetConnectionManager>();
    connection->reachabilityCheck = links.connection;

    // Alone on its object: a second manager destroys the object it sits on. The handlers find it as they wake.
    auto* config = scene.CreateGameObject("Config Manager")->AddComponent<ConfigManager>();
    config->connectionManager = connection;
    config->remoteConfig = links.remoteConfig;
    config->prefs = links.prefs;

    GameObject* handlers = scene.CreateGameObject("Config Handlers");
    handlers->SetActive(false);
    auto* upgrades = handlers->AddComponent<UpgradeConfigHandler>();
    upgrades->upgrades = links.upgrades;
    upgrades->app = links.app;
    handlers->AddComponent<EnemyHealthAndDamageConfigHandler>()->enemyHealthAndDamageManager = links.scaling;
    auto* enemies = handlers->AddComponent<SpawnerConfigHandler>();
    enemies->spawner = links.spawner;
    if (links.cards) AddCardConfigHandlers(handlers, *links.cards, links.app);
    handlers->SetActive(true);
    // The spawner reads its key as it starts, before this handler's own start would give the key its default.
    enemies->SetDefaultValues();
}

void BuildRewards(Scene& scene, const BattleProgressLinks& links) {
    using platform::UIFactory;
    BuildRewardDisplay(scene, UIFactory::CreateCanvas(scene, "Reward Badges", kRewardBadgeCanvasOrder)->gameObject(),
                       links.badgePop);
    BuildRatePopup(scene, UIFactory::CreateCanvas(scene, "Rate Popup", kRatePopupCanvasOrder)->gameObject(),
                   *links.localization, *links.playerData, *links.app);
}
}  // namespace

void BuildProgressLoop(Scene& scene, const BattleProgressLinks& links) {
    if (links.remoteConfig) BuildRemoteConfig(scene, links);
    BuildRewards(scene, links);
}

}  // namespace rw
