/*
 * Polls the amount callback late in each frame and formats the text again only when the value
 * differs from the one last shown.
 */
#include "stats/CurrencyBalanceText.h"

#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {

void CurrencyBalanceText::LateUpdate() {
    if (!text || !amount) return;
    const double now = amount();
    if (now == shown_) return;
    shown_ = now;
    text->text = StringManager::FormatCashDouble(now);
}

}  // namespace rw
