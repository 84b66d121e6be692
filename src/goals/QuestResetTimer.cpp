#include "goals/QuestResetTimer.h"

#include <cmath>
#include <cstdio>

#include "goals/AchievementManagerB.h"
#include "goals/QuestsManager.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"

namespace rw {
namespace {
constexpr double kDaySeconds = 24 * 3600.0;
// A local day is 23 to 25 hours; a reset further away was set by a clock that has gone back since.
constexpr double kLongestWait = kDaySeconds + 3600;
}  // namespace

void QuestResetTimer::Start() {
    UpdateUI();
    InvokeRepeating([this] { UpdateUI(); }, 1, 1, "UpdateUI");
}

void QuestResetTimer::Update() { CheckReset(); }

bool QuestResetTimer::CheckReset() {
    if (!clock) return false;
    const TimePoint now = clock->Now();
    // Under a clock set back, the reset waits for the next midnight, not for the far date.
    if (clock->SecondsUntil(nextRefillTime, kLongestWait) >= kLongestWait)
        nextRefillTime = clock->NextLocalMidnight(now);
    if (now < nextRefillTime) return false;
    if (manager) manager->ResetDailyQuests();
    nextRefillTime = clock->NextLocalMidnight(now);
    return true;
}

void QuestResetTimer::UpdateUI() {
    CheckReset();
    if (!clock || !refillCountdownText) return;
    const auto whole = static_cast<int64_t>(std::floor(clock->SecondsUntil(nextRefillTime, kLongestWait)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600),
                  static_cast<int>(whole % 3600 / 60), static_cast<int>(whole % 60));
    // Written over the kept text with kept arguments: once a second, with no allocation.
    if (!localization) {
        refillCountdownText->text.assign(text);
        return;
    }
    countdownArgs_.resize(1);
    countdownArgs_[0].assign(text);
    localization->GetInto(refillCountdownText->text, AchievementManagerB::kTable, "daily_reset", countdownArgs_);
}

}  // namespace rw
