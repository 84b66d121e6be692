#pragma once
#include "platform/Component.h"
#include "services/MainThreadQueue.h"

namespace rw {

// Delivers the results of background work once per frame. Put it on the scene's first object so that
// results arrive before the other components update.
class MainThreadDispatcher : public platform::Component {
public:
    MainThreadQueue* queue = &MainThreadQueue::Main();

protected:
    void Update() override;
};

}  // namespace rw
