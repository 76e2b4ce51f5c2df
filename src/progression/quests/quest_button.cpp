/*
 * Drives one quest card by turning a quest slot's stored state into one of two views, a cooldown
 * or a quest with its progress bars. Init picks the view and must run before the other methods,
 * because it stores the slot that they read. Progress the player has not seen is only flagged at
 * first; DoAnimateProgress plays it later and then marks it as seen. A tap goes to the cooldown
 * notice, the reward or the description, depending on the slot's state at that moment. Both texts
 * share one popup, which the next touch closes.
 */
#include "progression/quests/quest_button.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "progression/quests/objective_progress_widget.h"
#include "state/design/design_information.h"
#include "state/helpers/orv_utils.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

// Reads an index past the end as 0, so a quest may require more kinds than have been counted. With
// counts {2} and three requirements, the rows get 2, 0 and 0.
int CountAt(const std::vector<int>& counts, int index) {
    return index < Count(counts) ? counts[index] : 0;
}

}  // namespace

// May run again on the same card. The cooldown outranks a quest that the slot still holds, so that
// quest stays out of view, and the card does not wiggle, until the time has passed.
void QuestButton::Init(ObjectiveProgress& prog) {
    progress = prog;
    NeedsAnimateProgress = false;
    const Objective* objective = IsCoolingDown() ? nullptr : prog.Objective();
    CooldownState->SetActive(!objective);
    ActiveState->SetActive(objective != nullptr);
    objective ? SetupProgress(*objective) : SetupCooldown();
    OrvUtils::SetAnimatorBool(CompleteAnimator, "Wiggle", objective && prog.Status() == ObjectiveStatus::Accomplished);
}

// The comparison is strict, so the slot is available at the very second of nextAvailableTime.
bool QuestButton::IsCoolingDown() const {
    return ZotTime::CurrentClientTime() < progress->nextAvailableTime;
}

// A slot for which no quest could be found looks the same, without a countdown.
void QuestButton::SetupCooldown() {
    CooldownText->EndTime = IsCoolingDown() ? progress->nextAvailableTime : 0;
    Object().SetHeight(CooldownHeight);
}

void QuestButton::SetupProgress(const Objective& objective) {
    // Rows from an earlier call go first, since the loop below appends; otherwise a second Init
    // would show each fish twice.
    QuenzelExtensions::DestroyAndClear(allFishWidgets);
    Title->text = objective.Title;
    const int fishKinds = Count(objective.FishRequirements);
    for (int i = 0; i < fishKinds; ++i) {
        const FishRequirement& requirement = objective.FishRequirements[i];
        const FishConfig* species = DesignInformation::Instance->FishConfigForId(requirement.FishId);
        auto& widget = *allFishWidgets.emplace_back(BuildObjectiveProgressWidget(*ActiveState));
        widget.Init(CountAt(progress->SeenFishProgress(), i), CountAt(progress->FishProgress(), i),
                    requirement.RequiredAmount, species ? species->FishTileImage() : defaultIcon);
        // One row with an unseen rise is enough to flag the card. Init has cleared the flag, so
        // nothing carries over from the previous quest.
        NeedsAnimateProgress |= widget.NeedsAnimate;
    }
    DefaultProgressWidget->Object().SetActive(fishKinds == 0);
    if (fishKinds == 0) {
        DefaultProgressWidget->Init(progress->SeenProgress(), progress->Progress(), objective.RequiredAmount,
                                    objective.Icon.empty() ? defaultIcon : objective.Icon);
        NeedsAnimateProgress = DefaultProgressWidget->NeedsAnimate;
    }
    NewBanner->SetActive(!progress->HasSeenTooltip);
    // Three kinds of fish give 3 * 210 + 180 = 810. A quest without fish still needs the default
    // row, hence the minimum of one, which gives 390.
    Object().SetHeight(static_cast<float>(std::max(fishKinds, 1)) * RowHeight + FrameHeight);
}

void QuestButton::DoAnimateProgress() {
    // The default widget stands in only when there are no fish rows, matching the choice made in
    // SetupProgress.
    for (const auto& widget : allFishWidgets.empty() ? std::vector{DefaultProgressWidget} : allFishWidgets) {
        if (widget->NeedsAnimate) widget->AnimateProgress();
    }
    // Marking the counts as seen here does not disturb the running animations, which were started
    // with the widgets' own copies of the numbers.
    progress->MarkProgressSeen();
    NeedsAnimateProgress = false;
}

// The cooldown is tested first because an accomplished quest can sit in a slot that is still
// cooling down, and must not be collected then.
void QuestButton::OnTap() {
    if (IsCoolingDown()) {
        ShowPopup("Cooldown", "Quest is in cooldown state and will be available soon.");
    } else if (progress->Status() == ObjectiveStatus::Accomplished) {
        Collect();
    } else if (progress->Status() == ObjectiveStatus::InProgress) {
        Describe(*progress->Objective());
    }
}

// Collects and saves before the overlay opens, so neither step waits for the player to close it.
void QuestButton::Collect() {
    UserState::Instance->objectiveProgressManager->CollectFinishedRewards(*progress);
    UserState::Instance->SaveState();
    // The overlay travels with a switch of screens, so the menu may be gone when it closes.
    const auto afterReward = [menu = Parent] {
        // Free slots are filled before UpdateButtons, so that the refreshed cards can show the new
        // quests.
        UserState::Instance->objectiveProgressManager->TryStartObjectives(ZotTime::CurrentClientTime(), false);
        if (!menu) return;
        menu->UpdateButtons();
        menu->TryShowOverlay();
    };
    // The callback captures the menu's handle and not this card, so it does not rely on the card
    // outliving the overlay.
    UIManager::Instance->ShowOverlay(OverlayType::QuestRewardOverlay, Action::Unowned(afterReward));
}

void QuestButton::Describe(const Objective& objective) {
    // The exchange sets the flag and returns its old value, so only the first look at a quest
    // causes a save.
    if (!std::exchange(progress->HasSeenTooltip, true)) UserState::Instance->SaveState();
    NewBanner->SetActive(false);
    ShowPopup(objective.Title, objective.HasVariableRequiredAmount()
                                   ? ReplaceAll(objective.Description, "{0}", std::to_string(objective.RequiredAmount))
                                   : objective.Description);
}

void QuestButton::ShowPopup(std::string title, std::string text) {
    descriptionTitle->text = std::move(title);
    description->text = std::move(text);
    descriptionPopup->SetActive(true);
    popupShown = true;
    Run(UpdatePopupLayout());
}

// The new texts change the popup's size. It stays transparent until the end of the frame, when the
// layout is rebuilt, so the old arrangement is not seen.
Routine QuestButton::UpdatePopupLayout() {
    descriptionPopup->opacity = 0;
    co_await EndOfFrame();
    RebuildLayout(*descriptionPopup);
    descriptionPopup->opacity = 1;
}

void QuestButton::Update() {
    const auto& touch = Input::Get().FirstTouch();
    // Only the start of a touch counts, so moving or lifting a finger leaves the popup open.
    if (popupShown && touch && touch->phase == TouchPhase::Began) HideOverlay();
}

void QuestButton::HideOverlay() {
    popupShown = false;
    descriptionPopup->SetActive(false);
}

}  // namespace quenzel
