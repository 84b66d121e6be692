/*
 * Pushes made-up SDL events into the queue and checks what reaches the buttons, the text field,
 * the event system and the app. Events wait in the queue until Frame pumps them, steps the scene
 * and draws, so a test pushes first, calls Frame, then checks. Positions are written in canvas
 * units, and the push helpers turn them into what SDL would report. The last test needs no window
 * and drives the router's mapping directly.
 */
#include "platform/sdl/InputRouter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "sdl/HostFixture.h"

using namespace rw::platform;
using namespace rw::platform::sdl;
using namespace rw::platform::sdl::testing;

namespace {

// The window is half the canvas, so a window point is half the canvas point.
Vector2 WindowPoint(Vector2 canvas) { return canvas * 0.5f; }

// SDL keeps motion and button data in different members of the event union, so the type decides
// which one is filled. Canvas {400, 200} becomes window point {200, 100}. The which argument names
// the source device, which lets a test imitate the mouse events SDL makes from touches.
void PushMouse(Uint32 type, Vector2 canvas, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    const Vector2 p = WindowPoint(canvas);
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = static_cast<Sint32>(p.x);
        e.motion.y = static_cast<Sint32>(p.y);
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
    }
    // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and a
    // negative value is an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushFinger(Uint32 type, Vector2 canvas, SDL_FingerID finger = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    // SDL gives touch positions as fractions of the window, not as points: canvas {200, 200}
    // becomes about {0.185, 0.104}. This fits only while the canvas fills the window without bars,
    // as it does at 540 x 960.
    e.tfinger.x = canvas.x / 1080;
    e.tfinger.y = canvas.y / 1920;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushKey(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

class InputRouterTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Opening a window can queue events of its own, such as focus changes. They are dropped so
        // that a test sees only what it pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Frame();
    }

