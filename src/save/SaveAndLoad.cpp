/*
 * Chooses between loading and a new game when the component wakes, then carries state between the
 * sections and the save file. A load or save opens one key set and passes it through the filled
 * slots in slot order. Every write goes through WriteSave: the GameSave event and quitting reach
 * it directly, while the guarded saves first check canSave and lastSaveTime.
 */
#include "save/SaveAndLoad.h"

#include <string>

#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/SetStartValues.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "save/AwayTimeLink.h"
#include "save/PlayerDataSaveSection.h"
#include "save/UpgradesSaveSection.h"

namespace rw {
namespace {
using platform::Log;
using Slot = SaveSection::Slot;
}  // namespace

std::filesystem::path SaveAndLoad::SaveFilePath() { return platform::Paths::DataDir() / kSaveFileName; }

void SaveAndLoad::SetSection(Slot slot, std::unique_ptr<SaveSection> section) {
    // Takes ownership and destroys the section that held the slot before.
    sections_[static_cast<size_t>(slot)] = std::move(section);
}

void SaveAndLoad::SingletonAwake() {
    // Built on waking rather than earlier because the sections copy the wired pointers. A section
    // set in either of these two slots beforehand is replaced.
    SetSection(Slot::PlayerData, std::make_unique<PlayerDataSaveSection>(playerData));
    SetSection(Slot::Upgrades, std::make_unique<UpgradesSaveSection>(upgrades, upgradesAllDataSingleton));
    if (loadGame && saveFile->Exists()) {
        LoadGame();
    } else {
        NewGame();
    }
}

void SaveAndLoad::Start() {
    GameEvents::GameSave.Add(this, [this] { SaveGame(); });
    if (app) {
        focusToken_ = app->FocusChanged().Add([](bool focused) {
            if (!focused) GameEvents::SaveGame();
        });
    }
    StartCoroutine(EnableSaveAfterDelay(kSaveDelaySeconds));
}

void SaveAndLoad::OnDisable() {
    // Being disabled without a quit request doesn't save, and an instance other than the
    // registered one doesn't write its state here.
    if (app && app->QuitRequested() && Instance == this) SaveForQuit();
}

void SaveAndLoad::SingletonDestroy() {
    if (app) app->FocusChanged().Remove(focusToken_);
}

void SaveAndLoad::LoadGame() {
    Log::Info("Loading game");
    const platform::SaveKeySet keys = saveFile->Open();
    const TimePoint oldTime = SaveDateTime::Read(keys, kOldTimeKey, clock());
    Trace("loaded time:" + SaveDateTime::Format(oldTime));
    // Handed over before the sections load, but the progress is worked out only after the frame
    // ends, when every section has its state.
    if (idleTime) idleTime->SetOldTime(oldTime);
    for (const std::unique_ptr<SaveSection>& section : sections_) {
        if (!section) continue;
        if (!section->LoadTrace().empty()) Trace(section->LoadTrace());
        section->Load(keys);
    }
    Log::Info("Loading game complete");
    if (idleTime) {
        idleTime->SetWaitForLoad(true);
        StartCoroutine(IdleTimeEventAfterAFrame());
    }
}

void SaveAndLoad::NewGame() {
    playerData->loadGame = false;
    if (startValues) startValues->SetEnabled(true);
    if (spawner) spawner->Reset();
    for (const std::unique_ptr<SaveSection>& section : sections_) {
        if (section) section->NewGame();
    }
}

void SaveAndLoad::SaveGame() { WriteSave(); }

bool SaveAndLoad::WriteSave() {
    const TimePoint now = clock();
    Log::Info("Saving: " + SaveDateTime::Format(now));
    // Keys that other writers keep in the file (the card record, the login counter) stay as they are.
    platform::SaveKeySet keys = saveFile->Open();
    // Set before the sections save, because the player section stores the whole record and the
    // flag has to be in it.
    playerData->loadGame = true;
    SaveDateTime::Write(keys, kOldTimeKey, now);
    for (const std::unique_ptr<SaveSection>& section : sections_) {
        if (section) section->Save(keys);
    }
    if (!saveFile->Write(keys)) {
        Log::Error("Save failed: the save file was not written");
        return false;
    }
    Log::Info("Save complete");
    return true;
}

void SaveAndLoad::SaveGameWithCheck() { SaveGameIfOlderThan(kSaveCheckInterval); }

void SaveAndLoad::SaveGameWithCheckLonger() { SaveGameIfOlderThan(kSaveCheckLongerInterval); }

// With the 15-second interval and a guarded save at 12:00:00, a claim at 12:00:14 is dropped and
// one at 12:00:15 writes. Dropped claims aren't queued. Saves made through SaveGame don't move
// lastSaveTime, so they don't delay a guarded one.
void SaveAndLoad::SaveGameIfOlderThan(std::chrono::seconds interval) {
    if (!canSave) return;
    const TimePoint now = clock();
    // Added rather than subtracted: the first lastSaveTime is the earliest time point, and
    // now - min() would overflow.
    if (now < lastSaveTime + interval) return;
    // A failed write leaves lastSaveTime alone, so the next claim tries again.
    if (WriteSave()) lastSaveTime = now;
}

void SaveAndLoad::SaveOnQuit() {
    if (Instance) Instance->SaveForQuit();
}

void SaveAndLoad::SaveForQuit() {
    if (savedForQuit_) return;
    savedForQuit_ = true;
    SaveGame();
}

void SaveAndLoad::DeleteSaveData() {
    if (saveFile->Delete()) {
        Log::Info("Save data deleted");
    } else {
        Log::Error("Save data could not be deleted");
    }
}

// Clears the live record as well as the file, since a save later in this session would write the
// record out again. Of the sections, only the card slots are reset here; the upgrades and the rest
// keep their live state.
void SaveAndLoad::NewGameSetData() {
    DeleteSaveData();
    prefs->SetInt(kLoadGamePref, 0);
    prefs->Save();
    loadGame = false;
    PlayerDataSaveSection::ClearProgress(*playerData);
    // All companion slots and all but the first skill slot lock again.
    if (const auto& slots = sections_[static_cast<size_t>(SaveSection::Slot::CardSlots)]) slots->NewGame();
}

void SaveAndLoad::LoadGameSetData() {
    prefs->SetInt(kLoadGamePref, 1);
    prefs->Save();
    loadGame = true;
    playerData->loadGame = true;
}

platform::Routine SaveAndLoad::EnableSaveAfterDelay(int32_t seconds) {
    co_await platform::WaitForSeconds(static_cast<float>(seconds));
    canSave = true;
}

platform::Routine SaveAndLoad::IdleTimeEventAfterAFrame() {
    co_await platform::EndOfFrame();
    // Checked again because the pointer may have been cleared while the routine was suspended.
    if (idleTime) idleTime->CalculateAwayProgress(0);
}

void SaveAndLoad::Trace(std::string_view line) const {
    // The switch is part of the loaded record, so lines traced before the player section loads
    // follow the value the record had beforehand.
    if (playerData->debugMenuEnabled) Log::Info(line);
}

}  // namespace rw
