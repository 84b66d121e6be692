#pragma once

namespace rw::platform {

// Keys the UI reacts to. The front end maps Escape and the device back button to Back, and
// both Enter keys (main and keypad) to Enter.
enum class Key {
    Back,
    Enter,
    Backspace,
    Minus,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Count  // number of keys, not a key
};

}  // namespace rw::platform
