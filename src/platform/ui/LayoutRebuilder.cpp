#include "platform/ui/LayoutRebuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

namespace {

// Groups place children inside their own rectangle, so an object without one has nothing to lay out.
LayoutGroup* RunnableGroup(const GameObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
    return group && group->enabled() && object.GetComponent<RectTransform>() ? group : nullptr;
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    Calculate(root);
    Apply(root);
}

void LayoutRebuilder::Calculate(GameObject& object) {
    for (Transform* child : object.transform().children()) {
        if (child->gameObject()->activeSelf()) Calculate(*child->gameObject());
    }
    if (LayoutGroup* group = RunnableGroup(object)) group->CalculateLayout();
}

void LayoutRebuilder::Apply(GameObject& object) {
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Apply();
    if (LayoutGroup* group = RunnableGroup(object)) group->SetLayout();
    for (Transform* child : object.transform().children()) {
        if (child->gameObject()->activeSelf()) Apply(*child->gameObject());
    }
}

}  // namespace rw::platform
