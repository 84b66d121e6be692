/*
 * Keeps a table of world and chapter points, one per feature, and turns the player's reached
 * position into locked or open features. Start loads the points from remote config over the
 * built-in ones, then NextChapter runs the check that updates the bound dungeons, covers and tabs
 * and raises the unlock events; later advances and config changes run it again. The Bind methods
 * only register targets and fill in their texts, so a target bound after a check keeps its lock
 * state until the next one. Bound objects are held as raw pointers and must outlive this
 * component's use of them.
 */
#include "goals/ChapterUnlocks.h"

#include <stdexcept>

#include "cards/CardSlot_SO.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/Dungeon.h"
#include "dungeons/DungeonCardUI.h"
#include "dungeons/DungeonManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "platform/ui/Text.h"
#include "services/ConfigManager.h"
#include "settings/TabButtonS.h"

namespace rw {
namespace {
constexpr std::string_view kTable = "Main";
}  // namespace

// An empty prefix marks a feature without remote keys, and both config methods skip such a
// feature. DiceDungeon and Skilltree are listed by name beside the others, so a compiler that
// warns about unhandled enumerators can point out a newly added feature.
std::string_view ChapterUnlocks::RemotePrefix(Feature feature) {
    switch (feature) {
        case Feature::Dungeons:
            return "DungeonUnlock";
        case Feature::GemDungeon:
            return "GemDungeonUnlock";
        case Feature::RubyDungeon:
            return "RubyDungeonUnlock";
        case Feature::Summon:
            return "SummonUnlock";
        case Feature::Skills:
            return "SkillsUnlock";
        case Feature::Companions:
            return "CompanionsUnlock";
        case Feature::Resurgence:
            return "ResurgenceUnlock";
        case Feature::DiceDungeon:
        case Feature::Skilltree:
            break;
    }
    return {};
}

// Covers the whole enumeration; "Unknown" is returned for a value cast from outside it.
std::string_view ChapterUnlocks::Name(Feature feature) {
    switch (feature) {
        case Feature::Dungeons:
            return "Dungeon";
        case Feature::GemDungeon:
            return "GemDungeon";
        case Feature::RubyDungeon:
            return "RubyDungeon";
        case Feature::DiceDungeon:
            return "DiceDungeon";
        case Feature::Summon:
            return "Summon";
        case Feature::Skills:
            return "Skills";
        case Feature::Companions:
            return "Companions";
        case Feature::Resurgence:
            return "Resurgence";
        case Feature::Skilltree:
            return "Skilltree";
    }
    return "Unknown";
}

// Maps by name, because the numbers differ: featureType::Resurgence is 3, and a plain cast would
// turn it into Feature::DiceDungeon. A value outside the enumeration throws, since no feature
// could stand in for it.
ChapterUnlocks::Feature ChapterUnlocks::FeatureOf(featureType type) {
    switch (type) {
        case featureType::Dungeons:
            return Feature::Dungeons;
        case featureType::Summon:
            return Feature::Summon;
        case featureType::Skilltree:
            return Feature::Skilltree;
        case featureType::Resurgence:
            return Feature::Resurgence;
    }
    throw std::invalid_argument("Unknown featureType");
}

// Standard dungeons share the point of the Dungeons feature as a whole, while the other three
// types have points of their own.
ChapterUnlocks::Feature ChapterUnlocks::FeatureOf(DungeonType type) {
    switch (type) {
        case DungeonType::Standard:
            return Feature::Dungeons;
        case DungeonType::Gem:
            return Feature::GemDungeon;
        case DungeonType::Ruby:
            return Feature::RubyDungeon;
        case DungeonType::Dice:
            return Feature::DiceDungeon;
    }
    throw std::invalid_argument("Unknown DungeonType");
}

// Without playerData nothing counts as reached, so the features read as locked. For the point 2 -
// 3, a reached position of 2 - 3 or 3 - 1 opens it and 2 - 2 does not.
bool ChapterUnlocks::IsReached(Feature feature) const {
    return playerData && Point(feature).IsReachedBy(playerData->ReachedWorld, playerData->ReachedChapter);
}

bool ChapterUnlocks::IsDungeonLocked(DungeonType type) const { return IsLocked(FeatureOf(type)); }

// Without localization this is the bare point, such as "2 - 5"; otherwise the point is passed as
// the argument of the localized sentence.
std::string ChapterUnlocks::RequirementText(const UnlockPoint& point, bool compact) const {
    if (!localization) return point.Text();
    return localization->Get(kTable, compact ? "tab_unlock_requirement" : "unlock_requirement", {point.Text()});
}

// Registers the built-in points under the remote keys, for example GemDungeonUnlockWorld = 1 and
// GemDungeonUnlockChapter = 8. It reads kEditorPoints and not `points`, so values applied earlier
// do not turn into defaults.
void ChapterUnlocks::SetDefaultValues() const {
    if (!ConfigManager::Instance || !ConfigManager::Instance->remoteConfig) return;
    platform::RemoteConfigService::Defaults defaults;
    for (size_t i = 0; i < kFeatureCount; ++i) {
        const std::string_view prefix = RemotePrefix(static_cast<Feature>(i));
        if (prefix.empty()) continue;
        defaults.emplace(std::string(prefix) + "World", int64_t{kEditorPoints[i].world});
        defaults.emplace(std::string(prefix) + "Chapter", int64_t{kEditorPoints[i].chapter});
    }
    ConfigManager::Instance->remoteConfig->SetDefaults(defaults);
}

// Replaces the points and redraws the requirement texts, but leaves the locks alone: NextChapter
// has to follow for a changed point to take effect. Without a ConfigManager the points stay as
// they are.
void ChapterUnlocks::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    for (size_t i = 0; i < kFeatureCount; ++i) {
        const std::string_view prefix = RemotePrefix(static_cast<Feature>(i));
        if (prefix.empty()) continue;  // the editor's point stands
        const int32_t world = config->GetInt(std::string(prefix) + "World", kEditorPoints[i].world);
        const int32_t chapter = config->GetInt(std::string(prefix) + "Chapter", kEditorPoints[i].chapter);
        // World and chapter count from 1 and are accepted or refused as a pair. A remote 2 - 0 is
        // refused whole, and the point in force before stays, which may be an earlier remote one.
        if (world < 1 || chapter < 1) {
            platform::Log::Warning("Unlock point " + std::string(prefix) + " " + std::to_string(world) + " - " +
                                   std::to_string(chapter) + " is not a world and chapter; keeping " +
                                   points[i].Text());
            continue;
        }
        points[i] = {world, chapter};
    }
    RefreshTexts();
}

