/*
 * Stores the link and reports success without opening anything.
 */
#include "platform/RecordingApp.h"

namespace rw::platform {

bool RecordingApp::Launch(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

}  // namespace rw::platform