    Button* MakeButton(const std::string& name, Rect rect, std::vector<std::string>& clicks,
                       GameObject* parent = nullptr) {
        auto* image = Add<Image>(name, rect, parent);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        // The handler holds a reference to clicks, so the vector must live for as long as clicks
        // can arrive, while name is copied into it.
        button->onClick.Add([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    // Press and release are queued together, so both are handled in the pump of one frame.
    void Click(Vector2 canvas) {
        PushMouse(SDL_MOUSEBUTTONDOWN, canvas);
        PushMouse(SDL_MOUSEBUTTONUP, canvas);
        Frame();
    }
};

TEST_F(InputRouterTest, ClickReachesTheTopmostButtonOnly) {
    std::vector<std::string> clicks;
    MakeButton("Below", {100, 100, 400, 200}, clicks);
    MakeButton("Above", {300, 100, 400, 200}, clicks);
    Frame();
    // The buttons cover x from 100 to 500 and from 300 to 700. A click at 400 hits both and goes
    // to the one created later, 200 hits only Below, and {900, 900} hits neither.
    Click({400, 200});
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});
    Click({200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
    Click({900, 900});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(InputRouterTest, ANonInteractableButtonTakesNoClick) {
    std::vector<std::string> clicks;
    MakeButton("Below", {100, 100, 400, 200}, clicks);
    // It covers the same area as Below, so an empty list shows that a locked button also keeps the
    // click from what lies under it.
    MakeButton("Locked", {100, 100, 400, 200}, clicks)->interactable = false;
    Frame();
    Click({200, 200});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputRouterTest, TouchIsTheSamePointerAndItsMadeUpMouseEventsAreDropped) {
    std::vector<std::string> clicks;
    MakeButton("Play", {100, 100, 400, 200}, clicks);
    Frame();
    PushFinger(SDL_FINGERDOWN, {200, 200});
    // SDL marks the mouse events it derives from touches with SDL_TOUCH_MOUSEID. Handled as well
    // as the finger, they could click Play a second time.
    PushMouse(SDL_MOUSEBUTTONDOWN, {200, 200}, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERDOWN, {900, 900}, 2);  // a second finger does not take the pointer
    PushFinger(SDL_FINGERUP, {900, 900}, 2);
    PushFinger(SDL_FINGERUP, {210, 210});
    PushMouse(SDL_MOUSEBUTTONUP, {210, 210}, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(InputRouterTest, HoldingAButtonKeepsItDownUntilRelease) {
    std::vector<std::string> clicks, presses;
    Button* repeat = MakeButton("Repeat", {100, 100, 400, 200}, clicks);
    repeat->onPointerDown.Add([&] { presses.push_back("down"); });
    repeat->onPointerUp.Add([&] { presses.push_back("up"); });
    Frame();
    PushMouse(SDL_MOUSEBUTTONDOWN, {200, 200});
    // Thirty frames are half a second of scene time; one entry shows that holding does not send
    // the press again.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(presses, std::vector<std::string>{"down"});
    EXPECT_TRUE(repeat->IsPressed());
    PushMouse(SDL_MOUSEBUTTONUP, {200, 200});
    Frame();
    EXPECT_EQ(presses, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputRouterTest, DraggingScrollsTheScrollViewInsteadOfClicking) {
    std::vector<std::string> clicks;
    auto* view = Add<Image>("Scroll", {100, 400, 600, 800});
    view->color = Color::clear();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stops where the pointer leaves it, so the distance can be
    // checked right after the drag.
    scroll->inertia = false;
    auto* content = Add<RectTransform>("Content", {0, 0, 600, 2400}, view->gameObject());
    scroll->content = content;
    // The content starts at canvas y 400, so this row covers 600 to 800 and the press at 700 lands
    // on it.
    MakeButton("Row", {0, 200, 600, 200}, clicks, content->gameObject());
    Frame();
    const float before = content->anchoredPosition.y;
    PushMouse(SDL_MOUSEBUTTONDOWN, {400, 700});
    // Ten moves of 40 take the pointer from 700 to 300. The content is 1600 taller than the view,
    // so clamping does not cut the 400 short, and the check for 300 leaves room for a drag
    // threshold.
    for (int step = 1; step <= 10; ++step) PushMouse(SDL_MOUSEMOTION, {400, 700.f - 40.f * static_cast<float>(step)});
    PushMouse(SDL_MOUSEBUTTONUP, {400, 300});
    Frame();
    EXPECT_LT(content->anchoredPosition.y, before - 300);
    EXPECT_TRUE(clicks.empty());
}

// Holds a key and how many back and enter calls are expected from one press followed by one held
// repeat.
struct KeyCase {
    const char* name;
    SDL_Keycode key;
    int backs;
    int enters;
};

class InputRouterKeyTest : public InputRouterTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InputRouterKeyTest, DeviceKeysBecomeBackAndEnter) {
    int backs = 0, enters = 0;
    events->onBack.Add([&] { ++backs; });
    events->onEnter.Add([&] { ++enters; });
    PushKey(GetParam().key);
    PushKey(GetParam().key, 1);  // held: the repeat is not a second press
    Frame();
    EXPECT_EQ(backs, GetParam().backs);
    EXPECT_EQ(enters, GetParam().enters);
}

// The last argument names each test after its key. Such names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, InputRouterKeyTest,
                         ::testing::Values(KeyCase{"Escape", SDLK_ESCAPE, 1, 0},
                                           KeyCase{"AndroidBack", SDLK_AC_BACK, 1, 0},
                                           KeyCase{"Return", SDLK_RETURN, 0, 1},
                                           KeyCase{"KeypadEnter", SDLK_KP_ENTER, 0, 1},
                                           KeyCase{"Letter", SDLK_a, 0, 0}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(InputRouterTest, TypedTextAndBackspaceReachTheFocusedField) {
    auto* background = Add<Image>("Field", {100, 100, 400, 120});
    auto* field = background->gameObject()->AddComponent<InputField>();
    field->targetGraphic = background;
    Frame();
    Click({200, 150});
    ASSERT_TRUE(field->isFocused());
    // Text input follows the focus: it is on while the field is edited and must be off again once
    // Return ends the editing.
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed buffer, so the text must be short. The field keeps the digits
    // and drops the letter.
    std::strcpy(e.text.text, "42x");
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Frame();
    EXPECT_EQ(field->text(), "42");
    PushKey(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->text(), "4");
    PushKey(SDLK_RETURN);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(InputRouterTest, WindowFocusBecomesAppFocus) {
    std::vector<bool> seen;
    host->app().FocusChanged().Add([&](bool focused) { seen.push_back(focused); });
    // Both changes arrive in one pump, and each has to be reported in order instead of cancelling
    // out.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(InputRouterTest, ClosingTheWindowLosesFocusFirstThenQuits) {
    std::vector<std::string> seen;
    host->app().FocusChanged().Add([&](bool focused) {
        // The suffix records the order: had the quit been requested before the focus was lost, the
        // entry would read "blur after quit".
        seen.push_back(std::string(focused ? "focus" : "blur") + (host->app().QuitRequested() ? " after quit" : ""));
    });
    SDL_Event e{};
    e.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"blur"});
    EXPECT_TRUE(host->app().QuitRequested());
}

TEST_F(InputRouterTest, LosingFocusWhileHeldReleasesTheButtonWithoutAClick) {
    std::vector<std::string> clicks, presses;
    Button* button = MakeButton("Held", {100, 100, 400, 200}, clicks);
    button->onPointerUp.Add([&] { presses.push_back("up"); });
    Frame();
    PushMouse(SDL_MOUSEBUTTONDOWN, {200, 200});
    // Losing focus ends the press at once, which gives the single "up"; the later release must add
    // neither another one nor a click.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMouse(SDL_MOUSEBUTTONUP, {200, 200});  // arrives after the window came back: ignored
    Frame();
    EXPECT_EQ(presses, std::vector<std::string>{"up"});
    EXPECT_TRUE(clicks.empty());
}

TEST(InputRouterMapping, LetterboxedWindowPointsAndTouchesMapToTheCanvas) {
    class NoLinks : public App {
        bool Launch(const std::string&) override { return false; }
    } app;
    InputRouter router(app);
    // A high-DPI window of 400 x 480 points drawn at 800 x 960 pixels, bars of 130 pixels at the sides.
    router.SetMapping(Letterbox::Fit(800, 960), {2, 2}, {800, 960});
    // 65 points are 130 pixels, just where the left bar ends, so this is the canvas's left edge.
    const Vector2 a = router.WindowToCanvas({65, 0});
    EXPECT_FLOAT_EQ(a.x, 0);
    EXPECT_FLOAT_EQ(a.y, 0);
    // {200, 240} is pixel {400, 480}. Less the bar that is {270, 480}, and divided by the scale of
    // 0.5 it gives {540, 960}.
    const Vector2 b = router.WindowToCanvas({200, 240});
    EXPECT_FLOAT_EQ(b.x, 540);
    EXPECT_FLOAT_EQ(b.y, 960);
    // Touch fractions are taken of the whole output, bars included: 0.5 of 800 is pixel 400, again
    // 540 on the canvas.
    const Vector2 c = router.TouchToCanvas(0.5f, 1);
    EXPECT_FLOAT_EQ(c.x, 540);
    EXPECT_FLOAT_EQ(c.y, 1920);
}

}  // namespace
