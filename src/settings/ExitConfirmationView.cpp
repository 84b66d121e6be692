/*
 * Builds the exit confirmation from the outside in: a canvas layer, a shade that is the pop-up
 * root, and a dialog with title, message and two buttons. The labels come from the "Popups" string
 * table, and both buttons act through the back button manager.
 */
#include "settings/ExitConfirmationView.h"

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "settings/BackButtonManager.h"
#include "settings/LocalizedText.h"
#include "settings/ScreenLayers.h"

namespace rw {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Theme;
using platform::UIFactory;

}  // namespace

GameObject* BuildExitConfirmation(GameObject* parent, BackButtonManager* back, platform::Localization& localization) {
    GameObject* layer = parent->scene()->CreateGameObject("ExitConfirmation", parent);
    layer->AddComponent<platform::Canvas>()->sortingOrder = ScreenLayers::kConfirmations;
    layer->AddComponent<platform::RectTransform>();
    platform::Image* shade = UIFactory::CreatePanel(layer, "Popup", Theme::shade);
    // Square corners, so that the shade leaves no gaps at its corners.
    shade->cornerRadius = 0;
    GameObject* popup = shade->gameObject();
    popup->AddComponent<platform::CanvasGroup>();
    // Starts hidden, in step with the manager's isExitPopupShown, which starts false.
    popup->SetActive(false);

    platform::Image* dialog = UIFactory::CreatePanel(popup, "Dialog", Theme::panel);
    UIFactory::RectOf(dialog)->Place({0.5f, 0.5f}, {}, {880, 600});
    GameObject* box = dialog->gameObject();
    platform::Text* title =
        LocalizedText::CreateLabel(box, "Title", localization, "Popups", "exit_title", Theme::titleFontSize);
    title->bold = true;
    UIFactory::RectOf(title)->Place({0.5f, 0}, {0, 40}, {800, 100});
    platform::Text* message =
        LocalizedText::CreateLabel(box, "Message", localization, "Popups", "exit_body", Theme::bodyFontSize);
    // The offset of 160 is the title's 40 plus its height of 100 and a gap of 20.
    UIFactory::RectOf(message)->Place({0.5f, 0}, {0, 160}, {800, 200});
    platform::Button* quit =
        LocalizedText::CreateButton(box, "QuitButton", localization, "Popups", "exit_quit", Theme::negative);
    UIFactory::RectOf(quit)->Place({0, 1}, {Theme::padding * 2, -40}, {Theme::buttonWidth, Theme::buttonHeight});
    // The handler keeps the bare pointer and uses it on each press, so `back` must not be null and
    // must still exist then.
    quit->onClick.Add(back, [back] { back->ExitGame(); });
    platform::Button* cancel =
        LocalizedText::CreateButton(box, "CancelButton", localization, "Popups", "exit_cancel", Theme::button);
    // Mirrors the quit button: at an anchor of 1 the offsets are negative, which moves the button
    // inward from that edge.
    UIFactory::RectOf(cancel)->Place({1, 1}, {-Theme::padding * 2, -40}, {Theme::buttonWidth, Theme::buttonHeight});
    cancel->onClick.Add(back, [back] { back->HideExitConfirmationPopup(); });
    // This is the shade, not the layer, so showing and hiding it takes the dialog along while the
    // canvas object stays active.
    return popup;
}

}  // namespace rw
