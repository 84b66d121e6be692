/*
 * Builds a row of equal chips, one per currency, and keeps their amounts in step with the player
 * data. Build lays out the panels, icons and labels once and stores the labels by index.
 * LateUpdate then reads each currency through Amount and rewrites only the labels whose value has
 * changed.
 */
#include "scenes/CurrencyBarView.h"

#include <string>

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "rewards/ImageAssetsSO.h"
#include "stats/StringManager.h"

namespace rw {
namespace {
using platform::Theme;
using platform::UIFactory;

constexpr float kGap = 8;
constexpr float kIconSize = 44;
constexpr platform::Color kChip = platform::Color::FromHex(0x1a2234, 0.92f);

struct Chip {
    const char* name;
    // A pointer to member, so the table can name an icon before an ImageAssetsSO object exists.
    const IconImage ImageAssetsSO::*icon;
};

// The order must match the Currency enum: the same index picks the chip's name and icon here and
// its amount in LateUpdate.
constexpr std::array<Chip, CurrencyBarView::kCount> kChips{{
    {"Gems", &ImageAssetsSO::premiumCurrencyImage},
    {"Rubies", &ImageAssetsSO::rubyImage},
    {"Dice", &ImageAssetsSO::diceImage},
    {"KeyA", &ImageAssetsSO::keyAImage},
    {"KeyB", &ImageAssetsSO::keyBImage},
    {"KeyC", &ImageAssetsSO::keyCImage},
    {"KeyD", &ImageAssetsSO::keyDImage},
}};
}  // namespace

// The view keeps a pointer to playerData, which must therefore outlive it.
CurrencyBarView* CurrencyBarView::Build(platform::GameObject* parent, platform::Vector2 size, PlayerData& playerData) {
    auto* bar = parent->AddComponent<CurrencyBarView>();
    bar->playerData = &playerData;
    const ImageAssetsSO icons;
    const platform::Rect area{0, 0, size.x, size.y};
    const auto chips = static_cast<float>(kCount);
    // The gaps come off first, and the rest is shared equally: seven chips in a width of 748 leave
    // 748 - 48 = 700, so each is 100 wide and they start 108 apart.
    const float width = (area.width - kGap * (chips - 1)) / chips;
    for (size_t i = 0; i < kCount; ++i) {
        platform::Image* chip = UIFactory::CreatePanel(parent, std::string(kChips[i].name) + "Chip", kChip);
        // The chip is display only and doesn't catch pointer input meant for what lies behind it.
        chip->raycastTarget = false;
        chip->cornerRadius = area.height / 2;
        UIFactory::RectOf(chip)->Place({0, 0}, {static_cast<float>(i) * (width + kGap), 0}, {width, area.height});
        // Created without a picture; the table's image is applied on the next line.
        platform::Image* icon = UIFactory::CreateIcon(chip->gameObject(), "Icon", "");
        (icons.*kChips[i].icon).ApplyTo(*icon);
        UIFactory::RectOf(icon)->Place({0, 0.5f}, {10, 0}, {kIconSize, kIconSize});
        platform::Text* amount = UIFactory::CreateLabel(chip->gameObject(), std::string(kChips[i].name) + "Amount", "0",
                                                        Theme::smallFontSize);
        amount->alignment = platform::TextAnchor::MiddleLeft;
        amount->bestFit = true;
        // A long amount takes two lines; both are shown even where a script's line height is taller than the chip.
        amount->verticalOverflow = platform::Text::VerticalOverflow::Overflow;
        amount->color = Theme::text;
        // The left inset clears the icon: 10 margin + 44 icon + 6 space = 60.
        UIFactory::RectOf(amount)->Stretch(10 + kIconSize + 6, 0, 10, 0);
        bar->amounts[i] = amount;
    }
    return bar;
}

// Reads playerData without a null check, so callers test it first, as LateUpdate does.
double CurrencyBarView::Amount(Currency currency) const {
    switch (currency) {
        case Gems:
            return playerData->premiumCurrency;
        case Rubies:
            return playerData->rubies;
        case Dice:
            return playerData->dices;
        case KeyA:
            return playerData->keyA;
        case KeyB:
            return playerData->keyB;
        case KeyC:
            return playerData->keyC;
        case KeyD:
            return playerData->keyD;
        // Not a currency, only the count; it is listed so that the switch names it and falls
        // through to 0.
        case kCount:
            break;
    }
    return 0;
}

void CurrencyBarView::LateUpdate() {
    if (!playerData) return;
    for (size_t i = 0; i < kCount; ++i) {
        const double amount = Amount(static_cast<Currency>(i));
        // A missing label is skipped before shown_ is updated, so the amount is still written once
        // a label is set.
        if (amount == shown_[i] || !amounts[i]) continue;
        shown_[i] = amount;
        amounts[i]->text = StringManager::FormatCashDouble(amount);
    }
}

}  // namespace rw
