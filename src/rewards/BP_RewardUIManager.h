#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vector2.h"

namespace rw {

namespace platform {
class CanvasGroup;
class Localization;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

class BP_PassUI;
class BP_RewardManager;
struct BP_RewardEntry;
class PlayerData;

// The chapter pass screen: one pass at a time as a long list of world rows. The rows are a fixed pool (the
// container's children) set up ten per frame behind a fade; while scrolling only the rows in view, and a
// few either side, keep their contents shown.
class BP_RewardUIManager : public platform::Component {
public:
    static constexpr int32_t kRowsPerFrame = 10;

    BP_RewardManager* rewardManager = nullptr;
    PlayerData* playerData = nullptr;
    platform::RectTransform* passContainer = nullptr;  // the rows' parent, the scroll content
    platform::CanvasGroup* containerFade = nullptr;    // on passContainer
    platform::GameObject* mainMenuParent = nullptr;    // the screen itself
    std::vector<platform::Color> passColors;
    std::vector<std::string> passImages;  // icon names, one per pass
    platform::Text* infoHeader = nullptr;
    platform::Text* infoText = nullptr;
    platform::Image* infoIcon = nullptr;
    platform::Image* infoGlow = nullptr;
    platform::GameObject* infoPopup = nullptr;
    platform::GameObject* menuButton = nullptr;
    platform::GameObject* rewardIndication = nullptr;
    std::vector<BP_PassUI*> passPool;
    // Fills passPool when the screen opens without one; with it the pool exists only while the screen is
    // open (ReleasePool), since every object in the scene costs the game a little on every frame.
    std::function<void()> buildPool;
    int32_t currentPassIndex = 0;  // the next free pool row
    platform::ScrollRect* scrollRect = nullptr;
    int32_t currentBattlePass = 1;
    int32_t lastUpdatedBattlePass = 0;
    bool isInitialized = false;
    float lastScrollPos = 0;
    float scrollThreshold = 0.1f;
    int32_t buffer = 4;
    float fadeSeconds = 0.3f;
    float rowStep = 0;  // a row's height with the spacing after it; 0 takes the first row's height
    platform::Localization* localization = nullptr;  // the info pop-up's header; optional

    void SwitchToBattlePass(int32_t pass);
    void DisplayPasses();
    void RefreshPasses();
    void ShowInfoPopup();
    void CloseInfoPopup();
    // Closes the screen and lets its pool go when buildPool can make it again.
    void CloseScreen();
    void IndicationCheck();
    void OnScroll(platform::Vector2 position);
    void UpdateVisibleItems();
    void ScrollToCurrentChapter();
    // Rows whose contents are shown (the pool's first rows carry the pass).
    bool IsRowShown(size_t poolIndex) const;
    bool IsSettingUp() const { return IsRunning(setupRoutine_); }

protected:
    void Start() override;

private:
    platform::Routine StartUp();
    platform::Routine SetUpRows(bool refresh);
    platform::Routine ActivateScreenNextFrame();
    void FinishSetUp();

    std::vector<BP_RewardEntry> queuedRewardEntries_;
    std::vector<std::string> rewardTypes_;
    RoutineId setupRoutine_ = 0;
    bool listening_ = false;
};

}  // namespace rw
