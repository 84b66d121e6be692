// DesktopApp's link opening for the browser build: a new tab instead of xdg-open.
#include <emscripten.h>

#include "platform/DesktopApp.h"
#include "platform/Log.h"

namespace rw::platform {

bool DesktopApp::Launch(const std::string& url) {
    if (IsStoreLink(url)) {
        Log::Info("Store link (no store on this platform): " + url);
        return true;
    }
    // The address goes to the page as a string argument, never as code; App has checked its scheme.
    // With noopener the browser hands back no window, so there is nothing to check afterwards.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
    return true;
}

}  // namespace rw::platform
