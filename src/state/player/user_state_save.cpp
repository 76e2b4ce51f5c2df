#include "base/json.h"
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/lists.h"
#include "state/helpers/saved_json.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/quests/objectives_progress_manager.h"

namespace quenzel {
namespace {

constexpr int MostSavedKeys = 61;
/// Written only between a daily puzzle's last word and its payment.
constexpr const char* DailyPaymentDueKey = "DPDUE";

constexpr std::pair<const char*, CurrencyType> SavedBalances[] = {
    {"C", CurrencyType::Coin},
    {"BH", CurrencyType::BasicHint},
    {"RH", CurrencyType::RocketHint},
    {"BEH", CurrencyType::BullseyeHint},
    {"DPC", CurrencyType::DailyPuzzlesComplete},
    {"FT", CurrencyType::Gem},
    {"SH", CurrencyType::Shell},
    {"BX", CurrencyType::Buck},
    {"EH", CurrencyType::EarnedHappiness},
    {"XP", CurrencyType::Xp},
    {"EN", CurrencyType::Stamina},
};

/// A flag's key is written, as 1, only while the flag has the value `savedWhen`.
struct SavedFlag {
    const char* key;
    bool UserState::*field;
    bool savedWhen = true;
};

/// In the order written. Two flags share "HSSF".
constexpr SavedFlag Flags[] = {
    {"HB", &UserState::HasSeenBonusFTUE, false},
    {"SAF", &UserState::HasSeenAdsFree},
    {"AF", &UserState::IsAdFree},
    {"HC", &UserState::HasSeenChallengeFTUE, false},
    {"HRF", &UserState::HasSeenRocketFTUE},
    {"HBHF", &UserState::HasSeenBasicHintFTUE},
    {"HDPF", &UserState::HasSeenDailyPuzzleFTUE},
    {"HBEF", &UserState::HasSeenBullseyeFTUE},
    {"HSTUF", &UserState::HasSeenTankUpgradeFTUE},
    {"HSFUF", &UserState::HasSeenFishUpgradeFTUE},
    {"HSSF", &UserState::HasSeenSellFish},
    {"HSDHRF", &UserState::HasSeenDailyHintRefreshFTUE},
    {"SIAD", &UserState::HasSeenInterstitialAd},
    {"HSSP", &UserState::HasSeenSurveyPopup},
    {"HDBH", &UserState::HasDailyBasicHint},
    {"HDRH", &UserState::HasDailyRocketHint},
    {"HDBEH", &UserState::HasDailyBullseyeHint},
    {"HFC", &UserState::HasFreeCoins},
    {"HSG", &UserState::HasSeenGacha},
    {"HSG2", &UserState::HasSeenGachaTwice},
    {"HSNP", &UserState::HasSeenNotificationPreask},
    {"HSDC", &UserState::HasSeenDailyCatch},
    {"HSSF", &UserState::HasSeenStaminaFTUE},
    {"HSOPF", &UserState::HasSeenOpponentPuzzleFTUE},
};

constexpr std::pair<const char*, int UserState::*> NudgeCounters[] = {
    {"TBTI", &UserState::TimesBuyTooltipIgnored},
    {"TRFI", &UserState::TimesReefFTUETooltipIgnored},
    {"TFFI", &UserState::TimesFishFTUETooltipIgnored},
    {"TBATI", &UserState::TimesBuyAllTooltipIgnored},
};

void WritePrompts(const UserState& user, Json& saved) {
    for (const SavedFlag& flag : Flags) {
        if (user.*flag.field == flag.savedWhen) saved[flag.key] = 1;
    }
    if (user.NotificationsReaskLevel != 0) saved["NRL"] = user.NotificationsReaskLevel;
    if (user.HasRatedUs) saved["HRU"] = 1;
    if (user.RateUsReaskLevel > 0) saved["RURL"] = user.RateUsReaskLevel;
    if (user.HasSeenDictionaryFTUE) saved["HSDF"] = 1;
}

void ReadPrompts(UserState& user, const Json& saved) {
    for (const SavedFlag& flag : Flags) user.*flag.field = ReadFlag(saved, flag.key) == flag.savedWhen;
    user.NotificationsReaskLevel = AsInt(Member(saved, "NRL"));
    user.HasRatedUs = ReadFlag(saved, "HRU");
    user.RateUsReaskLevel = AsInt(Member(saved, "RURL"));
    user.HasSeenDictionaryFTUE = ReadFlag(saved, "HSDF");
    if (user.UserStats.DailyPuzzlesStarted > 0) user.HasSeenDailyPuzzleFTUE = true;
    for (const auto& [key, counter] : NudgeCounters) user.*counter = AsInt(Member(saved, key));
}

void WritePurchases(const UserState& user, Json& saved) {
    if (user.TappedAdFreeButtonTimestamp > 0) saved["TAFBT"] = user.TappedAdFreeButtonTimestamp;
    if (!user.sentAdjustEvents.empty()) saved["SAE"] = user.sentAdjustEvents;
    if (!user.ReceivedProducts.empty()) saved["RP"] = user.ReceivedProducts;
}

void ReadPurchases(UserState& user, const Json& saved) {
    if (HasMember(saved, "TAFBT")) user.TappedAdFreeButtonTimestamp = AsTime(Member(saved, "TAFBT"));
    for (const std::string& token : ReadTexts(Member(saved, "SAE"))) user.OnSentAdjustEvent(token);
    DesignInformation::Instance->PruneAdjustEvents(user.sentAdjustEvents);
    for (const std::string& id : ReadTexts(Member(saved, "RP"))) AddOnce(user.ReceivedProducts, id);
    user.rewardAdState = UserRewardAdState(Member(saved, "AdState"));
}

/// A game saved before the paid days were kept knows only the last of them, if it was ever paid.
PaidDays ReadPaidDays(const Json& saved, const char* key, int lastPaid, bool wasPaid) {
    PaidDays days(Member(saved, key));
    if (days.IsEmpty() && lastPaid > 0 && wasPaid) days.Add(lastPaid);
    return days;
}

}  // namespace

Json UserState::AsJSONObject() {
    Json saved = ObjectWithRoom(MostSavedKeys);
    LatestClockReading = std::max(LatestClockReading, ZotTime::CurrentClientTime());
    saved["SaveVersion"] = SaveVersion;
    for (const auto& [key, kind] : SavedBalances) saved["CC"][key] = GetAllCurrency(kind);
    saved["NST"] = NextStaminaTime;
    saved["BL"] = BrainLevel;
    saved["P"] = currentProgressionLevel->AsJSONObject();
    saved["L"] = CurrentProgressionLevelIndex;
    saved["SCL"] = HasSpentStaminaForCurrentLevel;
    if (LastDailyBoxDate > 0) saved["DB"] = LastDailyBoxDate;
    if (!DailyBoxDays.IsEmpty()) saved["DBP"] = DailyBoxDays.AsJSONArray();
    if (LastHintRefreshDate > 0) saved["HRD"] = LastHintRefreshDate;
    if (!HintRefreshDays.IsEmpty()) saved["HRP"] = HintRefreshDays.AsJSONArray();
    WritePrompts(*this, saved);
    WritePurchases(*this, saved);
    WriteDailyPuzzle(saved);
    saved["DPUD"] = DailyPuzzleUnlockDate;
    saved["DPSC"] = DailyPuzzleStreaksComplete;
    if (!DailyPuzzleDays.IsEmpty()) saved["DPP"] = DailyPuzzleDays.AsJSONArray();
    saved["Events"] = UserEventState->AsJSONObject();
    saved["Offers"] = LimitedTimeOfferManager->AsJSONObject();
    saved["ABT"] = Json::object();  // The player is in no A/B test.
    saved["AdState"] = rewardAdState.AsJSONObject();
    if (!setKeys.empty()) saved["SK"] = setKeys;
    saved["Tanks"] = UserTanksState.AsJSONObject();
    if (!AccumulatedPuzzleClusterRewards.empty()) saved["APCR"] = WriteRewards(AccumulatedPuzzleClusterRewards);
    saved["OPM"] = objectiveProgressManager->AsJSONObject();
    saved["SP"] = SelectedPortrait;
    for (const auto& [key, counter] : NudgeCounters) saved[key] = this->*counter;
    if (LatestClockReading > 0) saved[LatestClockReadingKey] = LatestClockReading;
    return saved;
}

/// Only today's progress is saved, unless an earlier day's puzzle still has to be paid. That one stays in memory either
/// way, so a puzzle that is played across midnight can be finished.
void UserState::WriteDailyPuzzle(Json& saved) {
    const Puzzle* todays = DailyPuzzleManager::GetTodaysDailyPuzzle(UserStats);
    const bool isTodays = todays && HoldsTodaysProgress(*todays);
    if (isTodays || IsDailyPaymentDue()) {
        saved["DP"] = DailyPuzzleState->AsJSONObject();
        saved["DPD"] = isTodays ? DailyPuzzleManager::CurrentPuzzleDate() : DailyPuzzleState->StartDay;
        if (IsDailyPaymentDue()) saved[DailyPaymentDueKey] = 1;
    } else if (todays) {
        saved["DP"] = UserPuzzleState(*todays).AsJSONObject();
        saved["DPD"] = DailyPuzzleManager::CurrentPuzzleDate();
    }
}

/// Each record is read after those that it looks at: matches need the fish, and quests test all the rest.
void UserState::LoadSavedState(const Json& saved) {
    SaveVersion = AsInt(Member(saved, "SaveVersion"));
    for (const auto& [key, kind] : SavedBalances) FindBalance(kind)->currency = AsInt(Member(Member(saved, "CC"), key));
    NextStaminaTime = AsTime(Member(saved, "NST"));
    BrainLevel = AsInt(Member(saved, "BL"));
    LastDailyBoxDate = AsInt(Member(saved, "DB"));
    LastHintRefreshDate = AsInt(Member(saved, "HRD"));
    // A new player's box day is the day before the first start, which was never paid.
    DailyBoxDays = ReadPaidDays(saved, "DBP", LastDailyBoxDate, UserStats.NumberOfDailyBoxesOpened > 0);
    HintRefreshDays = ReadPaidDays(saved, "HRP", LastHintRefreshDate, true);
    DailyPuzzleUnlockDate = AsTime(Member(saved, "DPUD"));
    DailyPuzzleStreaksComplete = AsInt(Member(saved, "DPSC"));
    DailyPuzzleDays = PaidDays(Member(saved, "DPP"));
    AccumulatedPuzzleClusterRewards = ReadRewards(Member(saved, "APCR"));
    for (const std::string& key : ReadTexts(Member(saved, "SK"))) SetKey(key);
    SelectedPortrait = AsText(Member(saved, "SP"));
    if (SelectedPortrait.empty()) SelectedPortrait = DesignInformation::Instance->Portraits.front().id;
    ReadPrompts(*this, saved);
    ReadPurchases(*this, saved);

    LoadTanks(Member(saved, "Tanks"));
    LoadCurrentLevel(saved);
    LoadDailyPuzzle(saved);
    UserEventState = std::make_unique<quenzel::UserEventState>(*this, AsObject(Member(saved, "Events")));
    if (UserEventState->CurrentEventLevel) UserEventState->CurrentEventLevel->UpdateBoardFishCoordinates();
    LimitedTimeOfferManager = std::make_unique<quenzel::LimitedTimeOfferManager>(AsObject(Member(saved, "Offers")));
    const Json& quests = Member(saved, "OPM");
    objectiveProgressManager = quests.is_object() ? std::make_unique<ObjectivesProgressManager>(*this, quests)
                                                  : std::make_unique<ObjectivesProgressManager>(*this);
    InitCaps();
}

void UserState::LoadTanks(const Json& saved) {
    UserTanksState = quenzel::UserTanksState(saved);
    if (!saved.is_object()) UserTanksState.AddDefaultFishForTank(0);
    UpdateBoardFish();
}

void UserState::LoadCurrentLevel(const Json& saved) {
    const int index = AsInt(Member(saved, "L"));
    CurrentProgressionLevelIndex = std::clamp(index, 0, PuzzleManager::GetPuzzleCount());
    if (index != CurrentProgressionLevelIndex) Log::Warning("The saved level index {} is out of range", index);
    HasSpentStaminaForCurrentLevel = AsBool(Member(saved, "SCL"));
    ShouldShowLevelAd = CurrentLevelNumber() >= DesignInformation::Instance->StartInterstitialAdsLevelNumber;

    const Puzzle& puzzle = EntryOrLast(PuzzleManager::PROGRESSION_PUZZLES(), CurrentProgressionLevelIndex);
    currentProgressionLevel = std::make_shared<UserPuzzleState>(puzzle, Member(saved, "P"));
    if (!currentProgressionLevel->SavedPuzleConfig.empty() && currentProgressionLevel->DidPuzzleChangeChecksum()) {
        Log::Warning("Puzzle Config change for active progression puzzle. Resetting progress!");
        ResetCurrentLevel();
    }
}

void UserState::LoadDailyPuzzle(const Json& saved) {
    const int savedDay = AsInt(Member(saved, "DPD"));
    const int today = DailyPuzzleManager::GetTodaysDailyPuzzleDate(UserStats);
    const bool isPaymentDue = ReadFlag(saved, DailyPaymentDueKey);
    // A game saved before the paid days were kept: the finished puzzle that it holds was paid on its own day.
    if (DailyPuzzleDays.IsEmpty() && savedDay > 0 && !isPaymentDue) {
        const UserPuzzleState held(DailyPuzzleManager::GetPuzzleForDay(UserStats, savedDay), Member(saved, "DP"));
        if (held.IsComplete && !held.DidPuzzleChangeChecksum()) {
            DailyPuzzleDays.Add(savedDay);
            // Kept at once: which puzzle a day has can change with a clock put back.
            SaveState();
        }
    }
    // A puzzle that is yet to be paid is the one of its own day, whichever day that is. Another day's progress goes,
    // as it would have at the turn of that day, and a clock put back finds its own day's puzzle to play.
    if (savedDay <= 0 || (savedDay != today && !isPaymentDue)) return;

    const Puzzle& puzzle = DailyPuzzleManager::GetPuzzleForDay(UserStats, savedDay);
    DailyPuzzleState = std::make_shared<UserPuzzleState>(puzzle, Member(saved, "DP"));
    DailyPuzzleState->StartDay = savedDay;
    DailyPuzzleState->IsPaid = DailyPuzzleState->IsComplete && !isPaymentDue;
}

}  // namespace quenzel
