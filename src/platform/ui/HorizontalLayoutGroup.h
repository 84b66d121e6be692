#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace rw::platform {

// Lines children up left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace rw::platform
