#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/InternetConnectionManager.h"
#include "services/VersionChecker.h"

namespace rw::platform {
class Localization;
}  // namespace rw::platform

namespace rw {

// The boot screen's controller. The start gate opens once the terms are accepted, the version is
// confirmed and the connection is up; then the battle scene loads in the background, held at its end
// until the player presses the start button. Every reference is required.
class StartScene : public platform::Component {
public:
    platform::Button* m_ButtonNew = nullptr;
    platform::Button* m_ButtonStartGame = nullptr;  // hidden until loaded
    platform::Image* progressImage = nullptr;       // filled bar
    platform::GameObject* progressBar = nullptr;
    platform::GameObject* loadingText = nullptr;
    platform::GameObject* loadingParent = nullptr;
    platform::AsyncOperation* asyncOperation = nullptr;
    VersionChecker* versionChecker = nullptr;
    InternetConnectionManager* internetConnectionManager = nullptr;
    std::string sceneName;
    float progress = 0;  // creeps the bar on while the load itself reports little
    bool correctVersion = false;
    platform::Prefs* prefs = nullptr;
    platform::SaveFile* saveFile = nullptr;  // deleted by the new-game button
    // Asks before a new game deletes the save; without it the button deletes at once.
    platform::GameObject* newGameConfirmation = nullptr;
    platform::Button* newGameConfirmButton = nullptr;
    platform::Button* newGameCancelButton = nullptr;
    platform::Text* newGameLossText = nullptr;  // names the progress that would go
    platform::Localization* localization = nullptr;

    // Starts the background load; later calls do nothing.
    void LoadGame();
    void NewButton();
    // The new-game button: shows the confirmation, which names what the save holds.
    void AskNewGame();
    // "New game" is offered only while there is a save to lose.
    void UpdateNewGameButton();
    void StartGameButton();

protected:
    void Start() override;

private:
    bool CanEnter() const;
    platform::Routine StartGate();
    platform::Routine LoadAsyncScene();
    void ShowLoaded();
    void HideNewGameConfirmation();
    void FillLossText();

    platform::Event<>::Handle loadingAnnouncement_ = 0;
    bool loadStarted_ = false;
};

}  // namespace rw
