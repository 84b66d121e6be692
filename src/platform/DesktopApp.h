#pragma once
#include "platform/App.h"

namespace rw::platform {

// Opens web links with xdg-open, started directly (never through a shell) with the link as its only
// argument. Store links have no handler on the desktop and are only logged.
class DesktopApp : public App {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace rw::platform
