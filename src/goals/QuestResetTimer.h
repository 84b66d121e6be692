#pragma once
#include <string>
#include <vector>
#include "platform/Clock.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class Localization;
class Text;
}  // namespace platform

class QuestsManager;

// Resets the daily quests at local midnight (once, however many days the game stayed closed) and shows
// the time to the next reset.
class QuestResetTimer : public platform::Component {
public:
    using TimePoint = platform::Clock::TimePoint;

    platform::Text* refillCountdownText = nullptr;
    TimePoint nextRefillTime{};  // a game without a saved time resets on its first frame
    QuestsManager* manager = nullptr;
    platform::Localization* localization = nullptr;  // none: the bare "hh:mm:ss"
    const platform::Clock* clock = nullptr;          // required

    // Resets when the time has come; true when it did.
    bool CheckReset();
    void UpdateUI();

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> countdownArgs_;
};

}  // namespace rw
