#pragma once
#include <SDL.h>

namespace rw::platform::sdl {

// Whether the window's display can give it drawing on a graphics processor. An X server without the
// direct-rendering extensions (a virtual frame buffer, a remote display) can only offer GL drawn on the
// CPU by a software rasteriser, which holds some 90 MB and several cores for what SDL's own software
// renderer draws on one. Other displays are taken to have one.
bool OffersGpuDrawing(SDL_Window* window);

}  // namespace rw::platform::sdl
