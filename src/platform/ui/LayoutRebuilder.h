#pragma once

namespace rw::platform {

class GameObject;

// Runs every layout of a tree: group sizes from the leaves up, then fitters and placement from the
// root down. Inactive subtrees are skipped.
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);

private:
    static void Calculate(GameObject& object);
    static void Apply(GameObject& object);
};

}  // namespace rw::platform
