#pragma once
#include "combat/BattleLinks.h"

namespace rw {

// The rank challenge as the dungeon manager reaches it: the results of a challenge run. The rank challenge
// manager implements it; without one the results go nowhere.
class RankChallengeLink {
public:
    virtual ~RankChallengeLink() = default;

    virtual void ChallengeCleared() = 0;
    virtual void ChallengeFailed(BattleLinks::DungeonFailReason reason) = 0;
    virtual void ExitChallenge() = 0;
};

}  // namespace rw
