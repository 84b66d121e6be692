/*
 * Passes each reachability answer to Apply, which updates the UI and raises the events.
 */
#include "services/InternetConnectionManager.h"

namespace rw {

void InternetConnectionManager::Start() {
    Test(true);
    InvokeRepeating([this] { Test(false); }, checkInterval, checkInterval);
}

void InternetConnectionManager::Test(bool first) {
    if (testing_) return;
    if (!reachabilityCheck) {
        Apply(true, first);
        return;
    }
    // Set before the call, as an answer given at once must clear it.
    testing_ = true;
    reachabilityCheck(WhileAlive(this, [this, first](bool connected) {
        testing_ = false;
        Apply(connected, first);
    }));
}

void InternetConnectionManager::Apply(bool connected, bool first) {
    // isConnected starts false, so without `first` an offline start would raise no event.
    if (!first && connected == isConnected) return;
    isConnected = connected;
    if (noInternetUI) noInternetUI->SetActive(!connected);
    (connected ? OnInternetConnected : OnInternetDisconnected).Raise();
}

}  // namespace rw
