/*
 * Counts each save and calls MarkSaved(); no file is written.
 */
#include "platform/MemoryPrefs.h"

namespace rw::platform {

bool MemoryPrefs::Save() {
    ++saveCount_;
    MarkSaved();
    return true;
}

}  // namespace rw::platform
