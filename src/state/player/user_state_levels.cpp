/*
 * Carries the player along the progression levels and settles finished progression, daily and
 * event puzzles. GetOrCreatePuzzleState hands out the state to play on; PuzzleIsComplete takes the
 * finished state, turns it away if it is not due, and otherwise pays, reports, advances and saves.
 * SetCurrentLevel moves CurrentProgressionLevelIndex and currentProgressionLevel together, while
 * ReplayedPuzzles keeps states by index so that a level can be reopened. The remaining functions
 * watch over stamina for a level, count ignored nudges, pick teasers and gather facts about the
 * player as JSON.
 */
#include "base/json.h"
#include "engine/resources/settings.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/lists.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/quests/objective_events.h"
#include "state/quests/objectives_progress_manager.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// A player who has used more hints than this counts as "HighHint".
constexpr int FewHints = 5;

UserState::PuzzleStatePtr FreshLevel(int index) {
    return std::make_shared<UserPuzzleState>(EntryOrLast(PuzzleManager::PROGRESSION_PUZZLES(), index));
}

// Counts an unbroken run: one call with the nudge inactive sets it back to 0.
void CountIgnored(int& timesIgnored, bool isNudgeActive) {
    timesIgnored = isNudgeActive ? SaturatingAdd(timesIgnored, 1) : 0;
}

const char* Digit(bool flag) {
    return flag ? "1" : "0";
}

void AddOfferFacts(const LimitedTimeOfferManager& offers, Json& facts) {
    using enum LimitedTimeOffer::Status;
    for (const auto type : ValuesOf<LimitedTimeOffer::Type>()) {
        const auto status = offers.StatusForOffer(type);
        // A bought offer counts as seen too. For other statuses the key is left out rather than
        // set to "0".
        if (status == Active || status == Expired || status == Bought) facts["Seen" + NameOf(type)] = "1";
        if (status == Bought) facts["Bought" + NameOf(type)] = "1";
    }
}

void AddFishFacts(const UserTanksState& tanks, Json& facts) {
    facts["TotalFish"] = tanks.NumberOfFish();
    if (tanks.CurrentTank().HasReefUpgrade()) facts["HasReefUpgrade"] = "TRUE";
    facts["UpgradableFish"] = std::ranges::count_if(tanks.Fish, &Fish::HasNextUpgrade);
    facts["RewardGeneratingFish"] = std::ranges::count_if(
        tanks.Fish, [](const auto& fish) { return !fish->FishConfig().RewardGenerators.empty(); });
    facts["Income"] = tanks.GetTotalIncome();
}

}  // namespace

UserState::PuzzleStatePtr UserState::CurrentLevel() {
    const Puzzle* onScreen = screens->PuzzleOnScreen();
    return onScreen && onScreen->IsDailyPuzzle ? DailyPuzzleState : currentProgressionLevel;
}

UserState::PuzzleStatePtr UserState::GetOrCreatePuzzleState(const Puzzle& puzzle) {
    if (puzzle.IsDailyPuzzle) {
        // Puzzles are told apart by address, so the caller must pass the shared object and not a
        // copy, which would throw the held progress away.
        if (!DailyPuzzleState || DailyPuzzleState->Puzzle != &puzzle) BeginDailyPuzzle(puzzle);
        return DailyPuzzleState;
    }
    if (puzzle.IsEventPuzzle) return UserEventState->CurrentEventLevel;

    const int index = puzzle.PuzzleIndex;
    // Asking for the level after a completed one moves the player on: with index 6 complete, a
    // request for 7 makes 7 current, and the next line returns its state.
    if (index == CurrentProgressionLevelIndex + 1 && currentProgressionLevel->IsComplete) SetCurrentLevel(index);
    if (index == CurrentProgressionLevelIndex) return currentProgressionLevel;

    // Held by reference, so that the state made below is stored in the map and the next request
    // gets the same progress.
    PuzzleStatePtr& replay = ReplayedPuzzles[index];
    if (!replay) replay = std::make_shared<UserPuzzleState>(puzzle);
    return replay;
}

