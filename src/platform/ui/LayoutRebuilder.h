#pragma once
#include <cstdint>
#include <vector>

namespace rw::platform {

class Component;
class GameObject;

// Runs every layout of a tree: group sizes from the leaves up, then fitters and placement from the
// root down. Only the live groups and fitters under the root take part (inactive subtrees and
// disabled components are left out), found through their per-scene lists rather than a walk of the
// whole tree, since a layout pass runs every frame.
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);

    struct Step {
        int depth;
        Component* component;
    };

private:
    // A tree's groups and fitters in the two orders a pass visits them. It depends only on which groups
    // and fitters are live and on the shape of the hierarchy, so it is kept until either changes.
    struct Plan {
        const GameObject* root = nullptr;
        uint64_t groups = 0, fitters = 0, hierarchy = 0;
        std::vector<Step> up, down;
    };
    static const Plan& PlanFor(GameObject& root);
    static void Collect(GameObject& root, std::vector<Step>& out);
};

}  // namespace rw::platform
