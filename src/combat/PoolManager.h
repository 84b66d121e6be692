#pragma once
#include "combat/ObjectPooler.h"
#include "platform/Singleton.h"

namespace rw {

// The pools shared by every enemy kind.
class PoolManager : public platform::Singleton<PoolManager> {
public:
    ObjectPooler* DeathFX = nullptr;  // enemy death effects
};

}  // namespace rw