void UserState::SetCurrentLevel(int index) {
    // The upper bound is the puzzle count itself, one past the last index, which leaves room for a
    // player who has finished them all.
    CurrentProgressionLevelIndex = std::clamp(index, 0, PuzzleManager::GetPuzzleCount());
    HasSpentStaminaForCurrentLevel = false;
    if (!IsComplete()) {
        // The current level shares its state with the replay map, so progress made in a replay
        // before it became current is kept.
        PuzzleStatePtr& level = ReplayedPuzzles[CurrentProgressionLevelIndex];
        if (!level) {
            level = FreshLevel(CurrentProgressionLevelIndex);
            UserStats.MarkDirty();
        }
        currentProgressionLevel = level;
    } else if (currentProgressionLevel->Puzzle != &PuzzleManager::PROGRESSION_PUZZLES().back()) {
        // Nothing is open to play, but currentProgressionLevel is dereferenced elsewhere without a
        // null check and so must still hold a level. One already on the last puzzle is kept as it
        // is.
        currentProgressionLevel = FreshLevel(CurrentProgressionLevelIndex);
    }

    const DesignInformation& design = *DesignInformation::Instance;
    if (CurrentLevelNumber() >= design.StartInterstitialAdsLevelNumber) ShouldShowLevelAd = true;
    // Tested for equality, so the banner is requested on arriving at that level and not again at
    // each later one.
    if (CurrentLevelNumber() == design.StartBannerAdsLevelNumber) ads->LoadBannerAd();
    ObjectiveEvents::RegisterCompleteLevelEvent(CurrentProgressionLevelIndex);
}

void UserState::ResetCurrentLevel() {
    currentProgressionLevel = FreshLevel(CurrentProgressionLevelIndex);
    ReplayedPuzzles.clear();
}

// Also true while the current level's group is locked, so it can turn false again once the group
// opens.
bool UserState::IsComplete() const {
    const Puzzle* puzzle = PuzzleManager::GetPuzzleWithIndex(CurrentProgressionLevelIndex);
    return !puzzle || puzzle->PuzzleGroup->IsLocked;
}

bool UserState::IsPuzzleComplete(int index) const {
    return index < CurrentProgressionLevelIndex ||
           (index == CurrentProgressionLevelIndex && currentProgressionLevel->IsComplete);
}

// Takes its own share of the state, which keeps it alive while the steps below replace the current
// event or progression level. Returns false, having changed nothing, when no payment is due.
bool UserState::PuzzleIsComplete(PuzzleStatePtr state) {
    const Puzzle& puzzle = *state->Puzzle;
    // A progression level is due only while it is the current one, so replays of earlier levels
    // pay nothing. A daily puzzle is also checked against the days already paid, since a fresh
    // state for the same day would not be marked as paid.
    const bool isDue = puzzle.IsProgressionPuzzle() ? state == currentProgressionLevel && !IsComplete()
                       : puzzle.IsDailyPuzzle       ? !state->IsPaid && !DailyPuzzleDays.Has(state->StartDay)
                                                    : !state->IsPaid;
    if (!isDue) return false;
    state->IsPaid = true;
    if (puzzle.IsDailyPuzzle) DailyPuzzleDays.Add(state->StartDay);

    const std::optional<Reward> dailyReward = puzzle.IsDailyPuzzle ? GetDailyPuzzleReward() : std::nullopt;
    if (dailyReward) AddReward(*dailyReward, true);
    // Credited first, so that the report shows the wallets with the word rewards in them.
    PuzzleClusterComplete();
    // Must run before the event or level moves on below, so that the report still sees the player
    // at the finished puzzle.
    ReportFinishedPuzzle(*state, dailyReward);

    if (puzzle.IsDailyPuzzle) UserStats.DidCompleteDailyPuzzle();
    if (puzzle.IsEventPuzzle) OnCompleteCampaignLevel(*state);
    if (puzzle.IsProgressionPuzzle()) AdvancePastLevel(*state);
    // Reads the index after AdvancePastLevel: with a threshold of 10, finishing index 9 already
    // counts.
    if (CurrentProgressionLevelIndex >= DesignInformation::Instance->StartInterstitialAdsLevelNumber) {
        UserStats.OnPostAdPuzzleComplete();
    }

    if (!puzzle.HasOpponent) {
        UserTanksState.FeedFish();
        if (puzzle.IsProgressionPuzzle()) AddHiddenCurrency(puzzle.CoinsForCompletion(), CurrencyType::Shell);
        for (const auto& fish : UserTanksState.Fish) fish->Collect();
    }
    SaveState();
    // A level's end is a moment worth keeping whatever befalls the file later.
    Settings::Get().Sync();
    UserStats.UpdateMixpanelPerson(false);
    return true;
}

