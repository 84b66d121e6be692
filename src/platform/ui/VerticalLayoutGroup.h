#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace rw::platform {

// Stacks children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace rw::platform
