#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

constexpr ZotTime::Rotation BoxDays{UserState::SECONDS_PER_PRIZE_BOX, UserState::PRIZE_BOX_ROTATION_OFFSET};
constexpr ZotTime::Rotation HintDays{UserState::SECONDS_PER_HINT_REFRESH, UserState::HINT_REFRESH_ROTATION_OFFSET};

/// The days paid say which days were: a day after one paid later, as a traveller westward finds, still pays. The last
/// day alone holds back the days up to it only where the days paid do not know it.
bool IsAfterLast(int lastDay, const PaidDays& paid, int today) {
    return lastDay < today || paid.Has(lastDay);
}

}  // namespace

int UserState::CurrentDailyBoxDate(std::int64_t localTimestamp) {
    return BoxDays.NumberAt(localTimestamp);
}

int UserState::FirstDay() const {
    return DailyPuzzleManager::FirstLoginDate(UserStats);
}

DailyBoxState UserState::GetDailyBoxState() const {
    if (CurrentLevelNumber() < DesignInformation::Instance->DailyBoxUnlockedLevel) return DailyBoxState::Locked;
    const int today = CurrentDailyBoxDate();
    const bool isDue =
        IsAfterLast(LastDailyBoxDate, DailyBoxDays, today) && !DailyBoxDays.Has(today) && today >= FirstDay();
    return isDue ? DailyBoxState::Available : DailyBoxState::Collected;
}

int UserState::SecondsUntilNextDailyBox() const {
    return BoxDays.SecondsUntilNext();
}

std::optional<Reward> UserState::GetDailyBoxReward() const {
    return PossibleReward::ChooseRandomReward(DesignInformation::Instance->DailyBoxAmounts);
}

void UserState::CollectDailyBox(const std::optional<Reward>& reward) {
    if (reward) AddReward(*reward, false);
    LastDailyBoxDate = CurrentDailyBoxDate();
    DailyBoxDays.Add(LastDailyBoxDate);
    UserStats.DidOpenDailyBox();
    SaveState();
    UserStats.UpdateMixpanelPerson(false);
}

/// The last days that the last visit left ahead are read back to the last ones paid before today, and each wait runs no
/// longer than a full one from now. The days paid ahead stay paid, so that none pays again when the clock comes round
/// to it, and today pays unless it was paid itself.
void UserState::CatchUpWithClock() {
    LastDailyBoxDate = std::min(LastDailyBoxDate, DailyBoxDays.LastUpTo(CurrentDailyBoxDate() - 1).value_or(0));
    LastHintRefreshDate =
        std::min(LastHintRefreshDate, HintRefreshDays.LastUpTo(CurrentHintRefreshDate() - 1).value_or(0));
    LatestClockReading = ZotTime::CurrentClientTime();
    const std::int64_t unlockDate = ZotTime::SecondsFromNow(DesignInformation::Instance->DailyPuzzleUnlockDelay);
    DailyPuzzleUnlockDate = std::min(DailyPuzzleUnlockDate, unlockDate);
    for (const FishList* fish : {&UserTanksState.Fish, &UserTanksState.InactiveFish}) {
        for (const auto& one : *fish) one->CatchUpWithClock();
    }
    const std::int64_t questDate = ZotTime::SecondsFromNow(DesignInformation::Instance->objectiveCooldown);
    for (ObjectiveProgress& slot : objectiveProgressManager->progresses) {
        slot.nextAvailableTime = std::min(slot.nextAvailableTime, questDate);
    }
    needSave = true;
}

int UserState::CurrentHintRefreshDate(std::int64_t localTimestamp) {
    return HintDays.NumberAt(localTimestamp);
}

bool UserState::TryHintRefresh() {
    const int today = CurrentHintRefreshDate();
    if (!IsAfterLast(LastHintRefreshDate, HintRefreshDays, today) || HintRefreshDays.Has(today) || today < FirstDay())
        return false;

    LastHintRefreshDate = today;
    HintRefreshDays.Add(today);
    UserStats.OnDailyHintsRefreshed();
    for (bool* hasHint : {&HasDailyBasicHint, &HasDailyRocketHint, &HasDailyBullseyeHint}) {
        if (!std::exchange(*hasHint, true)) UserStats.OnDailyHintGiven();
    }
    return true;
}

