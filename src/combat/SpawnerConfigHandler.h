#pragma once
#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

class Spawner;

// Remote "enemyPerChapterIncrease" of the spawner: the spawner's value when the handler starts is the
// default, and every activation of remote values reads the key again (the spawner reads it itself when
// it starts).
class SpawnerConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    Spawner* spawner = nullptr;

    void SetDefaultValues() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace rw
