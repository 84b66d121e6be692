#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace rw {

// Brings the start screen's objects in one per frame, after the first frames, instead of all at once.
class StartSceneEnableObjects : public platform::Component {
public:
    std::vector<platform::GameObject*> objectsToEnable;

protected:
    void Start() override;

private:
    platform::Routine EnableObjects();
};

}  // namespace rw
