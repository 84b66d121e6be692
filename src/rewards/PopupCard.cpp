/*
 * Builds the shared pop-up frame: the card is a child of the shade and the title a child of the
 * card, so switching the shade's object shows or hides all of it.
 */
#include "rewards/PopupCard.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"

namespace rw {

using platform::Theme;
using platform::UIFactory;

PopupCard PopupCard::Build(platform::GameObject* canvas, const std::string& name, platform::Vector2 cardSize) {
    platform::Image* shade = UIFactory::CreatePanel(canvas, name, Theme::shade);
    shade->cornerRadius = 0;
    platform::Image* card = UIFactory::CreatePanel(shade->gameObject(), "Card", Theme::panel);
    UIFactory::RectOf(card)->Place({0.5f, 0.5f}, {}, cardSize);
    // Created empty; the caller supplies the text through the returned title.
    platform::Text* heading = UIFactory::CreateLabel(card->gameObject(), "Title", "", Theme::titleFontSize);
    heading->bold = true;
    UIFactory::RectOf(heading)->Place({0.5f, 0}, {0, 40}, {cardSize.x - 2 * Theme::padding, 80});
    // Callers add their content while the frame is still hidden.
    shade->gameObject()->SetActive(false);
    return {shade->gameObject(), card->gameObject(), heading};
}

}  // namespace rw
