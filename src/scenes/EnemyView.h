#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace rw::platform {
class ShapeRenderer;
}

namespace rw {

class Animator;
class Enemy;
class EnemyHealth;
class EnemySkins;

// How an enemy looks: its body in the look of the skin shown, a flash when it is hit, a bob while it
// walks, a lunge when it attacks and a fade while it dies.
class EnemyView : public platform::Component {
public:
    struct Look {
        platform::Color color;
        std::vector<platform::Vector2> outline;
    };

    std::vector<Look> looks;                        // one per skin, in the order of EnemySkins::skins
    platform::ShapeRenderer* body = nullptr;        // filled with the look's colour
    platform::ShapeRenderer* rim = nullptr;         // the same outline, darker
    std::vector<platform::ShapeRenderer*> details;  // fade out with the body
    float size = 1;                                 // across, for the lunge
    float deathSeconds = 0.1f;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    size_t ShownLook() const;
    void Animate(float dt);
    void Paint(float alpha);

    Enemy* enemy_ = nullptr;
    EnemyHealth* health_ = nullptr;
    EnemySkins* skins_ = nullptr;
    Animator* animator_ = nullptr;
    platform::Color color_;
    std::vector<float> detailAlphas_;
    double lastHealth_ = 0;
    int32_t attacks_ = 0;
    float flash_ = 0;
    float lunge_ = 0;
    float walkPhase_ = 0;
    float dying_ = 0;
};

}  // namespace rw
