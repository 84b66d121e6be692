/*
 * Turns an edit into a copy, a change and a whole write, even when nothing changed.
 */
#include "platform/SaveFile.h"

namespace rw::platform {

bool SaveFile::Update(const std::function<void(SaveKeySet&)>& change) {
    SaveKeySet keys = Open();
    change(keys);
    return Write(keys);
}

bool SaveFile::DeleteKey(std::string_view key) {
    return Update([key](SaveKeySet& keys) { keys.DeleteKey(key); });
}

}  // namespace rw::platform
