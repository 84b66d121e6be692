#pragma once
#include <utility>

#include "platform/Component.h"

namespace rw {

// Wraps a callback that arrives later (a service completion) so that it does nothing once `owner`
// has been destroyed.
template <typename Fn>
auto WhileAlive(const platform::Component* owner, Fn fn) {
    return [alive = owner->LifeToken(), fn = std::move(fn)](auto&&... args) {
        if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace rw
