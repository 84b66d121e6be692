#pragma once
#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

// Claims the shop's free gem gift while the shop says it is ready.
class AutoShop : public AutoTest {
public:
    TabButtonS* ShopTab = nullptr;
    platform::Button* ClaimFreeGem = nullptr;
    platform::GameObject* ShopIndication = nullptr;

    AutoShop() { standardWaitTime = 0.6f; }
    void StartTest() override;

private:
    platform::Routine Run();
};

}  // namespace rw
