#pragma once
#include <functional>
#include <optional>

#include "abilities/AbilitySO.h"
#include "abilities/RankValuesSO.h"
#include "dungeons/Dungeon.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class GameObject;
class Localization;
class Scene;
}  // namespace platform

class AbilitiesConfigHandler;
class AbilitiesTutorial;
class AbilityManager;
class BackButtonManager;
class DungeonManager;
class ObjectPooler;
class PlayerData;
class RankChallengeManagar;
class RankValuesConfigHandler;
class TabButtonS;

// What the abilities and rank screens need from the battle scene.
struct AbilityScreenLinks {
    AbilityData abilities;                       // assets/data/abilities.json, checked
    RankValuesSO ranks;                          // assets/data/ranks.json, checked
    std::optional<DungeonDefinition> challenge;  // the rank challenge run
    std::function<ObjectPooler*(const DungeonDefinition&)> makePool;
    platform::GameObject* page = nullptr;     // the tab's content area
    platform::GameObject* screen = nullptr;   // the battle canvas' safe area, for the in-challenge header
    TabButtonS* tab = nullptr;                // unlocked here
    BackButtonManager* backButton = nullptr;  // closes the pop-ups
    platform::Localization* localization = nullptr;
    PlayerData* playerData = nullptr;
    DungeonManager* dungeonManager = nullptr;
};

// The scene's copy of the ability pool and the rank table, which the remote values replace in place.
class AbilityAssets : public platform::Component {
public:
    AbilityData abilities;
    RankValuesSO ranks;
};

struct AbilityScreens {
    AbilityAssets* assets = nullptr;
    AbilityManager* abilityManager = nullptr;
    RankChallengeManagar* rankChallenge = nullptr;
    Dungeon* challengeDungeon = nullptr;
    AbilitiesConfigHandler* abilitiesConfig = nullptr;
    RankValuesConfigHandler* rankConfig = nullptr;
    AbilitiesTutorial* tutorial = nullptr;
};

// Builds the ability manager with three setups of slots, the rank challenge with its dungeon, their remote
// handlers, and the page with its Abilities and Rank views, the info pop-up, the introduction and the
// cleared and failed pop-ups.
AbilityScreens BuildAbilityScreens(platform::Scene& scene, const AbilityScreenLinks& links);

}  // namespace rw