void ChapterUnlocks::Start() {
    // Defaults go in before the first read, and the points are settled before the first check.
    SetDefaultValues();
    ApplyConfigValues();
    // Both kinds of advance run the same full check, with false to mark it as made during play.
    GameEvents::NextChapter.Add(this, [this] { NextChapter(false); });
    GameEvents::NextWorld.Add(this, [this] { NextChapter(false); });
    if (ConfigManager::Instance) {
        // A new unlock point counts at once, silently: it is not an advance the player made.
        ConfigManager::Instance->OnConfigReady.Add(this, [this] {
            ApplyConfigValues();
            // Run after the new points are in place, with true so that listeners treat it like a
            // start.
            NextChapter(true);
        });
    }
    NextChapter(true);
}

// Registers a tab whose `Locked` overlay may hold a "ComingSoon" and a "Requirement" child, and
// shows the second in place of the first. Null tabs are ignored. The lock state itself is set by
// the next NextChapter.
void ChapterUnlocks::BindTab(Feature feature, TabButtonS* tab) {
    if (!tab) return;
    tabs_.emplace_back(feature, tab);
    if (tab->Locked) {
        if (platform::GameObject* soon = tab->Locked->Find("ComingSoon")) soon->SetActive(false);
        if (platform::GameObject* requirement = tab->Locked->Find("Requirement")) requirement->SetActive(true);
    }
    // Comes after the tab is stored, so the new label is filled as well.
    RefreshTexts();
    tab->onLockedPress.Add(this, [this, feature, tab] { ShowLocked(feature, tab->gameObject()); });
}

// Dungeon and cover are stored apart, and either may be missing: a dungeon without a cover still
// has its `unlocked` flag kept current.
void ChapterUnlocks::BindDungeon(DungeonType type, Dungeon* dungeon, platform::GameObject* lockedBlock,
                                 platform::Text* unlockText) {
    const Feature feature = FeatureOf(type);
    if (dungeon) dungeons_.push_back({feature, dungeon});
    BindLockedBlock(feature, lockedBlock, unlockText);
}

