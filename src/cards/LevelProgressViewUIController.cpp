#include "cards/LevelProgressViewUIController.h"

#include "platform/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace rw {

void LevelProgressViewUIController::Show(int32_t currentCards, int32_t maxCards) {
    const std::string text =
        platform::Localization::Format(TextFormat, {std::to_string(currentCards), std::to_string(maxCards)});
    // A table without copies for the next level reads as full rather than dividing by nothing.
    const float progress = maxCards > 0 ? static_cast<float>(currentCards) / static_cast<float>(maxCards) : 1.0f;
    Show(text, progress);
}

void LevelProgressViewUIController::Show(const std::string& text, float progress) {
    if (Txt_CardAmount) Txt_CardAmount->text = text;
    if (ProgressFill) ProgressFill->SetFillAmount(progress);
    if (SliderFill) SliderFill->SetValueWithoutNotify(progress);
}

}  // namespace rw
