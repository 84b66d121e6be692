#pragma once
#include <cstdint>

#include "platform/Prefs.h"

namespace rw::platform {

// Preferences that live in memory, for tests.
class MemoryPrefs : public Prefs {
public:
    bool Save() override;
    int32_t SaveCount() const { return saveCount_; }

private:
    int32_t saveCount_ = 0;
};

}  // namespace rw::platform
