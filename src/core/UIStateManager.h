#pragma once
#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"

namespace rw {

// The battle state and the screen objects that belong to each state. The battle code and the
// dungeon manager choose the state; the manager never changes it by itself.
class UIStateManager : public platform::Singleton<UIStateManager> {
public:
    enum class GameState : int32_t {
        Gameplay = 0,
        GameplayBossButton = 1,
        Bossfight = 2,
        Dungeon = 3,
        RankChallenge = 4,
    };

    // One list per state, in the order of the values above; an object may stand in several.
    std::vector<platform::GameObject*> GameplayUI;
    std::vector<platform::GameObject*> GameplayBossButtonUI;
    std::vector<platform::GameObject*> BossfightUI;
    std::vector<platform::GameObject*> DungeonUI;
    std::vector<platform::GameObject*> RankChallengeUI;

    GameState CurrentGameState = GameState::Gameplay;
    platform::Event<GameState> GameStateChanged;

    void SetState(GameState state);

protected:
    void SingletonAwake() override;
    // The lists may be wired after creation; the layout of the current state is applied again.
    void Start() override;

private:
    // False for a value outside the enumeration.
    bool ShowOnly(GameState state);
    std::vector<platform::GameObject*>* ListOf(GameState state);
};

}  // namespace rw
