/*
 * Opens the shop and presses the gift button once when the indication is shown, completing whether
 * or not the press succeeded.
 */
#include "tools/AutoShop.h"

namespace rw {

void AutoShop::StartTest() {
    if (!IsShown(ShopIndication)) {
        Complete();
        return;
    }
    StartCoroutine(Run());
}

platform::Routine AutoShop::Run() {
    SelectIfDeselected(ShopTab);
    co_await platform::WaitForSeconds(0.5f);
    Press(ClaimFreeGem);
    co_await platform::WaitForSeconds(standardWaitTime);
    Complete();
}

}  // namespace rw
