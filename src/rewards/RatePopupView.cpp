/*
 * Assembles the rating prompt from a RatePopup component and a PopupCard frame, then fills the
 * card with a body text and two buttons. The component keeps pointers to the player data and the
 * app, so both must outlive it. Its waitFor list is left empty here, and until it is filled the
 * prompt waits for no other pop-up.
 */
#include "rewards/RatePopupView.h"

#include <string>

#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "rewards/PopupCard.h"
#include "rewards/RatePopup.h"
#include "settings/LocalizedText.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {
namespace {
using platform::Theme;
using platform::UIFactory;

constexpr platform::Vector2 kCardSize{900, 700};
constexpr float kButtonGap = 40;

// Side by side at the bottom of the card, the label following the language.
platform::Button* CardButton(platform::GameObject* card, const std::string& name, platform::Localization& text,
                             const std::string& key, platform::Color color, float side) {
    platform::Button* button = UIFactory::CreateButton(card, name, "", color);
    // With side -1 and 1 the two positions lie buttonWidth + 40 apart, which leaves exactly
    // kButtonGap between buttons of equal width.
    UIFactory::RectOf(button)->Place({0.5f, 1}, {side * (Theme::buttonWidth + kButtonGap) / 2, -40},
                                     {Theme::buttonWidth, Theme::buttonHeight});
    LocalizedText::Attach(*button->gameObject()->Find("Label")->GetComponent<platform::Text>(), text, "Popups", key);
    return button;
}
}  // namespace

RatePopup* BuildRatePopup(platform::Scene& scene, platform::GameObject* canvas, platform::Localization& localization,
                          PlayerData& playerData, platform::App& app) {
    // The component sits on an object of its own, apart from the pop-up's root, which starts
    // hidden.
    auto* prompt = scene.CreateGameObject("RatePopup")->AddComponent<RatePopup>();
    prompt->playerData = &playerData;
    prompt->app = &app;
    const PopupCard popup = PopupCard::Build(canvas, "RateGamePopup", kCardSize);
    LocalizedText::Attach(*popup.title, localization, "Popups", "rate_popup_title");
    prompt->ratePopup = popup.root;

    platform::Text* body = UIFactory::CreateLabel(popup.card, "Body", "");
    // Starts at 140 + 20 = 160, just below the space the title takes.
    UIFactory::RectOf(body)->Place({0.5f, 0}, {0, PopupCard::kTitleBottom + 20},
                                   {kCardSize.x - 2 * Theme::padding, 300});
    LocalizedText::Attach(*body, localization, "Popups", "rate_popup_body");

    // The pointer is copied out because the handler runs long after the local popup is gone.
    platform::GameObject* root = popup.root;
    CardButton(popup.card, "LaterButton", localization, "rate_popup_later", Theme::panelLight, -1)
        ->onClick.Add(prompt, [root] { PopUpAnimationManager::HidePanel(*root, true, false); });
    CardButton(popup.card, "RateButton", localization, "rate_popup_rate", Theme::positive, 1)
        ->onClick.Add(prompt, [prompt] { prompt->OnRateButtonPressed(); });
    return prompt;
}

}  // namespace rw
