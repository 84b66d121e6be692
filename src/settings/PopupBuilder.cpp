/*
 * Builds a pop-up as a card inside a shade and wires its closing. Modal leaves the shade inactive
 * and hands back both objects; CloseWith takes the shade as `popup`, so that hiding it hides the
 * card too.
 */
#include "settings/PopupBuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "settings/BackButtonManager.h"

namespace rw {

platform::GameObject* PopupBuilder::Modal(platform::GameObject* canvas, const std::string& name, platform::Vector2 size,
                                          platform::GameObject*& root) {
    using platform::UIFactory;
    platform::Image* shade = UIFactory::CreatePanel(canvas, name, platform::Theme::shade);
    shade->cornerRadius = 0;
    root = shade->gameObject();
    platform::Image* card = UIFactory::CreatePanel(root, "Card", platform::Theme::panel);
    UIFactory::RectOf(card)->Place({0.5f, 0.5f}, {0, 0}, size);
    root->SetActive(false);
    return card->gameObject();
}

void PopupBuilder::CloseWith(platform::Button* button, platform::GameObject* popup, BackButtonManager* back) {
    button->onClick.Add(button, [popup] { popup->SetActive(false); });
    // Inserting at the front puts the button registered last ahead of the earlier ones. Without a
    // manager the button still closes the pop-up.
    if (back) back->closeButtons.insert(back->closeButtons.begin(), button);
}

}  // namespace rw
