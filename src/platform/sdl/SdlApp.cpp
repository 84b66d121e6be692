/*
 * Routes the clipboard through SDL once video is up, and through the base class before that or
 * when setting fails.
 */
#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <memory>

namespace rw::platform::sdl {

std::string SdlApp::Clipboard() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return DesktopApp::Clipboard();
    // SDL hands over ownership of the text, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void SdlApp::SetClipboard(std::string text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
        DesktopApp::SetClipboard(std::move(text));
    }
}

}  // namespace rw::platform::sdl
