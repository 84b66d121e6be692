/*
 * Turns SDL events into calls on the EventSystem and the App. Handle picks the case by event type,
 * converts mouse or touch positions to canvas coordinates through the mapping last given to
 * SetMapping, and passes them to Pointer, which tracks whether the pointer is down. Mouse and
 * finger share that one state, so a press by one shuts out the other until it ends. Losing focus,
 * going to the background and quitting all run through LoseFocus, which ends a held press before
 * the App is told.
 */
#include "platform/sdl/InputRouter.h"

#include "platform/App.h"
#include "platform/ui/EventSystem.h"

namespace rw::platform::sdl {
namespace {
// Far enough outside the 1080 by 1920 canvas that a release here lands on no control.
constexpr Vector2 kOffCanvas{-100000, -100000};
}  // namespace

void InputRouter::SetMapping(const Letterbox& box, Vector2 pixelsPerPoint, Vector2 outputSize) {
    box_ = box;
    pixelsPerPoint_ = pixelsPerPoint;
    outputSize_ = outputSize;
}

Vector2 InputRouter::WindowToCanvas(Vector2 windowPoint) const {
    return box_.ToReference({windowPoint.x * pixelsPerPoint_.x, windowPoint.y * pixelsPerPoint_.y});
}

// SDL gives finger positions as fractions of the window, from 0 to 1, so they are scaled by the
// output size and need no pixels-per-point step: 0.5 on an output 1440 wide is pixel 720.
Vector2 InputRouter::TouchToCanvas(float normalizedX, float normalizedY) const {
    return box_.ToReference({normalizedX * outputSize_.x, normalizedY * outputSize_.y});
}

void InputRouter::Handle(const SDL_Event& event, EventSystem* events) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            if (fingerOwnsPointer_) return;
            return Pointer(event.type,
                           WindowToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
                           events);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingerOwnsPointer_) return;
            return Pointer(event.type,
                           WindowToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}),
                           events);
        case SDL_FINGERDOWN:
            // The test is on the pointer, not on the finger, so a touch is also ignored while the
            // mouse button is held.
            if (pointerDown_) return;  // a second finger while one is down
            fingerOwnsPointer_ = true;
            finger_ = event.tfinger.fingerId;
            return Pointer(event.type, TouchToCanvas(event.tfinger.x, event.tfinger.y), events);
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // After LoseFocus has cleared the ownership, the rest of an interrupted touch stops
            // here, and the finger must go down anew.
            if (!fingerOwnsPointer_ || event.tfinger.fingerId != finger_) return;
            if (event.type == SDL_FINGERUP) fingerOwnsPointer_ = false;
            return Pointer(event.type, TouchToCanvas(event.tfinger.x, event.tfinger.y), events);
        case SDL_KEYDOWN:
            return Key(event.key, events);
        case SDL_TEXTINPUT:
            if (events) events->TextInput(event.text.text);
            return;
        case SDL_WINDOWEVENT:
            return Window(event.window, events);
        case SDL_APP_WILLENTERBACKGROUND:
            return LoseFocus(events);
        case SDL_APP_DIDENTERFOREGROUND:
            return app_.SetFocus(true);
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Leave(events);
        default:
            return;
    }
}

void InputRouter::Pointer(Uint32 type, Vector2 canvas, EventSystem* events) {
    const bool down = type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN;
    const bool up = type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP;
    // The state is kept up to date even without an EventSystem, so a press made while there is
    // none still pairs with its release.
    if (down) pointerDown_ = true;
    if (up && !pointerDown_) return;  // a release whose press went to another window
    if (up) pointerDown_ = false;
    if (!events) return;
    if (down) {
        events->PointerDown(canvas);
    } else if (up) {
        events->PointerUp(canvas);
    } else {
        events->PointerMove(canvas);
    }
}

void InputRouter::Key(const SDL_KeyboardEvent& key, EventSystem* events) {
    if (!events) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key down must not go back through several screens, so repeats are
            // dropped; Backspace below lets them through, to delete on while held.
            if (!key.repeat) events->KeyDown(platform::Key::Back);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!key.repeat) events->KeyDown(platform::Key::Enter);
            return;
        case SDLK_BACKSPACE:
            events->KeyDown(platform::Key::Backspace);
            return;
        default:
            return;
    }
}

void InputRouter::Window(const SDL_WindowEvent& window, EventSystem* events) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus(events);
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetFocus(true);
}

void InputRouter::LoseFocus(EventSystem* events) {
    // The release may never come once another window has the pointer, so a held button must be let
    // go now; off the canvas, because a press interrupted by a call or a window switch is no click.
    if (pointerDown_) {
        pointerDown_ = false;
        fingerOwnsPointer_ = false;
        if (events) events->PointerUp(kOffCanvas);
    }
    // Comes after the release, so the UI has let go of its press by the time the App hears of the
    // lost focus.
    app_.SetFocus(false);
}

void InputRouter::Leave(EventSystem* events) {
    // Leaving goes the way of losing focus first, so that the game saves as it does when sent away.
    LoseFocus(events);
    app_.Quit();
}

void InputRouter::SyncTextInput(const EventSystem* events) {
    const bool wanted = events && events->focusedField() != nullptr;
    // SDL is called only when the wish changes, so this can run often. The flag starts true to
    // match SDL, so the first call with no focused field turns text input off.
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace rw::platform::sdl
