#pragma once
#include "platform/Component.h"

namespace rw {

// On pooled effects: each activation hands the object back to its pool after `delay` seconds.
class ReturnToPool : public platform::Component {
public:
    float delay = 1;

protected:
    void OnEnable() override;

private:
    platform::Routine DeactivateLater();
};

}  // namespace rw
