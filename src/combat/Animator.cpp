/*
 * Keeps parameters in a list searched by name, where bools and floats share one value slot and
 * triggers have their own counter. Setters go through Find, which adds a missing entry; getters go
 * through Lookup, which adds nothing, so an unknown name reads as false or zero.
 */
#include "combat/Animator.h"

#include <cmath>

namespace rw {

// The returned reference holds only until the next new name, as growing the vector can move its
// entries.
Animator::Parameter& Animator::Find(std::string_view name) {
    for (Parameter& p : parameters_) {
        if (p.name == name) return p;
    }
    parameters_.push_back({std::string(name)});
    return parameters_.back();
}

const Animator::Parameter* Animator::Lookup(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) { Find(name).value = value ? 1.0f : 0.0f; }

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Lookup(name);
    return p && p->value != 0;
}

void Animator::SetFloat(std::string_view name, float value) { Find(name).value = value; }

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Parameter& p = Find(name);
    if (dampTime <= 0) {
        p.value = value;
        return;
    }
    // Exponential easing, so the result doesn't depend on how time is split into frames. A step as
    // long as dampTime covers about 63 % of the gap.
    p.value += (value - p.value) * (1.0f - std::exp(-deltaTime / dampTime));
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Lookup(name);
    return p ? p->value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) { ++Find(name).triggers; }

int32_t Animator::TriggerCount(std::string_view name) const {
    const Parameter* p = Lookup(name);
    return p ? p->triggers : 0;
}

}  // namespace rw
