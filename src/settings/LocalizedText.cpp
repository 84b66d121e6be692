/*
 * Binds a text component to a string-table entry. The factory methods create a label or button
 * with empty text and pass its text to Attach, which stores the entry, writes it once through
 * Refresh and, if the component is already awake, subscribes to locale changes. A component still
 * asleep subscribes in Awake instead, and OnDestroy removes the handler.
 */
#include "settings/LocalizedText.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace rw {

platform::Text* LocalizedText::CreateLabel(platform::GameObject* parent, const std::string& name,
                                           platform::Localization& localization, const std::string& table,
                                           const std::string& key, float fontSize) {
    platform::Text* text = platform::UIFactory::CreateLabel(parent, name, "", fontSize);
    Attach(*text, localization, table, key);
    return text;
}

platform::Button* LocalizedText::CreateButton(platform::GameObject* parent, const std::string& name,
                                              platform::Localization& localization, const std::string& table,
                                              const std::string& key, platform::Color color) {
    platform::Button* button = platform::UIFactory::CreateButton(parent, name, "", color);
    // The button's caption is a child object named Label, so the entry is attached there.
    auto* label = button->gameObject()->Find("Label")->GetComponent<platform::Text>();
    Attach(*label, localization, table, key);
    return button;
}

LocalizedText* LocalizedText::Attach(platform::Text& text, platform::Localization& localization, std::string table,
                                     std::string key, std::vector<std::string> args) {
    // Awake can run inside this call, before the fields below are set; it then only records
    // awake_, and the subscription is made further down.
    auto* localized = text.gameObject()->AddComponent<LocalizedText>();
    localized->text_ = &text;
    localized->localization_ = &localization;
    localized->table_ = std::move(table);
    localized->key_ = std::move(key);
    localized->args_ = std::move(args);
    if (localized->awake_) localized->Subscribe();
    localized->Refresh();
    return localized;
}

void LocalizedText::Refresh() { text_->text = localization_->Get(table_, key_, args_); }

void LocalizedText::Awake() {
    awake_ = true;
    if (!localization_) return;  // Attach subscribes once it has set the fields
    Subscribe();
    Refresh();  // the language may have changed while the label slept
}

void LocalizedText::Subscribe() {
    // Attach and Awake both come here; the flag stops a second handler, whose token would
    // overwrite the first.
    if (subscribed_ || !localization_) return;
    token_ = localization_->LocaleChanged().Add([this] { Refresh(); });
    subscribed_ = true;
}

void LocalizedText::OnDestroy() {
    if (subscribed_) localization_->LocaleChanged().Remove(token_);
    subscribed_ = false;
}

}  // namespace rw