void ChapterUnlocks::BindLockedBlock(Feature feature, platform::GameObject* lockedBlock, platform::Text* unlockText) {
    // With neither a cover nor a text there would be nothing to update, so no entry is stored.
    if (lockedBlock || unlockText) blocks_.push_back({feature, lockedBlock, unlockText});
    RefreshTexts();
}

// Rewrites the requirement labels from the current points. Covers get the full sentence and tabs
// the compact one; a tab without an overlay, label or text component is passed over.
void ChapterUnlocks::RefreshTexts() {
    for (const LockedBlock& block : blocks_) {
        if (block.text) block.text->text = RequirementText(Point(block.feature));
    }
    for (const auto& [feature, tab] : tabs_) {
        if (!tab->Locked) continue;
        if (platform::GameObject* label = tab->Locked->Find("Requirement")) {
            if (auto* text = label->GetComponent<platform::Text>()) text->text = RequirementText(Point(feature), true);
        }
    }
}

// Runs in two stages: first the locks of dungeons, covers and tabs, then the events, so listeners
// find the locks already up to date. It rebuilds from the reached position and may be repeated.
void ChapterUnlocks::NextChapter(bool isStart) {
    if (!playerData) return;
    RefreshTexts();
    bool dungeonsChanged = false;
    for (const BoundDungeon& bound : dungeons_) {
        const bool unlocked = IsReached(bound.feature);
        // Unchanged dungeons are skipped, so the card refresh here and the badge check below
        // happen only on a real change. The flag can also go back to locked when a config change
        // moves a point further away.
        if (bound.dungeon->unlocked == unlocked) continue;
        bound.dungeon->unlocked = unlocked;
        if (bound.dungeon->dungeonCardUI) bound.dungeon->dungeonCardUI->UpdateUI(0);
        dungeonsChanged = true;
    }
    for (const LockedBlock& block : blocks_) {
        if (block.block) block.block->SetActive(IsLocked(block.feature));
    }
    for (const auto& [feature, tab] : tabs_) tab->SetLockedState(IsLocked(feature));
    if (dungeonsChanged && dungeonManager) dungeonManager->CheckIndication();
    // In the order of the checks; every reached point is announced again, so the listeners stay repeatable.
    for (size_t i = 0; i < kFeatureCount; ++i) {
        const Feature feature = static_cast<Feature>(i);
        if (!IsReached(feature)) continue;
        // Dungeons and Companions both have the built-in point 1 - 3: at 1 - 3 both are raised
        // with justReached true, at 1 - 4 both with false. It stays true for repeated checks at
        // the same position, so listeners need isStart to tell a load from an advance.
        const bool justReached =
            playerData->ReachedWorld == points[i].world && playerData->ReachedChapter == points[i].chapter;
        onUnlocked_[i].Raise(isStart, justReached);
    }
}

void ChapterUnlocks::ShowLockedRequirementsFeature(featureType feature, const platform::GameObject* anchor) {
    ShowLocked(FeatureOf(feature), anchor);
}

void ChapterUnlocks::ShowLocked(Feature feature, const platform::GameObject* anchor) {
    ShowRequirement(Point(feature), anchor);
}

// A card slot carries its own point, so the feature table and its remote values have no say here.
void ChapterUnlocks::ShowLockedRequirementsCardSlot(const CardSlot_SO& slot, const platform::GameObject* anchor) {
    ShowRequirement({slot.UnlocksAtWorld, slot.UnlocksAtChapter}, anchor);
}

// The text is set before the pop-up is shown, so it does not appear with the previous requirement.
// The anchor is not used: the pop-up's place does not depend on what was pressed.
void ChapterUnlocks::ShowRequirement(const UnlockPoint& point, const platform::GameObject*) {
    if (SlotRequirementText) SlotRequirementText->text = RequirementText(point);
    if (SlotLockedIndication) {
        // Shown again from the start when it is already up, so that a second press is seen.
        SlotLockedIndication->SetActive(false);
        SlotLockedIndication->SetActive(true);
    }
}

}  // namespace rw
