#pragma once
#include <SDL.h>

#include "platform/Vector2.h"
#include "platform/sdl/Letterbox.h"

namespace rw::platform {
class App;
class EventSystem;
}  // namespace rw::platform

namespace rw::platform::sdl {

// Turns SDL input into the UI's one pointer and keys, and window life into the App's focus and
// quit. Mouse and touch are the same finger: the first finger down owns the pointer until it lifts,
// and mouse events SDL makes up from touches are dropped so that nothing arrives twice.
class InputRouter {
public:
    explicit InputRouter(App& app) : app_(app) {}

    // Where the canvas lies: the letterbox in output pixels, output pixels per window point (high-DPI
    // screens have more than one), and the output size.
    void SetMapping(const Letterbox& box, Vector2 pixelsPerPoint, Vector2 outputSize);
    // The scene's EventSystem, read at each event; none drops UI input.
    void Handle(const SDL_Event& event, EventSystem* events);
    // Asks SDL for text input (an on-screen keyboard on phones) only while a field is focused.
    void SyncTextInput(const EventSystem* events);

    Vector2 WindowToCanvas(Vector2 windowPoint) const;
    Vector2 TouchToCanvas(float normalizedX, float normalizedY) const;

private:
    void Pointer(Uint32 type, Vector2 canvas, EventSystem* events);
    void Key(const SDL_KeyboardEvent& key, EventSystem* events);
    void Window(const SDL_WindowEvent& window, EventSystem* events);
    void LoseFocus(EventSystem* events);
    void Leave(EventSystem* events);

    App& app_;
    Letterbox box_;
    Vector2 pixelsPerPoint_{1, 1};
    Vector2 outputSize_{1, 1};
    bool pointerDown_ = false;
    bool fingerOwnsPointer_ = false;
    SDL_FingerID finger_ = 0;
    bool textInput_ = true;  // SDL starts with text input on
};

}  // namespace rw::platform::sdl
