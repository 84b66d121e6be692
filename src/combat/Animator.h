#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace rw {

// The animation state of a model, driven by named flags, floats and triggers; the views read it to
// pose the model. Parameters appear on first use and then cost no allocation.
class Animator : public platform::Component {
public:
    float speed = 1;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Eases the float towards `value`, reaching most of the way within `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    // How often the trigger has fired; a view plays the animation when the count moves on.
    int32_t TriggerCount(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        int32_t triggers = 0;
    };
    Parameter& Find(std::string_view name);
    const Parameter* Lookup(std::string_view name) const;

    std::vector<Parameter> parameters_;
};

}  // namespace rw
