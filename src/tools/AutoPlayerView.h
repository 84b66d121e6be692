#pragma once

namespace rw::platform {
class Localization;
class Scene;
}  // namespace rw::platform

namespace rw {

class AchievementManagerB;
class AutoPlayerManager;
class BackButtonManager;
class DungeonManager;
class KeyRefill;
class PlayerData;
class QuestsManager;
class ShopProduct;
class UpgradesData;

struct AutoPlayerLinks {
    platform::Localization* localization = nullptr;
    const PlayerData* playerData = nullptr;
    const UpgradesData* idleTimeUpgrade = nullptr;
    KeyRefill* keyRefill = nullptr;
    DungeonManager* dungeonManager = nullptr;
    const AchievementManagerB* achievements = nullptr;
    const QuestsManager* quests = nullptr;
    ShopProduct* freeGift = nullptr;  // its "free" badge is the shop's indicator
    BackButtonManager* backButton = nullptr;
};

// The automatic player with its seven tests, and its developer panel over the top of the screen, opened by
// five quick taps on the unmarked "DevCorner" in the top-left corner. Build it before the save component,
// which keeps its counters; BindAutoPlayerControls wires the tests to the game's controls once every screen
// is built.
AutoPlayerManager* BuildAutoPlayer(platform::Scene& scene, const AutoPlayerLinks& links);
void BindAutoPlayerControls(const platform::Scene& scene, AutoPlayerManager& manager, const AutoPlayerLinks& links);

}  // namespace rw
