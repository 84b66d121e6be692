/*
 * Works out the sizes one object reports to its parent's layout, and whether it takes part at all.
 * An enabled group on the object supplies the base values, then an enabled LayoutElement replaces
 * them field by field.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

namespace {

void Override(float& value, float setting) {
    // Zero is a real setting and replaces the value; only negatives leave it alone.
    if (setting >= 0) value = setting;
}

}  // namespace

LayoutProperties LayoutElement::PropertiesOf(const GameObject& object) {
    LayoutProperties p;
    // The group's sizes must already be calculated, hence the leaves-up order of a layout pass.
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) p = group->properties();
    if (const auto* e = object.GetComponent<LayoutElement>(); e && e->enabled()) {
        Override(p.min.x, e->minWidth);
        Override(p.min.y, e->minHeight);
        Override(p.preferred.x, e->preferredWidth);
        Override(p.preferred.y, e->preferredHeight);
        Override(p.flexible.x, e->flexibleWidth);
        Override(p.flexible.y, e->flexibleHeight);
    }
    return p;
}

bool LayoutElement::Participates(const GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyed() || !object.GetComponent<RectTransform>()) return false;
    const auto* e = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot take its object out of the layout.
    return !(e && e->enabled() && e->ignoreLayout);
}

}  // namespace rw::platform
