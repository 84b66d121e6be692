/*
 * Shows the cards of a summon by filling one of two layouts cell by cell from a coroutine. Show
 * clears what the last summon left, picks the layout and starts Reveal, which builds the cells and
 * records them in ShownObjects. That list is what the next Show destroys and what StopReveal uses
 * to end running animations.
 */
#include "cards/SummonResultsPanelUI.h"

#include "cards/CardInventoryViewUIController.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "settings/AudioManager.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {

namespace {
constexpr float kShade = 0.9f;
constexpr float kCellGrowSeconds = 0.2f;
constexpr float kCellGapSeconds = 0.03f;

void PlayUI(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}
}  // namespace

// Ends the coroutine first, so no further cell is added while the list is walked.
void SummonResultsPanelUI::StopReveal() {
    StopAllCoroutines();
    for (platform::GameObject* shown : ShownObjects) platform::Tween::KillTarget(shown);
}

void SummonResultsPanelUI::Show(const std::vector<DroppedCard>& cards) {
    // The old reveal has to stop before its cells are destroyed, or it would go on adding cells to
    // the new result.
    StopReveal();
    for (platform::GameObject* shown : ShownObjects) scene()->Destroy(shown);
    ShownObjects.clear();
    PopUpAnimationManager::ShowPanel(*gameObject(), true, kShade);
    const bool large = cards.size() >= kLargeLayoutFrom;
    if (SummonResultsPanelMax) SummonResultsPanelMax->SetActive(large);
    if (SummonResultsPanelShort) SummonResultsPanelShort->SetActive(!large);
    // Must be set before Reveal starts, since the cells are parented to it.
    ContentTransform = large ? ContentTransformMax : ContentTransformShort;
    StartCoroutine(Reveal(cards));
    PlayUI(AudioManager::UISound::ClickD);
}

// Takes the cards by value: the coroutine outlives the call to Show, so a reference could dangle
// after the first wait.
platform::Routine SummonResultsPanelUI::Reveal(std::vector<DroppedCard> cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        // Sounds on cards 0, 2, 4 and so on, about 0.06 s apart at the earliest.
        if (i % 2 == 0) PlayUI(AudioManager::UISound::Summon);
        if (cardCellTemplate && ContentTransform && cards[i].Card) {
            CardInventoryViewUIController* cell = cardCellTemplate(ContentTransform);
            cell->OpenFullPageCardDetailOnClick = true;
            cell->HideCardOptionsOnClick = true;
            cell->ShowCardSelectedHighlight = false;
            cell->Show(cards[i].Card, cards[i].IsNew);
            platform::Transform& t = cell->transform();
            t.SetLocalScale({0, 0, 1});
            platform::Tween::Scale(t, {1, 1, 1}, kCellGrowSeconds).SetEase(platform::Ease::OutBack);
            ShownObjects.push_back(cell->gameObject());
        }
        co_await platform::WaitForSeconds(kCellGapSeconds);
    }
}

void SummonResultsPanelUI::Close() {
    // The cells stay in ShownObjects after closing; the next Show destroys them.
    StopReveal();
    if (gameObject()->activeSelf()) PopUpAnimationManager::HidePanel(*gameObject(), true, true);
}

}  // namespace rw
