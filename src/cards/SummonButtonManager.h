#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw {

class SummonButtons;

// Gives every summon button its remote amount and price when the page starts.
class SummonButtonManager : public platform::Component {
public:
    std::vector<SummonButtons*> summonButtons;

    void ApplyRemoteValues();

protected:
    void Start() override;
};

}  // namespace rw