void UserState::ReportFinishedPuzzle(const UserPuzzleState& state, const std::optional<Reward>& dailyReward) {
    // A draw is reported as failed, in step with IsNodeWon.
    if (state.HasOpponent() && state.Score <= state.OpponentScore) {
        Reporter().TrackEventLevelFailed(state);
        return;
    }
    std::vector<Reward> earned = state.EarnedRewards;
    if (!state.HasOpponent()) earned.emplace_back(Reward::Type::Shell, UserTanksState.GetTotalIncome());
    Reporter().TrackLevelCompleted(*this, state, nullptr, dailyReward ? &*dailyReward : nullptr, earned);
}

void UserState::AdvancePastLevel(const UserPuzzleState& state) {
    const int bonusCoins =
        SaturatingMultiply(state.OtherFoundWordsCount(), DesignInformation::Instance->CoinsPerBonusWord);
    rewardAdState.OnBeatProgressionLevel(state.Puzzle->PuzzleNumber(), bonusCoins);
    SetCurrentLevel(state.Puzzle->PuzzleIndex + 1);
    if (!IsComplete()) Reporter().TrackLevelReached(*currentProgressionLevel);
    Reporter().AppsFlyerLogAchieveLevelEvent(std::to_string(state.Puzzle->PuzzleIndex));
}

void UserState::PuzzleClusterComplete() {
    // Emptied before paying, so that a second call finds nothing left to credit.
    std::vector<Reward> rewards = std::exchange(AccumulatedPuzzleClusterRewards, {});
    for (const Reward& reward : rewards) AddReward(reward, true);
    UXState::Instance->ClusterRewardsEarned = std::move(rewards);
}

bool UserState::CanPlayCurrentLevel() {
    // Once the flag is set, the level stays playable at zero stamina until SetCurrentLevel clears
    // it.
    return HasSpentStaminaForCurrentLevel || GetAllCurrency(CurrencyType::Stamina) > 0;
}

void UserState::SpendStaminaToStartLevel() {
    HasSpentStaminaForCurrentLevel = true;
    SaveState();
}

void UserState::OnUserPlayPuzzle() {
    TimesBuyTooltipIgnored = 0;
    CountIgnored(TimesReefFTUETooltipIgnored, IsFTUE2NudgeActive());
    CountIgnored(TimesFishFTUETooltipIgnored, IsFTUE3NudgeActive());
    CountIgnored(TimesBuyAllTooltipIgnored, IsAffordEverythingNudgeActive());
}

bool UserState::IsFTUE2NudgeActive() const {
    return IsIn(objectiveProgressManager->CurrentObjectives(), "FTUE2") && UserTanksState.CanAffordNextDeco();
}

bool UserState::IsFTUE3NudgeActive() const {
    return IsIn(objectiveProgressManager->CurrentObjectives(), "FTUE3") &&
           !UserTanksState.GetPurchasableFish(Shells.Currency()).empty();
}

bool UserState::IsAffordEverythingNudgeActive() const {
    return UserTanksState.CanAffordEverything();
}

const TeaserConfig* UserState::GetNextTeaserConfig() const {
    // Teasers come up at even indices only. At index 4 the first entry with levelUnlocked above 4
    // is chosen, so the list must be in ascending order for that to be the nearest.
    if (CurrentProgressionLevelIndex % 2 != 0) return nullptr;
    for (const TeaserConfig& teaser : DesignInformation::Instance->FeatureTeasers) {
        if (teaser.levelUnlocked > CurrentProgressionLevelIndex) return &teaser;
    }
    return nullptr;
}

Json UserState::GetPredicateData() const {
    // Widened to 64 bits before adding, so that the sum of the three counters cannot overflow an
    // int.
    const std::int64_t hintsUsed =
        std::int64_t{UserStats.TotalBasicHintsUsed} + UserStats.TotalRocketHintsUsed + UserStats.TotalBullseyeHintsUsed;
    Json facts;
    facts["L"] = std::to_string(CurrentLevelNumber());
    facts["AdFree"] = Digit(IsAdFree);
    facts["Payer"] = Digit(UserStats.TotalIAPSpendCents > 0);
    facts["HighHint"] = Digit(hintsUsed > FewHints);
    facts["HasSeenAd"] = Digit(HasSeenInterstitialAd);
    AddOfferFacts(*LimitedTimeOfferManager, facts);
    AddFishFacts(UserTanksState, facts);
    if (UserStats.EventLevelsLost > 0) facts["HasLostInEvent"] = "TRUE";
    facts["TankIndex"] = UserTanksState.NumberOfTanks() - 1;
    // Stored as a number, unlike the "1" strings above, so a predicate has to compare it as one.
    if (UserEventState->IsEventActive) facts["EventActive" + NameOf(UserEventState->ActiveEvent)] = 1;
    return facts;
}

}  // namespace quenzel
