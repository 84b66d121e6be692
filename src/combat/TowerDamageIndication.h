#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace rw {

// Flashes the tower's emission on a hit and lets it fade back; the tower's view draws `emission`.
class TowerDamageIndication : public platform::Component {
public:
    platform::Color startEmissionColor = platform::Color::black();
    platform::Color damageEmissionColor = platform::Color::red();
    float indicationDuration = 1;                         // seconds
    platform::Color emission = platform::Color::black();  // the material's "_Emission"

    // Restarts the flash: a running one is cut off.
    void DamageIndication();

protected:
    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool flashing_ = false;
};

}  // namespace rw
