#include "platform/ui/LayoutRebuilder.h"

#include "platform/GameObject.h"
#include "platform/SceneRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rw::platform {

namespace {

// Depth below `root`, or -1 when the object is not in its tree.
int DepthUnder(const GameObject& object, const GameObject& root) {
    int depth = 0;
    for (const GameObject* o = &object; o; o = o->parent(), ++depth) {
        if (o == &root) return depth;
    }
    return -1;
}

// Groups place children inside their own rectangle, so an object without one has nothing to lay out.
LayoutGroup* AsRunnableGroup(Component* c) {
    auto* group = dynamic_cast<LayoutGroup*>(c);
    return group && group->gameObject()->GetComponent<RectTransform>() ? group : nullptr;
}

// Stable insertion sort: the lists are short, and std::stable_sort would allocate a buffer every frame.
template <typename Less>
void StableSort(std::vector<LayoutRebuilder::Step>& steps, Less less) {
    for (size_t i = 1; i < steps.size(); ++i) {
        LayoutRebuilder::Step moving = steps[i];
        size_t j = i;
        for (; j > 0 && less(moving, steps[j - 1]); --j) steps[j] = steps[j - 1];
        steps[j] = moving;
    }
}

}  // namespace

void LayoutRebuilder::Collect(GameObject& root, std::vector<Step>& out) {
    out.clear();
    auto add = [&](Component* c) {
        if (c->IsDestroyed()) return;
        if (int depth = DepthUnder(*c->gameObject(), root); depth >= 0) out.push_back({depth, c});
    };
    for (LayoutGroup* g : SceneRegistry<LayoutGroup>::Items(root.scene())) add(g);
    for (ContentSizeFitter* f : SceneRegistry<ContentSizeFitter>::Items(root.scene())) add(f);
}

const LayoutRebuilder::Plan& LayoutRebuilder::PlanFor(GameObject& root) {
    static std::vector<Plan> plans;  // kept between passes: a layout pass allocates nothing once warm
    const uint64_t groups = SceneRegistry<LayoutGroup>::Version(root.scene());
    const uint64_t fitters = SceneRegistry<ContentSizeFitter>::Version(root.scene());
    const uint64_t hierarchy = Transform::HierarchyVersion();
    Plan* plan = nullptr;
    for (Plan& p : plans) {
        if (p.root == &root) plan = &p;
    }
    if (plan && plan->groups == groups && plan->fitters == fitters && plan->hierarchy == hierarchy) return *plan;
    if (!plan) {
        if (plans.size() >= 64) plans.clear();  // roots come and go with screens; a few dozen live at once
        plan = &plans.emplace_back();
        plan->root = &root;
    }
    plan->groups = groups, plan->fitters = fitters, plan->hierarchy = hierarchy;
    // Sizes from the leaves up: every deeper group is measured before the group that holds it.
    Collect(root, plan->up);
    plan->down = plan->up;  // assigned into kept room
    StableSort(plan->up, [](const Step& a, const Step& b) { return a.depth > b.depth; });
    // Placement from the root down; on one object the fitter sizes it before its group places the children.
    StableSort(plan->down, [](const Step& a, const Step& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return dynamic_cast<ContentSizeFitter*>(a.component) && !dynamic_cast<ContentSizeFitter*>(b.component);
    });
    return *plan;
}

void LayoutRebuilder::Rebuild(GameObject& root) {
    const Plan& plan = PlanFor(root);
    // Destroyed during this frame: still listed until the frame ends, but no longer laid out.
    for (const Step& s : plan.up) {
        if (s.component->IsDestroyed()) continue;
        if (LayoutGroup* group = AsRunnableGroup(s.component)) group->CalculateLayout();
    }
    for (const Step& s : plan.down) {
        if (s.component->IsDestroyed()) continue;
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(s.component)) {
            fitter->Apply();
        } else if (LayoutGroup* group = AsRunnableGroup(s.component)) {
            group->SetLayout();
        }
    }
}

}  // namespace rw::platform
