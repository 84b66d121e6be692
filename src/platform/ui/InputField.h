#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace rw::platform {

class Text;

// A one-line text field. A click focuses it; the EventSystem then feeds it typed text and keys.
// Editing ends (onEndEdit) on Enter, on the back key, or on a press anywhere else.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::IntegerNumber;
    bool allowNegative = false;  // IntegerNumber: one leading '-'
    int32_t characterLimit = 0;  // 0: no limit; counts characters, '-' included
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;  // shown while the field is empty
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps only what could have been typed, up to the limit.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused_; }

    // Typing: appends each acceptable character; the rest is dropped.
    void Append(std::string_view typed);
    void Backspace();
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Start() override { UpdateLabel(); }
    void OnDisable() override;

private:
    friend class EventSystem;
    bool Accepts(char32_t c, const std::string& current) const;
    // base followed by every acceptable character of typed, up to the limit.
    std::string WithTyped(std::string base, std::string_view typed) const;
    void Assign(std::string value, bool notify);
    void UpdateLabel();
    void Unfocus() { focused_ = false; }
    std::string text_;
    bool focused_ = false;
};

}  // namespace rw::platform
