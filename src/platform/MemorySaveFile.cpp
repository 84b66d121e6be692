/*
 * Copies the keys on write and clears them on delete, which leaves the write count unchanged.
 */
#include "platform/MemorySaveFile.h"

namespace rw::platform {

bool MemorySaveFile::Write(const SaveKeySet& keys) {
    keys_ = keys;
    exists_ = true;
    ++writeCount_;
    return true;
}

bool MemorySaveFile::Delete() {
    keys_.Clear();
    exists_ = false;
    return true;
}

}  // namespace rw::platform
