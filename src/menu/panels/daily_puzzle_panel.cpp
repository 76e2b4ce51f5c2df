/*
 * Keeps the daily puzzle's corner of the menu in step with the user's state, and runs its taps,
 * pop-ups and streak reward. The state lives in User(); the panel reads it afresh and pushes it
 * into the widgets. Newly credited puzzles are first counted in by a routine, and only then
 * revealed to the ordinary refresh. When a step is finished, control mostly goes back to the menu,
 * which picks the next overlay.
 */
#include "menu/panels/daily_puzzle_panel.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "progression/daily/daily_widgets.h"
#include "progression/quests/objective_progress_widget.h"
#include "state/design/design_records.h"

namespace quenzel {

void DailyPuzzlePanel::UpdateDailyPuzzleUI() {
    const DailyPuzzleStatus status = User().GetDailyPuzzleStatus();
    DailyPuzzleQuestWidget->SetActive(status != DailyPuzzleStatus::Locked);
    DailyPuzzleComplete->SetActive(status == DailyPuzzleStatus::TodayComplete);
    // Until the first play, an available puzzle shows the streak widget but not this button.
    DailyPuzzlePlay->SetActive(status == DailyPuzzleStatus::Available && User().HasSeenDailyPuzzleFTUE);

    const DailyPuzzleStreakInfo& streak = User().GetDailyPuzzleStreakInfo();
    // The count is capped for display: 7 puzzles towards a streak of 5 read "5/5".
    const int shown = std::min(User().DailyPuzzlesComplete.Currency(), streak.Requirement);
    DailyPuzzleQuestProgress->Init(shown, shown, streak.Requirement, streak.RewardIcon);
    DailyPuzzleQuestProgress->Checkmark->SetActive(false);
    const bool justCompleted = IsStreakJustCompleted();
    for (const auto& text : DailyPuzzleProgressTexts) {
        text->Object().SetActive(!justCompleted);
        text->text = fmt::format("{}/{}", shown, streak.Requirement);
    }
    for (const auto& text : DailyPuzzleProgressCompleteTexts) text->Object().SetActive(justCompleted);
}

void DailyPuzzlePanel::AnimateDailyPuzzleProgress() {
    // A call during a running count is dropped, so two routines never drive the same widget.
    if (!progressAnimation.IsRunning()) progressAnimation = Run(DoAnimateDailyPuzzleProgress());
}

Routine DailyPuzzlePanel::DoAnimateDailyPuzzleProgress() {
    const int progress = User().DailyPuzzlesComplete.AllCurrency();
    const int requirement = User().GetDailyPuzzleStreakInfo().Requirement;
    co_await DailyPuzzleQuestProgress->DoAnimateProgress(progress, requirement);
    // Unhiding waits for the animation, so that a refresh in the meantime does not give the new
    // count away. It must still precede the update below, which reads the visible count.
    User().DailyPuzzlesComplete.UnhideAllCurrency();
    // At 3 of 5 the panel just refreshes; at 5 of 5 the menu takes over.
    progress < requirement ? UpdateDailyPuzzleUI() : menu->TryShowOverlay();
}

void DailyPuzzlePanel::OnPlayDailyPuzzle() {
    if (!menu->TakesTaps()) return;
    menu->DelayPulse();
    PlaySound("Click");
    const auto today = User().GetTodaysDailyPuzzleState();
    // Leaving before the flag is touched keeps the introduction unspent when there is no puzzle
    // today.
    if (!today) return;
    // The exchange marks the introduction as seen and yields the old value, so the first tap lands
    // in the else branch, the one that has a change to save.
    if (std::exchange(User().HasSeenDailyPuzzleFTUE, true)) {
        const bool available = User().GetDailyPuzzleStatus() == DailyPuzzleStatus::Available;
        TrackMenuTap(available ? OrvButtonId::MenuDailyPuzzleButton : OrvButtonId::MenuDailyPuzzleCooldownButton);
    } else {
        TrackMenuTap(OrvButtonId::MenuDailyPuzzleFTUEButton);
        User().SaveState();
    }
    menu->OpenPuzzle(*today->Puzzle);
}

void DailyPuzzlePanel::ShowInfoPopup() {
    constexpr float PipRoom = 900, LargestPip = 130;
    const DailyPuzzleStreakInfo& streak = User().GetDailyPuzzleStreakInfo();
    streakGoal->text = Tr("StreakGoal", streak.Requirement, streak.RewardDescription);
    streakPrizeIcon->picture = streak.RewardIcon;
    // The pop-up is reused, so the pips of the last showing have to go first.
    streakPips->DestroyChildren();
    // A streak of 5 would allow 180 each and is held to 130; a streak of 9 gets 100.
    const float pipSize = std::min(PipRoom / static_cast<float>(streak.Requirement), LargestPip);
    for (int i = 0; i < streak.Requirement; ++i) {
        BuildFillingPip(*streakPips, pipSize).SetFillPercent(i < User().DailyPuzzlesComplete.Currency() ? 1 : 0);
    }
    DailyPuzzleInfoPopup->SetActive(true);
    TrackMenuPopup(User().HasSeenDailyPuzzleFTUE ? OrvPopupId::DailyPuzzleQuestInfo
                                                 : OrvPopupId::DailyPuzzleQuestIntro);
}

void DailyPuzzlePanel::CloseDailyPuzzlePopup() {
    DailyPuzzleInfoPopup->SetActive(false);
    // A reward may have come due behind the pop-up.
    if (User().HasSeenDailyPuzzleFTUE) return menu->TryShowOverlay();
    // OnPlayDailyPuzzle sets the flag tested above, so once it has opened a puzzle, later closings
    // take the other way.
    UI().ShowOverlay(OverlayType::FTUE_PlayDailyPuzzle, {*this, &DailyPuzzlePanel::OnPlayDailyPuzzle});
}

void DailyPuzzlePanel::OfferStreakReward() {
    // Comes after any UpdateDailyPuzzleUI, which sets DailyPuzzleComplete from the status and
    // leaves the reward button alone.
    DailyPuzzleRewardButton->SetActive(true);
    DailyPuzzleComplete->SetActive(false);
}

void DailyPuzzlePanel::ShowDailyRewardOverlay() {
    const DailyPuzzleStreakInfo& streak = User().GetDailyPuzzleStreakInfo();
    // A streak that pays two things counts as neither kind, even if one of them is a fish.
    const auto isOnly = [&streak](Reward::Type type) {
        return streak.Rewards.size() == 1 && streak.Rewards[0].type == type;
    };
    const bool isFish = isOnly(Reward::Type::Fish), isBucks = isOnly(Reward::Type::Buck);
    DailyPuzzleStreakCompletePopupFishState->SetActive(isFish);
    DailyPuzzleStreakCompletePopupGemsState->SetActive(isBucks);
    DailyPuzzleStreakCompleteFishIcon->picture = streak.RewardIcon;
    DailyPuzzleStreakCompleteFishText->text = "You've earned " + WithIndefiniteArticle(streak.RewardDescription) + "!";
    DailyPuzzleStreakCompleteGemsText->text = "You've earned " + streak.RewardDescription + "!";
    if (!isFish && !isBucks) Log::Error("Not sure what type of daily challenge streak quest this is!");
    DailyPuzzleStreakCompletePopup->SetActive(true);
    TrackMenuPopup(OrvPopupId::DailyPuzzleQuestComplete);
}

void DailyPuzzlePanel::CollectDailyPuzzleStreakReward() {
    // The streak is checked again at the moment of paying, so a call without a complete one adds
    // nothing. Paying precedes the refresh, which then shows the state it leaves.
    const auto fish = User().IsDailyPuzzleStreakComplete(true) ? User().AddDailyPuzzleStreakReward() : nullptr;
    DailyPuzzleStreakCompletePopup->SetActive(false);
    DailyPuzzleRewardButton->SetActive(false);
    UpdateDailyPuzzleUI();
    // A null fish, which an incomplete streak also gives, skips the reveal.
    fish ? menu->Reveal(BoughtItemInfo::ForFish(fish)) : menu->TryShowOverlay();
}

}  // namespace quenzel
