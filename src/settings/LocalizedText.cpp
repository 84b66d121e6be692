#include "settings/LocalizedText.h"

#include <utility>

#include "platform/Localization.h"
#include "platform/ui/Text.h"

namespace rw {

LocalizedText* LocalizedText::Attach(platform::Text& text, platform::Localization& localization, std::string table,
                                     std::string key) {
    auto* localized = text.gameObject()->AddComponent<LocalizedText>();
    localized->text_ = &text;
    localized->localization_ = &localization;
    localized->table_ = std::move(table);
    localized->key_ = std::move(key);
    localized->token_ = localization.LocaleChanged().Add([localized] { localized->Refresh(); });
    localized->Refresh();
    return localized;
}

void LocalizedText::Refresh() { text_->text = localization_->Get(table_, key_); }

void LocalizedText::OnDestroy() {
    if (localization_) localization_->LocaleChanged().Remove(token_);
}

}  // namespace rw
