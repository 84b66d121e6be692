#pragma once
#include <functional>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "services/WhileAlive.h"

namespace rw {

// Watches the connection: tests it at start and then every `checkInterval` seconds, shows
// `noInternetUI` exactly while there is none, and raises the matching event once for the first
// result and then on every change.
class InternetConnectionManager : public platform::Component {
public:
    // Answers through `done`, at once or in a later frame.
    using ReachabilityCheck = std::function<void(std::function<void(bool)> done)>;

    float checkInterval = 10;
    platform::GameObject* noInternetUI = nullptr;
    platform::Event<> OnInternetConnected;
    platform::Event<> OnInternetDisconnected;
    bool isConnected = false;
    // Unset, the network counts as reachable.
    ReachabilityCheck reachabilityCheck;

protected:
    void Start() override;

private:
    void Test(bool first);
    void Apply(bool connected, bool first);

    bool testing_ = false;  // a slow check is not started again while it runs
};

}  // namespace rw