DailyPuzzleStatus UserState::GetDailyPuzzleStatus(int daysFromNow) {
    return DailyPuzzleManager::GetDailyPuzzleStatus(*this, daysFromNow);
}

UserState::PuzzleStatePtr UserState::GetTodaysDailyPuzzleState() {
    const Puzzle* puzzle = DailyPuzzleManager::GetTodaysDailyPuzzle(UserStats);
    if (!puzzle) return nullptr;
    if (!HoldsTodaysProgress(*puzzle)) BeginDailyPuzzle(*puzzle);
    return DailyPuzzleState;
}

bool UserState::HoldsTodaysProgress(const Puzzle& puzzle) const {
    // The rotation comes round again, but the starter puzzle is played once, on whichever day that turns out to be.
    return DailyPuzzleState && DailyPuzzleState->Puzzle == &puzzle &&
           (puzzle.IsFTUEDailyPuzzle || DailyPuzzleState->StartDay == DailyPuzzleManager::CurrentPuzzleDate());
}

/// Drops whatever was held: a finished puzzle is paid by the puzzle screen before it leaves, or at the next start.
void UserState::BeginDailyPuzzle(const Puzzle& puzzle) {
    DailyPuzzleState = std::make_shared<UserPuzzleState>(puzzle);
}

bool UserState::IsDailyPaymentDue() const {
    return DailyPuzzleState && DailyPuzzleState->IsComplete && !DailyPuzzleState->IsPaid &&
           !DailyPuzzleDays.Has(DailyPuzzleState->StartDay);
}

/// Pays, at the start, for a daily puzzle that the last run left between its last word and its celebration, so no
/// screen counts the rewards up.
void UserState::PayInterruptedDailyPuzzle() {
    if (!IsDailyPaymentDue()) return;
    PuzzleIsComplete(DailyPuzzleState);
    UXState::Instance->ClusterRewardsEarned.clear();
    UnhideAllCurrencies();
}

std::optional<Reward> UserState::GetDailyPuzzleReward() {
    if (!dailyPuzzleReward) {
        dailyPuzzleReward = PossibleReward::ChooseRandomReward(DesignInformation::Instance->DailyPuzzleAmounts);
    }
    return dailyPuzzleReward;
}

const DailyPuzzleStreakInfo& UserState::GetDailyPuzzleStreakInfo() const {
    return DailyPuzzleManager::GetDailyPuzzleStreakInfo(DailyPuzzleStreaksComplete);
}

bool UserState::IsDailyPuzzleStreakComplete(bool includeHidden) const {
    const int finished = includeHidden ? DailyPuzzlesComplete.AllCurrency() : DailyPuzzlesComplete.Currency();
    return finished >= GetDailyPuzzleStreakInfo().Requirement;
}

std::shared_ptr<Fish> UserState::AddDailyPuzzleStreakReward() {
    const DailyPuzzleStreakInfo& streak = GetDailyPuzzleStreakInfo();
    const FishConfig* species = nullptr;
    std::vector<Reward> otherRewards;
    for (const Reward& reward : streak.Rewards) {
        if (reward.IsCurrency()) {
            AddReward(otherRewards.emplace_back(reward), false);
        } else {
            species = DesignInformation::Instance->FishConfigForId(reward.id);
        }
    }

    DailyPuzzleStreaksComplete = SaturatingAdd(DailyPuzzleStreaksComplete, 1);
    DailyPuzzlesComplete.AddCurrency(-streak.Requirement);
    auto fish = species ? UserTanksState.BuyFish(*species, true) : nullptr;
    SaveState();
    Reporter().TrackDailyPuzzleQuestCompleted(*this, streak.Requirement, species, otherRewards);
    return fish;
}

}  // namespace quenzel
