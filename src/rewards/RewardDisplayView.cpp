/*
 * Builds the column that holds the reward badges and the RewardDisplay that fills it. BuildBadge
 * does not run here: it is stored in the badge template, and the display calls it whenever its
 * pool needs another badge. The display then parents the finished badge to the column, whose
 * vertical layout places it.
 */
#include "rewards/RewardDisplayView.h"

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rewards/RewardDisplay.h"
#include "settings/AnimateFX.h"

namespace rw {
namespace {

using platform::GameObject;
using platform::Theme;
using platform::UIFactory;
using platform::Vector2;

constexpr Vector2 kBadgeSize{360, 110};
constexpr float kBadgeSeconds = 2.5f;  // on screen after popping in
constexpr float kColumnTop = 420;

GameObject* BuildBadge(platform::Scene& scene, const AnimateFXSettings& pop) {
    GameObject* root = scene.CreateGameObject("RewardBadge");
    root->SetActive(false);
    root->AddComponent<platform::RectTransform>()->Place({0.5f, 0}, {}, kBadgeSize);
    auto* background = root->AddComponent<platform::Image>();
    background->color = Theme::panel;
    background->cornerRadius = Theme::cornerRadius;
    background->raycastTarget = false;
    auto* badge = root->AddComponent<RewardDisplayHolder>();
    badge->icon = UIFactory::CreateIcon(root, "Icon", "");
    UIFactory::RectOf(badge->icon)->Place({0, 0.5f}, {Theme::padding, 0}, {Theme::iconSize, Theme::iconSize});
    badge->amountText = UIFactory::CreateLabel(root, "Amount", "", Theme::headerFontSize);
    badge->amountText->alignment = platform::TextAnchor::MiddleLeft;
    badge->amountText->bold = true;
    // The first inset adds up the padding before the icon, the icon itself and a second padding,
    // so the amount starts beside the icon.
    UIFactory::RectOf(badge->amountText)->Stretch(Theme::iconSize + 2 * Theme::padding, 0, Theme::padding, 0);
    badge->animateFX = root->AddComponent<AnimateFX>();
    // The cast limits the copy to the settings part of the component. The two deactivation values
    // follow it so that they hold whatever the preset contains.
    static_cast<AnimateFXSettings&>(*badge->animateFX) = pop;
    badge->animateFX->deactivateAtEnd = true;
    badge->animateFX->deactivateTime = kBadgeSeconds;
    return root;
}

}  // namespace

RewardDisplay* BuildRewardDisplay(platform::Scene& scene, GameObject* canvas, const AnimateFXSettings* badgePop) {
    platform::RectTransform* column = UIFactory::CreateRect(canvas, "RewardBadges");
    // The column is as wide as a badge and has room for eight of them, each with its spacing.
    column->Place({0.5f, 0}, {0, kColumnTop}, {kBadgeSize.x, 8 * (kBadgeSize.y + Theme::spacing)});
    auto* layout = column->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = Theme::spacing;
    layout->childAlignment = platform::TextAnchor::UpperCenter;

    auto* display = scene.CreateGameObject("RewardDisplay")->AddComponent<RewardDisplay>();
    display->rewardContainer = column->gameObject();
    // The template keeps its own copy because badges are also built long after this call, when the
    // caller's preset need not exist any more.
    const AnimateFXSettings pop = badgePop ? *badgePop : AnimateFXSettings{};
    display->badgeTemplate = {"RewardBadge", [pop](platform::Scene& s) { return BuildBadge(s, pop); }};
    return display;
}

}  // namespace rw
