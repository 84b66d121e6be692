#pragma once
#include <string>

#include "platform/DesktopApp.h"

namespace rw::platform::sdl {

// The desktop app with the system clipboard, once SDL's video is running.
class SdlApp : public DesktopApp {
public:
    std::string Clipboard() const override;
    void SetClipboard(std::string text) override;
};

}  // namespace rw::platform::sdl
