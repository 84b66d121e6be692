#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Singleton.h"

namespace rw {

namespace platform {
class GameObject;
class Localization;
class Text;
}  // namespace platform

class CardSlot_SO;
class Dungeon;
class DungeonManager;
class PlayerData;
class TabButtonS;

// A world and chapter; reached once the player's furthest world lies beyond it, or is its world with the
// chapter reached.
struct UnlockPoint {
    int32_t world = 1;
    int32_t chapter = 1;

    bool IsReachedBy(int32_t reachedWorld, int32_t reachedChapter) const {
        return reachedWorld > world || (reachedWorld == world && reachedChapter >= chapter);
    }
    // "W - C", as the locked pop-ups and covers show it.
    std::string Text() const { return std::to_string(world) + " - " + std::to_string(chapter); }
};

// Opens the features one after another as the player reaches their world and chapter: at start and after
// every chapter and world advance. Nothing here is saved; every start rebuilds the locks from the reached
// world. Features plug in by id: tabs and covers bound here follow the lock, and OnUnlocked tells a
// feature's own code (tutorial hooks, glow) on every check once its point is reached.
class ChapterUnlocks : public platform::Singleton<ChapterUnlocks> {
public:
    enum class featureType : int32_t { Dungeons = 0, Summon = 1, Skilltree = 2, Resurgence = 3 };
    enum class DungeonType : int32_t { Standard = 0, Gem = 1, Ruby = 2, Dice = 3 };
    // Every unlock point, in the order of the checks.
    enum class Feature : int32_t {
        Dungeons = 0,
        GemDungeon,
        RubyDungeon,
        DiceDungeon,
        Summon,
        Skills,
        Companions,
        Resurgence,
        Skilltree,
    };
    static constexpr size_t kFeatureCount = static_cast<size_t>(Feature::Skilltree) + 1;

    // The authored unlock points; the remote values replace them where a key exists.
    static constexpr std::array<UnlockPoint, kFeatureCount> kEditorPoints{{
        {1, 3},  // Dungeons
        {1, 8},  // GemDungeon
        {2, 3},  // RubyDungeon
        {3, 1},  // DiceDungeon
        {1, 2},  // Summon
        {1, 5},  // Skills
        {1, 3},  // Companions
        {4, 1},  // Resurgence
        {5, 1},  // Skilltree
    }};
    // The remote key prefix of a feature, such as "GemDungeonUnlock" for "GemDungeonUnlockWorld"; empty
    // where the point is the editor's only.
    static std::string_view RemotePrefix(Feature feature);
    static std::string_view Name(Feature feature);  // such as "GemDungeon", for object names and logs
    static Feature FeatureOf(featureType type);
    static Feature FeatureOf(DungeonType type);

    PlayerData* playerData = nullptr;                // required
    DungeonManager* dungeonManager = nullptr;        // its tab badge follows the dungeon locks; optional
    platform::Localization* localization = nullptr;  // for the requirement texts; optional
    std::array<UnlockPoint, kFeatureCount> points = kEditorPoints;

    // The requirement pop-up (`SlotLockedIndication`) and its text; both optional.
    platform::GameObject* SlotLockedIndication = nullptr;
    platform::Text* SlotRequirementText = nullptr;

    const UnlockPoint& Point(Feature feature) const { return points[static_cast<size_t>(feature)]; }
    bool IsReached(Feature feature) const;
    bool IsLocked(Feature feature) const { return !IsReached(feature); }
    // Throws std::invalid_argument "Unknown DungeonType" for a value outside the enumeration.
    bool IsDungeonLocked(DungeonType type) const;
    // The requirement as the screens show it, such as "Reach stage 2 - 5"; compact for the narrow tabs.
    std::string RequirementText(const UnlockPoint& point, bool compact = false) const;

    // Raised on every check once the feature's point is reached: isStart on the start check, justReached
    // when the reached world and chapter are exactly the point.
    platform::Event<bool, bool>& OnUnlocked(Feature feature) { return onUnlocked_[static_cast<size_t>(feature)]; }

    // The tab follows the lock; a press while locked shows the requirement pop-up.
    void BindTab(Feature feature, TabButtonS* tab);
    // The dungeon's `unlocked` follows the lock, its card is refreshed and the cover shown while locked.
    void BindDungeon(DungeonType type, Dungeon* dungeon, platform::GameObject* lockedBlock, platform::Text* unlockText);
    // Any cover or control shown while the feature is locked (such as the skill summon cover).
    void BindLockedBlock(Feature feature, platform::GameObject* lockedBlock, platform::Text* unlockText);

    // The full check: at start with isStart, after every chapter and world advance without.
    void NextChapter(bool isStart);
    void ShowLockedRequirementsFeature(featureType feature, const platform::GameObject* anchor);
    void ShowLocked(Feature feature, const platform::GameObject* anchor);
    void ShowLockedRequirementsCardSlot(const CardSlot_SO& slot, const platform::GameObject* anchor);

    // Reads the remote unlock points (editor values where a key is missing).
    void ApplyConfigValues();
    void SetDefaultValues() const;

protected:
    void Start() override;

private:
    struct LockedBlock {
        Feature feature;
        platform::GameObject* block;
        platform::Text* text;
    };
    struct BoundDungeon {
        Feature feature;
        Dungeon* dungeon;
    };

    void ShowRequirement(const UnlockPoint& point, const platform::GameObject* anchor);
    void RefreshTexts();

    std::array<platform::Event<bool, bool>, kFeatureCount> onUnlocked_;
    std::vector<std::pair<Feature, TabButtonS*>> tabs_;
    std::vector<BoundDungeon> dungeons_;
    std::vector<LockedBlock> blocks_;
};

}  // namespace rw
