/*
 * Edits a UTF-8 string one character at a time and mirrors it to a label. Setters and typing build
 * a candidate through WithTyped, which filters and limits it, while Backspace shortens a copy.
 * Assign then stores the result, refreshes the label and placeholder, and raises onValueChanged if
 * asked. Focus is separate state: ending an edit raises onEndEdit, but disabling the field does
 * not.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace rw::platform {

namespace {

// Decodes one UTF-8 sequence at i and advances i; malformed bytes decode to 0 and are skipped.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xe0) == 0xc0) {
        extra = 1;
        cp = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        extra = 2;
        cp = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    for (int k = 0; k < extra; ++k) {
        // A truncated sequence stops before the offending byte, which is then decoded as a new
        // lead byte.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return cp;
}

// Expects a code point Accepts has passed, at most 0x10ffff. For example, 0x20ac takes the
// three-byte branch and becomes e2 82 ac.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

void InputField::SetText(std::string_view value) { Assign(WithTyped({}, value), true); }

void InputField::SetTextWithoutNotify(std::string_view value) { Assign(WithTyped({}, value), false); }

void InputField::Append(std::string_view typed) { Assign(WithTyped(text_, typed), true); }

void InputField::Backspace() {
    if (text_.empty()) return;
    // Trailing continuation bytes (10xxxxxx) go first, then the lead byte, so one call removes a
    // whole code point: c3 a9 loses both bytes.
    std::string shorter = text_;
    while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xc0) == 0x80) shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    Assign(std::move(shorter), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    if (EventSystem::Instance) {
        EventSystem::Instance->SetFocus(this);
    } else {
        focused_ = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at once and onEndEdit
    // is not raised twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

bool InputField::Accepts(char32_t c, const std::string& current) const {
    if (contentType == ContentType::Standard) {
        const bool surrogate = c >= 0xd800 && c <= 0xdfff;
        return c >= 0x20 && c != 0x7f && c <= 0x10ffff && !surrogate;
    }
    if (c >= '0' && c <= '9') return true;
    // current is the text built so far, so '-' passes only as its first character.
    return c == '-' && allowNegative && current.empty();
}

std::string InputField::WithTyped(std::string base, std::string_view typed) const {
    size_t count = CodePointCount(base);
    for (size_t i = 0; i < typed.size();) {
        const char32_t c = NextCodePoint(typed, i);
        // Tested before filtering, so a full field stops reading input. Rejected characters do not
        // use up the limit.
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (c == 0 || !Accepts(c, base)) continue;
        AppendUtf8(base, c);
        ++count;
    }
    return base;
}

void InputField::Assign(std::string value, bool notify) {
    // Compares the filtered text: setting "12a" on an integer field holding "12" changes nothing
    // and raises no event.
    if (value == text_) return;
    text_ = std::move(value);
    // The label is updated before listeners run, and also when notify is false.
    UpdateLabel();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::UpdateLabel() {
    if (textComponent) {
        textComponent->richText = false;  // show what was typed, tags included
        textComponent->text = text_;
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace rw::platform
