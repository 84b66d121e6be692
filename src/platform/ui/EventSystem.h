#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Event.h"
#include "platform/Singleton.h"
#include "platform/ui/Key.h"
#include "platform/ui/PointerEventData.h"

namespace rw::platform {

class DragHandler;
class Canvas;
class Graphic;
class InputField;
class PointerPressHandler;

// The UI's input entry point. The front end (or a test, or the automatic player) reports one
// pointer in canvas pixels and the keys; the EventSystem hit-tests the canvases and drives the
// controls. Typed characters arrive through TextInput; KeyDown(Digit...) / KeyDown(Minus) type
// too, so a front end sends each keystroke one way only (SDL: text events through TextInput,
// key events only for Back, Enter and Backspace).
class EventSystem : public Singleton<EventSystem> {
public:
    EventSystem();

    float dragThreshold = 20;  // canvas pixels a press moves before it becomes a drag

    Event<> onBack;                     // the device back key, unless it closed a text field
    Event<> onEnter;                    // Enter, also after it ended editing a field
    Event<Vector2> onWorldPointerDown;  // a press that hit no UI, canvas position

    void PointerDown(Vector2 canvasPos);
    void PointerMove(Vector2 canvasPos);
    void PointerUp(Vector2 canvasPos);
    void Tap(Vector2 canvasPos);  // down and up at one place
    void KeyDown(Key key);
    void TextInput(std::string_view text);

    // The topmost raycast target of all canvases under the point, or nullptr.
    Graphic* RaycastTop(Vector2 canvasPos) const;
    bool IsPointerOverUI(Vector2 canvasPos) const { return RaycastTop(canvasPos) != nullptr; }
    // At the last reported pointer position.
    bool IsPointerOverUI() const { return IsPointerOverUI(pointer_.position); }
    Vector2 pointerPosition() const { return pointer_.position; }
    bool IsDragging() const { return pointer_.dragging; }

    // True during the frame after the key was reported (for code that polls in Update).
    // A Back that only closed a text field does not count.
    bool GetKeyDown(Key key) const;

    // The field being edited; while there is one the front end shows the on-screen keyboard
    // (SDL_StartTextInput) and sends typed text.
    InputField* focusedField() const;
    // Ends editing of the focused field (onEndEdit), if any, and focuses this one.
    void SetFocus(InputField* field);
    void ClearFocus();

private:
    struct HandlerRef {
        Component* component = nullptr;
        std::weak_ptr<void> life;
        bool alive() const;
        void Set(Component* c);
        void Reset() {
            component = nullptr;
            life.reset();
        }
        bool operator==(const HandlerRef& o) const { return component == o.component; }
    };

    mutable std::vector<Canvas*> canvases_;  // RaycastTop's room, kept

    static Component* FindPressHandler(Graphic* hit);
    static Component* FindDragHandler(Graphic* hit);
    static PointerPressHandler* Press(const HandlerRef& ref);
    static DragHandler* Drag(const HandlerRef& ref);
    void MovePointer(Vector2 canvasPos);
    void UpdateHover(Component* handler);
    void BeginDragIfMoved();
    void EndFocusUnless(Component* pressed);
    bool KeyToField(Key key, InputField& field);

    PointerEventData pointer_;
    bool pointerDown_ = false;
    bool eligibleForClick_ = false;
    HandlerRef press_;
    HandlerRef drag_;
    HandlerRef hover_;
    HandlerRef focus_;
    std::array<int64_t, static_cast<size_t>(Key::Count)> keyFrame_{};
};

}  // namespace rw::platform
