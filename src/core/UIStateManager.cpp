/*
 * Keeps the current battle state and switches screen objects to match it. SetState stores the new
 * state, has ShowOnly swap the objects, and raises the event last, so handlers find the new state
 * and layout in place.
 */
#include "core/UIStateManager.h"

#include <string>

#include "platform/Log.h"

namespace rw {

void UIStateManager::SingletonAwake() {
    CurrentGameState = GameState::Gameplay;
    ShowOnly(CurrentGameState);
}

void UIStateManager::Start() { ShowOnly(CurrentGameState); }

void UIStateManager::SetState(GameState state) {
    platform::Log::Info("Event recieved UI");
    // Setting the current state again neither touches the objects nor raises the event.
    if (state == CurrentGameState) return;
    CurrentGameState = state;
    if (!ShowOnly(state)) {
        platform::Log::Warning("Unhandled game state: " + std::to_string(static_cast<int32_t>(state)));
    }
    GameStateChanged.Raise(state);
}

bool UIStateManager::ShowOnly(GameState state) {
    std::vector<platform::GameObject*>* shown = ListOf(state);
    // Looked up before anything is hidden, so an unknown state leaves the screen as it is.
    if (!shown) return false;
    for (std::vector<platform::GameObject*>* list :
         {&GameplayUI, &GameplayBossButtonUI, &BossfightUI, &DungeonUI, &RankChallengeUI}) {
        if (list == shown) continue;
        for (platform::GameObject* object : *list) object->SetActive(false);
    }
    // Showing comes after hiding; otherwise an object shared with another list would end up
    // switched off.
    for (platform::GameObject* object : *shown) object->SetActive(true);
    return true;
}

std::vector<platform::GameObject*>* UIStateManager::ListOf(GameState state) {
    switch (state) {
        case GameState::Gameplay:
            return &GameplayUI;
        case GameState::GameplayBossButton:
            return &GameplayBossButtonUI;
        case GameState::Bossfight:
            return &BossfightUI;
        case GameState::Dungeon:
            return &DungeonUI;
        case GameState::RankChallenge:
            return &RankChallengeUI;
    }
    return nullptr;
}

}  // namespace rw
