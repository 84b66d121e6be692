/*
 * Gives each clip name a stable id on first request and looks names up again by id.
 */
#include "platform/SilentAudio.h"

namespace rw::platform {

Audio::ClipId SilentAudio::Clip(std::string_view name) {
    const auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    // No entry is erased, so the size is an unused id: 0, 1, 2.
    const auto id = static_cast<ClipId>(clips_.size());
    clips_.emplace(std::string(name), id);
    return id;
}

std::string SilentAudio::ClipName(ClipId clip) const {
    for (const auto& [name, id] : clips_) {
        if (id == clip) return name;
    }
    return "";
}

}  // namespace rw::platform
