#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace rw::platform {
class Button;
class ScrollRect;
class Text;
}  // namespace rw::platform

namespace rw {

class LevelManager;
class PlayerData;
class PlayerTurret;
class Spawner;

// The stage menu: pick any chapter already reached, of any world, and play it again.
class ChapterStageSwitcher : public platform::Component {
public:
    platform::Text* chapterText = nullptr;  // the world shown
    platform::Button* nextChapterButton = nullptr;
    platform::Button* prevChapterButton = nullptr;
    // One per chapter of a world. A button's first child is its normal look, its second the
    // current-stage look.
    std::vector<platform::Text*> stageTexts;
    std::vector<platform::Button*> stageButtons;
    // Parallel to stageButtons, may be empty: shown in place of a stage not reached yet.
    std::vector<platform::GameObject*> stageLocks;
    platform::GameObject* MenuParent = nullptr;
    platform::GameObject* MenuParent2 = nullptr;
    platform::ScrollRect* stageScrollRect = nullptr;
    PlayerTurret* revive = nullptr;
    int32_t currentChapter = 1;  // the world the menu shows; not saved

    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;
    LevelManager* levelManager = nullptr;

    // Plays chapter `stage` of the world shown.
    void SwitchStage(int32_t stage);
    void SwitchToCurrentChapterUI();
    // Opens the menu on the world being played.
    void ShowCurrentChapterList();
    void ChangeChapter(int32_t delta);
    void CloseMenu();
    void UpdateUI();

protected:
    void Start() override;

private:
    bool IsReachable(int32_t stage) const;
    void ScrollToCurrentChapter() const;
};

}  // namespace rw
