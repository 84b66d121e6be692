/*
 * Runs the boot screen as a chain of coroutines and button handlers. Start wires the buttons and
 * launches the gate, which polls CanEnter and then calls LoadGame; that starts the scene load,
 * whose loop drives the bar until ShowLoaded offers the start button. Pressing it lets the loaded
 * scene activate. The new-game path runs beside this chain: it deletes the save and changes a
 * stored preference, without touching the load.
 */
#include "core/StartScene.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "core/TermsOfServicePopupManager.h"
#include "platform/Localization.h"
#include "platform/ui/Theme.h"
#include "save/SaveAndLoad.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {
namespace {
using platform::WaitForSeconds;

constexpr float kGateDelay = 0.75f;
constexpr float kLoadingDelay = 0.3f;
constexpr float kBarStep = 0.1f;
// Added once per bar step, so ten steps, about a second, move the bar by 0.04.
constexpr float kBarCreep = 0.004f;
// Past this the load's own progress moves the bar well enough.
constexpr float kCreepUntil = 0.75f;
// The most a load reports while its activation is held.
constexpr float kHeldProgress = 0.9f;
}  // namespace

void StartScene::Start() {
    m_ButtonNew->onClick.Add(this, [this] { AskNewGame(); });
    if (newGameConfirmButton) {
        newGameConfirmButton->onClick.Add(this, [this] {
            NewButton();
            HideNewGameConfirmation();
        });
    }
    if (newGameCancelButton) newGameCancelButton->onClick.Add(this, [this] { HideNewGameConfirmation(); });
    UpdateNewGameButton();
    FillLossText();
    m_ButtonStartGame->onClick.Add(this, [this] { StartGameButton(); });
    // Each start of this screen sets the preference back to 1; only NewButton turns it to 0.
    prefs->SetInt(SaveAndLoad::kLoadGamePref, 1);
    prefs->Save();
    // The handler just sets a flag that the gate polls, so the three entry conditions may come
    // true in any order.
    loadingAnnouncement_ = versionChecker->OnGameLoadingStart.Add(this, [this] { correctVersion = true; });
    StartCoroutine(StartGate());
}

bool StartScene::CanEnter() const {
    return correctVersion && TermsOfServicePopupManager::HasAccepted(*prefs) && internetConnectionManager->isConnected;
}

platform::Routine StartScene::StartGate() {
    co_await platform::WaitUntil([this] { return CanEnter(); });
    co_await WaitForSeconds(kGateDelay);
    LoadGame();
}

void StartScene::LoadGame() {
    // A second load must not start beside the first, whoever calls this public method.
    if (loadStarted_) return;
    loadStarted_ = true;
    versionChecker->OnGameLoadingStart.Remove(loadingAnnouncement_);
    StartCoroutine(LoadAsyncScene());
}

platform::Routine StartScene::LoadAsyncScene() {
    co_await WaitForSeconds(kLoadingDelay);
    for (platform::GameObject* object : {loadingText, loadingParent, progressBar}) object->SetActive(true);
    asyncOperation = platform::SceneManager::Instance().LoadSceneAsync(sceneName);
    if (!asyncOperation) co_return;  // the scene manager has logged why
    // Set before the first wait of this coroutine, so that the scene cannot take over before the
    // player presses start.
    asyncOperation->allowSceneActivation = false;
    while (!asyncOperation->isDone) {
        if (asyncOperation->progress < kCreepUntil) progress += kBarCreep;
        // The creep is added to the load's own figure: a reported 0.5 after 20 steps shows as
        // 0.58. ShowLoaded comes after this line so that its full bar wins.
        progressImage->SetFillAmount(asyncOperation->progress + progress);
        if (asyncOperation->progress >= kHeldProgress) ShowLoaded();
        co_await WaitForSeconds(kBarStep);
    }
}

void StartScene::ShowLoaded() {
    m_ButtonStartGame->gameObject()->SetActive(true);
    progressImage->SetFillAmount(1);
    loadingText->SetActive(false);
    loadingParent->SetActive(false);
}

void StartScene::NewButton() {
    prefs->SetInt(SaveAndLoad::kLoadGamePref, 0);
    prefs->Save();
    saveFile->Delete();
    // Must follow the deletion, because the button's visibility depends on whether the file
    // exists.
    UpdateNewGameButton();
}

void StartScene::UpdateNewGameButton() { m_ButtonNew->gameObject()->SetActive(saveFile->Exists()); }

// How far the save goes, read from its player record.
void StartScene::FillLossText() {
    if (!newGameLossText || !localization) return;
    const nlohmann::json player = saveFile->Keys().GetRecord("playerData");
    // The highest stage reached; the stage being played for a record from before that was kept.
    const auto reached = [&player](const char* key, const char* fallback) {
        for (const char* name : {key, fallback}) {
            const auto found = player.find(name);
            // Zero, negative, fractional and text values are passed over: a ReachedWorld of 0 with
            // a CurrentWorld of 4 gives "4", and "1" is the answer when neither fits.
            if (found != player.end() && found->is_number_integer() && found->get<int64_t>() > 0) {
                return std::to_string(found->get<int64_t>());
            }
        }
        return std::string("1");
    };
    newGameLossText->text =
        localization->Get("Popups", "new_game_loss",
                          {reached("ReachedWorld", "CurrentWorld"), reached("ReachedChapter", "CurrentChapter")});
}

// One tap must not wipe a long game: the player confirms, having read how far the save goes.
void StartScene::AskNewGame() {
    if (!newGameConfirmation) {
        NewButton();
        return;
    }
    // Filled again because the save may have changed since Start.
    FillLossText();
    PopUpAnimationManager::ShowPanel(*newGameConfirmation, true, platform::Theme::shade.a);
}

void StartScene::HideNewGameConfirmation() {
    if (newGameConfirmation && newGameConfirmation->activeSelf()) {
        PopUpAnimationManager::HidePanel(*newGameConfirmation, true, true);
    }
}

void StartScene::StartGameButton() {
    // A press before the load exists is ignored.
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

}  // namespace rw
