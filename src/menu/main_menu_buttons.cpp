/*
 * Refreshes the menu's buttons, badges, tooltips and quest slots from the player's state, and
 * picks which button wiggles to draw the eye. UpdateButtons is the entry point: it settles the buy
 * and rematch tooltips first, then lets DrawAttention drive the animators, because an active
 * tooltip or a showing overlay stops the wiggling. It ends with the fish tooltips and the quests.
 * TryShowTooltip refuses while a tooltip is up, so the order in which callers ask decides which
 * one appears.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "menu/shorthands.h"
#include "progression/daily/daily_reward_gems.h"
#include "progression/quests/quest_button.h"
#include "state/helpers/orv_utils.h"
#include "state/quests/objectives_progress_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {

void MainMenu::UpdateButtons() {
    UpdateDailyCatchButton();
    BuyFishButton->SetActive(Tanks().NumberOfFish() > 0);
    ExtrasButton->SetActive(User().CurrentProgressionLevelIndex >= DailyRewardShopNotification::FirstLevelIndex);
    const int affordableFish = Count(Tanks().GetPurchasableFish(User().Shells.AllCurrency()));

    // These are the animators whose flags get rewritten in this pass, so a button that has lost
    // the highlight stops wiggling. The play buttons take part only until their sheen has been
    // shown; after that ChooseHighlight no longer returns them either.
    Animators candidates = DailyCatchAnimators;
    candidates.insert(candidates.end(), GachaAnimators.begin(), GachaAnimators.end());
    if (!hasShownPlaySheen) candidates.insert(candidates.end(), PlayAnimators.begin(), PlayAnimators.end());
    candidates.push_back(dailyPuzzle->DailyPuzzlePlay->Get<quenzel::Animator>());
    const Animators highlighted = ChooseHighlight(affordableFish > 0);

    // The buy tooltip goes before the rematch one, which is refused while another tooltip is
    // active. Hiding it here when nothing is affordable frees the place.
    if (affordableFish > 0) {
        TryShowTooltip(*BuyTooltip, false);
    } else {
        BuyTooltip->SetActive(false);
    }
    UpdateRematchTooltip();
    BuyFishBadge->SetActive(affordableFish > 0);
    BuyFishBadgeText->text = std::to_string(affordableFish);
    DrawAttention(candidates, highlighted);
    DailyEventTooltip->SetActive(false);
    UpdateQuickButtons();
}

void MainMenu::UpdateQuickButtons() {
    CheckForFishTooltips();
    UpdateQuestUI();
}

void MainMenu::UpdateDailyCatchButton() {
    const DailyBoxState box = User().GetDailyBoxState();
    const bool collected = box == DailyBoxState::Collected;
    DailyCatchButton->SetActive(box != DailyBoxState::Locked);
    PrizeBoxButton->SetActive(box != DailyBoxState::Locked);
    DailyCatchButtonCooldownState->SetActive(collected);
    DailyCatchButtonNotCooldownState->SetActive(!collected);
    // The countdown's expiry calls UpdateButtons again, which swaps the faces back once the box is
    // no longer Collected.
    if (collected) DailyCatchTimer->EndTime = ZotTime::SecondsFromNow(User().SecondsUntilNextDailyBox());
}

// The first match wins, so one group at most is highlighted: with the daily box available and two
// fish affordable, the daily catch wiggles while the shop's badge still shows 2.
MainMenu::Animators MainMenu::ChooseHighlight(bool canBuyFish) {
    if (User().GetDailyBoxState() == DailyBoxState::Available) return DailyCatchAnimators;
    if (canBuyFish) return GachaAnimators;
    if (User().GetDailyPuzzleStatus() == DailyPuzzleStatus::Available) {
        return {dailyPuzzle->DailyPuzzlePlay->Get<quenzel::Animator>()};
    }
    if (hasShownPlaySheen || User().IsComplete()) return {};
    return PlayAnimators;
}

void MainMenu::DrawAttention(const Animators& candidates, const Animators& highlighted) {
    const bool allowed = !IsTooltipActive() && !UI().IsShowingOverlay();
    if (!allowed) StopWiggling();
    const bool sheen = showSheen && allowed && !disableButtons;
    for (const auto& animator : candidates) {
        const bool isHighlighted = std::ranges::count(highlighted, animator) > 0;
        OrvUtils::SetAnimatorBool(animator, "IsPlay", std::ranges::count(PlayAnimators, animator) > 0);
        OrvUtils::SetAnimatorBool(animator, "Wiggle", isHighlighted && allowed);
        if (!isHighlighted) continue;
        if (sheen) OrvUtils::SetAnimatorTrigger(animator, "Sheen");
        animator->Object().Parent()->BringToFront();
    }
    // The play buttons shine once a visit, and only where the player can see it and tap them.
    if (sheen && highlighted == PlayAnimators) hasShownPlaySheen = true;
}

// The play buttons keep wiggling after they have left the candidates, so each button is stopped here.
void MainMenu::StopWiggling() {
    for (const Animators* group : {&DailyCatchAnimators, &GachaAnimators, &PlayAnimators}) {
        for (const auto& animator : *group) OrvUtils::SetAnimatorBool(animator, "Wiggle", false);
    }
    OrvUtils::SetAnimatorBool(dailyPuzzle->DailyPuzzlePlay->Get<quenzel::Animator>(), "Wiggle", false);
}

std::vector<Ref<SceneObject>> MainMenu::Tooltips() const {
    return {FirstPlayTooltip, PlayTooltip, BuyTooltip, RematchTooltip, DailyEventTooltip};
}

bool MainMenu::IsTooltipActive() const {
    return std::ranges::any_of(Tooltips(), [](const auto& tooltip) { return tooltip->IsActive(); });
}

// force skips only the canShowTooltips check; an active tooltip or an overlay still refuses the
// request. A tooltip that is already up also counts as active, so asking for it again changes
// nothing.
void MainMenu::TryShowTooltip(SceneObject& tooltip, bool force) {
    if (IsTooltipActive() || UI().IsShowingOverlay() || !(force || canShowTooltips)) return;
    tooltip.SetActive(true).Get<quenzel::Animator>().SetBool("Hidden", false);
    StopWiggling();
}

void MainMenu::HideTooltips(bool hidden) {
    for (const auto& tooltip : Tooltips()) tooltip->Get<quenzel::Animator>().SetBool("Hidden", hidden);
}

void MainMenu::UpdateQuestUI() {
    ObjectivesProgressManager& quests = *User().objectiveProgressManager;
    quests.ComputeShouldNotifyUser();
    quests.TryStartObjectives(ZotTime::CurrentClientTime(), true);
    QuestContainer->SetActive(quests.ShouldShowObjectives());
    if (!quests.ShouldShowObjectives()) return;

    QuestButton* accomplished = nullptr;
    // Buttons beyond the list of progresses are hidden: with three buttons and two quests, the
    // third goes. If several quests are ready to pay, the last one found is tapped, and the others
    // wait for a later refresh.
    for (int i = 0; i < Count(QuestButtons); ++i) {
        QuestButton& button = *QuestButtons[i];
        if (!button.Object().SetActive(i < Count(quests.progresses)).IsActive()) continue;
        button.Init(quests.progresses[i]);
        // One that cools down is collected when its countdown ends.
        if (quests.progresses[i].Status() == ObjectiveStatus::Accomplished && !button.IsCoolingDown()) {
            accomplished = &button;
        }
    }
    // A quest is paid only once the player has been shown what quests are.
    const bool introduced = quests.status != ObjectivesStatus::Unviewed;
    if (accomplished && introduced && !isLeavingScreen && !UI().IsShowingOverlay()) accomplished->OnTap();
}

}  // namespace quenzel
