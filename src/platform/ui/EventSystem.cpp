/*
 * Turns pointer and key reports into calls on the components under the pointer. A press remembers
 * a press handler and a drag handler; movement may hand the press over to the drag, and the
 * release ends both and decides on the click. Callbacks can destroy or disable components, so
 * press, drag, hover and focus are held as references with a life token and checked again before
 * use. A focused text field is offered each key before the key events are raised.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerPressHandler.h"

namespace rw::platform {

namespace {

// The first active and enabled component of the hit object or its ancestors that is a T.
template <typename T>
Component* FindHandler(Graphic* hit) {
    if (!hit) return nullptr;
    for (GameObject* o = hit->gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

}  // namespace

bool EventSystem::HandlerRef::alive() const {
    // The token is tested before the component is touched: once it has expired the pointer may
    // dangle, and the later checks would read freed memory.
    return component && !life.expired() && !component->IsDestroyed() && component->isActiveAndEnabled();
}

void EventSystem::HandlerRef::Set(Component* c) {
    component = c;
    life = c ? c->LifeToken() : std::weak_ptr<void>{};
}

// With -1 no key looks pressed at frame 0.
EventSystem::EventSystem() { keyFrame_.fill(-1); }

Component* EventSystem::FindPressHandler(Graphic* hit) { return FindHandler<PointerPressHandler>(hit); }

Component* EventSystem::FindDragHandler(Graphic* hit) { return FindHandler<DragHandler>(hit); }

PointerPressHandler* EventSystem::Press(const HandlerRef& ref) {
    return ref.alive() ? dynamic_cast<PointerPressHandler*>(ref.component) : nullptr;
}

DragHandler* EventSystem::Drag(const HandlerRef& ref) {
    return ref.alive() ? dynamic_cast<DragHandler*>(ref.component) : nullptr;
}

void EventSystem::PointerDown(Vector2 canvasPos) {
    if (pointerDown_) PointerUp(canvasPos);  // a lost release: finish the old press first
    MovePointer(canvasPos);
    pointer_.pressPosition = canvasPos;
    pointer_.dragging = false;
    pointerDown_ = true;
    eligibleForClick_ = true;
    Graphic* hit = RaycastTop(canvasPos);
    Component* pressHandler = FindPressHandler(hit);
    EndFocusUnless(pressHandler);
    UpdateHover(pressHandler);
    press_.Set(pressHandler);
    drag_.Set(FindDragHandler(hit));
    // Only a press that hits no graphic goes to the world. A graphic without a handler still
    // absorbs it.
    if (!hit) {
        onWorldPointerDown.Raise(canvasPos);
        return;
    }
    if (auto* h = Press(press_)) h->OnPointerDown(pointer_);
    if (auto* d = Drag(drag_)) d->OnInitializePotentialDrag(pointer_);
}

void EventSystem::PointerMove(Vector2 canvasPos) {
    MovePointer(canvasPos);
    UpdateHover(FindPressHandler(RaycastTop(canvasPos)));
    if (!pointerDown_) return;
    // The move that crosses the threshold brings both OnBeginDrag and, right after it, OnDrag with
    // the same delta.
    BeginDragIfMoved();
    if (!pointer_.dragging) return;
    if (auto* d = Drag(drag_)) d->OnDrag(pointer_);
}

void EventSystem::PointerUp(Vector2 canvasPos) {
    if (!pointerDown_) return;
    MovePointer(canvasPos);
    pointerDown_ = false;
    // Work goes on with copies, so a callback that reports a new pointer event finds no press left
    // over from this one.
    const HandlerRef press = press_, drag = drag_;
    press_.Reset();
    drag_.Reset();
    // Looked up before OnPointerUp runs, so whatever that callback moves or hides does not change
    // where the release landed.
    Component* under = FindPressHandler(RaycastTop(canvasPos));
    if (auto* h = Press(press)) {
        h->OnPointerUp(pointer_);
        // Looked up a second time because OnPointerUp may have disabled or destroyed the
        // component.
        if (auto* still = Press(press); still && eligibleForClick_ && under == press.component) {
            still->OnPointerClick(pointer_);
        }
    }
    if (pointer_.dragging) {
        if (auto* d = Drag(drag)) d->OnEndDrag(pointer_);
    }
    pointer_.dragging = false;
    UpdateHover(nullptr);  // a finger leaves the screen
}

void EventSystem::Tap(Vector2 canvasPos) {
    PointerDown(canvasPos);
    PointerUp(canvasPos);
}

void EventSystem::KeyDown(Key key) {
    if (InputField* field = focusedField(); field && KeyToField(key, *field)) return;
    // A key reported while frameCount is 41 is stored as 42, so GetKeyDown is true during frame 42
    // and false again in 43.
    keyFrame_[static_cast<size_t>(key)] = Time::frameCount + 1;  // the frame that runs next
    if (key == Key::Back) onBack.Raise();
    if (key == Key::Enter) onEnter.Raise();
}

void EventSystem::TextInput(std::string_view text) {
    if (InputField* field = focusedField()) field->Append(text);
}

Graphic* EventSystem::RaycastTop(Vector2 canvasPos) const {
    Canvas::SortedCanvases(*scene(), canvases_);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        if (Graphic* hit = (*it)->Raycast(canvasPos)) return hit;
    }
    return nullptr;
}

bool EventSystem::GetKeyDown(Key key) const { return keyFrame_[static_cast<size_t>(key)] == Time::frameCount; }

InputField* EventSystem::focusedField() const {
    // The cast relies on SetFocus being the one place that fills focus_, and it takes an
    // InputField.
    auto* field = static_cast<InputField*>(focus_.alive() ? focus_.component : nullptr);
    return field && field->isFocused() ? field : nullptr;
}

void EventSystem::SetFocus(InputField* field) {
    if (field && field == focusedField()) return;
    ClearFocus();
    if (!field) return;
    focus_.Set(field);
    field->focused_ = true;
}

void EventSystem::ClearFocus() {
    InputField* field = focusedField();
    // Emptied before the field is deactivated, so code run by that call already sees no focused
    // field.
    focus_.Reset();
    if (field) field->DeactivateInputField();
}

void EventSystem::MovePointer(Vector2 canvasPos) {
    pointer_.delta = canvasPos - pointer_.position;
    pointer_.position = canvasPos;
}

void EventSystem::UpdateHover(Component* handler) {
    // The life check matters when the hovered component has died: the stale reference is then
    // replaced even if the address is the same, and the dead one gets no exit call.
    if (handler == hover_.component && hover_.alive()) return;
    if (auto* old = Press(hover_)) old->OnPointerExit(pointer_);
    hover_.Set(handler);
    if (auto* now = Press(hover_)) now->OnPointerEnter(pointer_);
}

void EventSystem::BeginDragIfMoved() {
    if (pointer_.dragging || !Drag(drag_)) return;
    // Reaching the threshold is enough: at 20, a press at (100, 100) moved to (112, 116) has gone
    // exactly 20 and starts the drag.
    if ((pointer_.position - pointer_.pressPosition).magnitude() < dragThreshold) return;
    pointer_.dragging = true;
    // A component that handles both keeps its press, and can still be clicked if the release lands
    // on it.
    if (!(press_ == drag_)) {
        // The drag takes the press over: the pressed control is released and loses its click.
        if (auto* h = Press(press_)) h->OnPointerUp(pointer_);
        press_.Reset();
        eligibleForClick_ = false;
    }
    if (auto* d = Drag(drag_)) d->OnBeginDrag(pointer_);
}

void EventSystem::EndFocusUnless(Component* pressed) {
    InputField* field = focusedField();
    if (field && field != pressed) ClearFocus();
}

// Returns true when the field used the key up. Enter ends the editing but returns false, so
// KeyDown still records it and raises onEnter.
bool EventSystem::KeyToField(Key key, InputField& field) {
    switch (key) {
        case Key::Back:
            ClearFocus();  // the back key first closes the on-screen keyboard
            return true;
        case Key::Enter:
            ClearFocus();
            return false;
        case Key::Backspace:
            field.Backspace();
            return true;
        case Key::Minus:
            field.Append("-");
            return true;
        case Key::Count:
            return false;
        default:
            break;
    }
    // Relies on the digit keys following Digit0 in order: the key 7 places after it types '7'.
    const char digit = static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0)));
    field.Append(std::string_view(&digit, 1));
    return true;
}

}  // namespace rw::platform
