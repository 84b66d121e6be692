/*
 * Combines the settings of the enabled groups on an object and its ancestors by climbing the
 * parent chain on each call. Nothing is cached, so a changed group or a new parent counts at the
 * next query.
 */
#include "platform/ui/CanvasGroup.h"

#include <typeinfo>

#include "platform/GameObject.h"

namespace rw::platform {

namespace {

template <typename Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (&GameObject::TypeOf(*c) != &typeid(CanvasGroup))
                continue;  // one type_info per type: compared by address
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (group->enabled() && !group->IsDestroyed()) fn(*group);
        }
    }
}

}  // namespace

// Starts from 1, so an object with no group is fully opaque; groups of 0.5 and 0.4 on the way up
// give 0.2.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace rw::platform
