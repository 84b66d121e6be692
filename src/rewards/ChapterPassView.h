#pragma once
#include <filesystem>

namespace rw {

namespace platform {
class GameObject;
class Localization;
class Scene;
}  // namespace platform

class BackButtonManager;
class BattlePassSwitcher;
class BP_RewardManager;
class BP_RewardUIManager;
class PlayerData;

struct ChapterPassLinks {
    PlayerData* playerData = nullptr;
    platform::Localization* localization = nullptr;
    BackButtonManager* backButton = nullptr;    // the screen and its pop-up close on the back key
    platform::GameObject* hudScreen = nullptr;  // the battle HUD's safe area, for the entry button
    std::filesystem::path tables;               // the authored reward tables (chapter_pass.json)
};

struct ChapterPass {
    BP_RewardManager* manager = nullptr;
    BP_RewardUIManager* screen = nullptr;
    BattlePassSwitcher* switcher = nullptr;
    platform::GameObject* screenRoot = nullptr;
};

// The chapter pass: its reward tables and claims, the HUD button with the unclaimed badge, and the
// screen with the pass tabs, the info pop-up and the pool of world rows.
ChapterPass BuildChapterPass(platform::Scene& scene, const ChapterPassLinks& links);

}  // namespace rw
