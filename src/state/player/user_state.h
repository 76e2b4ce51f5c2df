#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "platform/store.h"
#include "state/helpers/paid_days.h"
#include "state/player/user_currency.h"
#include "state/player/user_reward_ad_state.h"
#include "state/player/user_stats.h"
#include "state/puzzles/daily_puzzle_manager.h"
#include "state/puzzles/user_puzzle_state.h"
#include "state/rules_peers.h"
#include "state/tanks/user_tanks_state.h"

namespace quenzel {

class LimitedTimeOfferManager;
class ObjectivesProgressManager;
class UserEventState;
struct TeaserConfig;

QUENZEL_ENUM(DailyBoxState, Locked, Available, Collected);

/// The player's whole saved game, and the rules that change it. An operation saves only where it says so.
class UserState : public Singleton<UserState> {
public:
    using PuzzleStatePtr = std::shared_ptr<UserPuzzleState>;

    /// The format of the games that this build makes. The main menu converts older ones.
    static constexpr int CurrentSaveVersion = 2;
    /// A time that never comes, as saved games have always written it.
    static constexpr std::int64_t Never = MaxInt;
    static constexpr int SECONDS_PER_PRIZE_BOX = 86'400;
    static constexpr int PRIZE_BOX_ROTATION_OFFSET = 0;
    /// When the reminder is due, counted from the end of the box's day.
    static constexpr int PRIZE_BOX_NOTIFICATION_OFFSET = -14'400;
    static constexpr int SECONDS_PER_HINT_REFRESH = 86'400;
    static constexpr int HINT_REFRESH_ROTATION_OFFSET = 0;

    UserState();
    ~UserState() override;

    void Awake() override { BecomeInstance(); }
    void Start() override { Init(); }

    // Saving (user_state.cpp, user_state_save.cpp)

    /// False until the start step has loaded the saved game or made a new player.
    bool HasLoaded() const { return currentProgressionLevel != nullptr; }
    bool HasSavedState() const;
    /// Writes the game and the statistics. While the game is loading, the write waits until it has loaded.
    void SaveState();
    Json AsJSONObject();
    std::string GetSaveString();
    std::string GetUserStatsStr() const;
    /// For debugging: goes back to the first level and deletes the saved game.
    void ResetProgress();

    bool SoundsOffPref() const { return soundsOffPref; }
    bool MusicOffPref() const { return musicOffPref; }
    bool NotificationsOffPref() const { return notificationsOffPref; }
    bool HasNotifTokenPref() const { return hasNotifTokenPref; }
    void SetSoundsOffPref(bool off) { StorePref(soundsOffPref, off); }
    void SetMusicOffPref(bool off) { StorePref(musicOffPref, off); }
    void SetNotificationsOffPref(bool off) { StorePref(notificationsOffPref, off); }
    void SetHasNotifTokenPref(bool has) { StorePref(hasNotifTokenPref, has); }

    // Currencies (user_state_currencies.cpp). A kind that has no balance reads as 0 and ignores changes.

    /// Null for a kind that has no balance. Fetching stamina first credits what has come back.
    UserCurrency* GetUserCurrency(CurrencyType kind);
    /// The amount shown.
    int GetCurrency(CurrencyType kind);
    int GetAllCurrency(CurrencyType kind);
    std::string GetCurrencyString(CurrencyType kind);
    void AddCurrency(int delta, CurrencyType kind);
    void AddHiddenCurrency(int delta, CurrencyType kind);
    void UnhideCurrency(int delta, CurrencyType kind);
    void GetValueAndBindCurrency(Callback<int> callback, CurrencyType kind);
    void GetValueAndBindCurrencyString(Callback<std::string> callback, CurrencyType kind);
    void AddReward(const Reward& reward, bool hidden);
    void UnhideReward(const Reward& reward);
    void RefillStamina(bool hidden);
    /// Brings the stamina maximum and timer in line with the fish owned.
    void ReCapCurrencies();

    /// The keys that force a `PossibleReward`.
    void SetKey(const std::string& key);
    bool IsKeySet(std::string_view key) const;
    void ClearSetKey(std::string_view key);

    // Levels (user_state_levels.cpp)

    /// The daily puzzle's progress while that is on screen, else the current progression level's.
    PuzzleStatePtr CurrentLevel();
    const PuzzleStatePtr& CurrentProgressionLevel() const { return currentProgressionLevel; }
    int GetCurrentProgressionLevelIndex() const { return CurrentProgressionLevelIndex; }
    int CurrentLevelNumber() const { return CurrentProgressionLevelIndex + 1; }
    PuzzleStatePtr GetOrCreatePuzzleState(const Puzzle& puzzle);
    void SetCurrentLevel(int index);
    void ResetCurrentLevel();
    /// Whether the player has finished every level there is.
    bool IsComplete() const;
    bool IsPuzzleComplete(int index) const;

    /// Pays for a finished puzzle, with hidden amounts, moves on and saves. Gives false, and does nothing, for a
    /// replayed level and for a puzzle that has been paid already.
    bool PuzzleIsComplete(PuzzleStatePtr state);
    /// Credits the word rewards gathered so far, hidden.
    void PuzzleClusterComplete();
    bool CanPlayCurrentLevel();
    /// Marks the level as paid for, and saves. Levels need stamina to start but use none up.
    void SpendStaminaToStartLevel();

    /// Counts the nudges that the player ignores by starting a puzzle.
    void OnUserPlayPuzzle();
    bool IsFTUE2NudgeActive() const;
    bool IsFTUE3NudgeActive() const;
    bool IsAffordEverythingNudgeActive() const;
    const TeaserConfig* GetNextTeaserConfig() const;
    /// The facts that the conditions of quests and offers are tested against.
    Json GetPredicateData() const;

    // Daily features (user_state_daily.cpp). A local timestamp of 0 stands for now.

    static int CurrentDailyBoxDate(std::int64_t localTimestamp = 0);
    /// The day of the first start: no daily reward pays for a day before it, whatever the clock reads.
    int FirstDay() const;
    DailyBoxState GetDailyBoxState() const;
    int SecondsUntilNextDailyBox() const;
    /// A new draw each time.
    std::optional<Reward> GetDailyBoxReward() const;
    /// Credits the reward, if any, marks today's box as opened and saves.
    void CollectDailyBox(const std::optional<Reward>& reward);

    static int CurrentHintRefreshDate(std::int64_t localTimestamp = 0);
    /// Grants the free hints of the day, once a day.
    bool TryHintRefresh();

    DailyPuzzleStatus GetDailyPuzzleStatus(int daysFromNow = 0);
    /// Null when today has no daily puzzle.
    PuzzleStatePtr GetTodaysDailyPuzzleState();
    /// Whether `DailyPuzzleState` is today's progress in this puzzle.
    bool HoldsTodaysProgress(const Puzzle& puzzle) const;
    /// Drawn once a run.
    std::optional<Reward> GetDailyPuzzleReward();
    const DailyPuzzleStreakInfo& GetDailyPuzzleStreakInfo() const;
    bool IsDailyPuzzleStreakComplete(bool includeHidden) const;
    /// Pays the current streak's rewards, starts the next streak and saves. Gives the fish among them, if any.
    std::shared_ptr<Fish> AddDailyPuzzleStreakReward();

    // Purchases and adverts (user_state_store.cpp)

    /// Adds a gacha's fish, charges the pull, or today's box for a daily catch, and saves. A second call for the same
    /// fish does nothing.
    void TakeGachaFish(const std::shared_ptr<Fish>& fish, bool isPremiumGacha, bool isDailyCatch);

    /// Grants the product's payouts and saves. A purchase of which nothing can be granted counts as a failure.
    void OnIapSuccess(const Product& product);
    void OnIapFailure(const Product& product, PurchaseFailureReason reason);
    void OnIapInitializationFailure(StoreFailureReason reason);

    void SetAdFree(bool isAdFree);
    /// Calls back with `IsAdFree` now and whenever it is set.
    void GetValueAndBindAdFree(Callback<bool> callback);
    void SendAdFreeCallbacks() const { adFreeCallbacks(IsAdFree); }
    bool IsInterstitialAdEligible() const;
    bool IsAdFreeButtonTimedOut() const;
    void LevelStartAdShown() { ShouldShowLevelAd = false; }
    void OnSentAdjustEvent(const std::string& token) { sentAdjustEvents.insert(token); }

    // Timed events and their matches (user_state_events.cpp)

    void OnCompleteCampaignLevel(const UserPuzzleState& state);
    /// Credits the current node's treasure hidden, moves on and saves. Empty without an event.
    std::vector<Reward> OnOpenCampaignTreasure();
    /// The current node of a running event, else -1.
    int GetProgressForEvent(const EventId& event) const;
    /// Updates the running event's timers. No event starts by itself, so it gives false.
    bool TryStartEvent();
    /// These give true when they end the event.
    bool CheckEventExpiration();
    bool CheckEventCompletion();
    void UpdateBoardFish();

    /// Calls back with the portrait's id now and after every change.
    void GetValueAndBindPortrait(Callback<std::string> callback);
    void SendPortraitCallbacks() const { portraitCallbacks(SelectedPortrait); }
    void TogglePortrait();

    // The later layers

    Peer<RulesScreens> screens;
    Peer<RulesTank> tank;
    Peer<RulesAds> ads;

    // Records. The pointers are set once the game has loaded.

    int SaveVersion = 0;
    quenzel::UserStats UserStats;
    quenzel::UserTanksState UserTanksState;
    std::unique_ptr<quenzel::UserEventState> UserEventState;
    std::unique_ptr<ObjectivesProgressManager> objectiveProgressManager;
    std::unique_ptr<quenzel::LimitedTimeOfferManager> LimitedTimeOfferManager;
    UserRewardAdState rewardAdState;
    std::vector<BoardFish> ActiveBoardFish;
    std::string SelectedPortrait;
    int BrainLevel = 0;

    UserCurrency Coins{*this, CurrencyType::Coin};
    UserCurrency Gems{*this, CurrencyType::Gem};
    UserCurrency Shells{*this, CurrencyType::Shell};
    UserCurrency Bucks{*this, CurrencyType::Buck};
    UserCurrency Xp{*this, CurrencyType::Xp};
    UserCurrency Stamina{*this, CurrencyType::Stamina};
    UserCurrency EarnedHappiness{*this, CurrencyType::EarnedHappiness};
    UserCurrency BasicHints{*this, CurrencyType::BasicHint};
    UserCurrency RocketHints{*this, CurrencyType::RocketHint};
    UserCurrency BullseyeHints{*this, CurrencyType::BullseyeHint};
    UserCurrency DailyPuzzlesComplete{*this, CurrencyType::DailyPuzzlesComplete};
    /// When the next batch of stamina comes.
    std::int64_t NextStaminaTime = Never;

    /// At the end of the game this is the number of levels.
    int CurrentProgressionLevelIndex = 0;
    /// Never null once the game has loaded: at the end of the game it stays the last level.
    PuzzleStatePtr currentProgressionLevel;
    bool HasSpentStaminaForCurrentLevel = false;
    /// The word rewards that the next finished puzzle will credit.
    std::vector<Reward> AccumulatedPuzzleClusterRewards;

    /// The daily puzzle opened last, which may be yesterday's; null before any.
    PuzzleStatePtr DailyPuzzleState;
    /// Game-clock seconds.
    std::int64_t DailyPuzzleUnlockDate = 0;
    int DailyPuzzleStreaksComplete = 0;
    /// The days whose daily puzzle has been paid.
    PaidDays DailyPuzzleDays;
    /// Day numbers.
    int LastDailyBoxDate = 0;
    int LastHintRefreshDate = 0;
    /// Every day on which each was paid: the two dates above are read back to today when the clock is put back.
    PaidDays DailyBoxDays;
    PaidDays HintRefreshDays;
    /// The latest reading of the clock that the game has acted on, kept with every save. A clock that reads earlier at
    /// a start has been put back.
    std::int64_t LatestClockReading = 0;
    static constexpr const char* LatestClockReadingKey = "LT";
    bool HasDailyBasicHint = false;
    bool HasDailyRocketHint = false;
    bool HasDailyBullseyeHint = false;

    bool IsAdFree = false;
    bool ShouldShowLevelAd = false;
    /// When the remove-ads button was first tapped; 0 or less for never.
    std::int64_t TappedAdFreeButtonTimestamp = -1;
    std::vector<std::string> ReceivedProducts;
    std::set<std::string> sentAdjustEvents;
    /// The handlers of the purchase under way. Its outcome runs one list and empties both.
    CallbackList<> IAPSuccessCallbacks;
    CallbackList<> IAPFailureCallbacks;

    // Prompts and one-off gifts

    bool HasSeenBonusFTUE = false;
    bool HasSeenChallengeFTUE = false;
    bool HasSeenBasicHintFTUE = false;
    bool HasSeenRocketFTUE = false;
    bool HasSeenBullseyeFTUE = false;
    bool HasSeenDailyPuzzleFTUE = false;
    bool HasSeenDailyHintRefreshFTUE = false;
    bool HasSeenDictionaryFTUE = false;
    bool HasSeenOpponentPuzzleFTUE = false;
    bool HasSeenSurveyPopup = false;
    bool HasSeenAdsFree = false;
    bool HasSeenInterstitialAd = false;
    bool HasSeenNotificationPreask = false;
    bool HasSeenSellFish = false;
    bool HasSeenStaminaFTUE = false;
    bool HasSeenTankUpgradeFTUE = false;
    bool HasSeenFishUpgradeFTUE = false;
    bool HasSeenGacha = false;
    bool HasSeenGachaTwice = false;
    bool HasSeenDailyCatch = false;
    bool HasFreeCoins = false;
    bool HasRatedUs = false;
    /// The level numbers from which a declined prompt may come back.
    int RateUsReaskLevel = 0;
    int NotificationsReaskLevel = 0;
    int TimesBuyTooltipIgnored = 0;
    int TimesReefFTUETooltipIgnored = 0;
    int TimesFishFTUETooltipIgnored = 0;
    int TimesBuyAllTooltipIgnored = 0;
    /// Not saved: the key under which this run's start kept a saved game that could not be read; empty if it could.
    std::string UnreadableSaveKey;

private:
    void Init();
    void CreateNewPlayer();
    void StartAds();
    void LoadPrefs();
    void StorePref(bool& pref, bool value);
    void StorePrefs();
    void ApplyAudioPrefs() const;

    void LoadSavedUserStats();
    void SaveUserStats() const;
    void LoadSavedState(const Json& saved);
    void LoadTanks(const Json& saved);
    void LoadCurrentLevel(const Json& saved);
    void LoadDailyPuzzle(const Json& saved);
    void WriteDailyPuzzle(Json& saved);
    /// Reads the days and times that a clock which was put back finds still ahead as today and now.
    void CatchUpWithClock();

    UserCurrency* FindBalance(CurrencyType kind);
    UserCurrency* PrepareChange(int delta, CurrencyType kind);
    void RegenerateStamina();
    /// Also starts the wait for stamina that stands below its maximum.
    void InitCaps();
    /// Stamina below its maximum is always on its way: the wait runs exactly while it is below.
    void KeepStaminaComing();
    void UnhideAllCurrencies();

    void AdvancePastLevel(const UserPuzzleState& state);
    void ReportFinishedPuzzle(const UserPuzzleState& state, const std::optional<Reward>& dailyReward);
    void BeginDailyPuzzle(const Puzzle& puzzle);
    bool IsDailyPaymentDue() const;
    void PayInterruptedDailyPuzzle();
    void FinishPurchase(CallbackList<>& handlers);

    /// Set from the first, so that nothing can write over the saved game before it has been read.
    bool isLoading = true;
    bool needSave = false;
    /// The clock reads earlier than the game has seen it read, as when it was wrong and has been put right.
    bool clockWentBack = false;
    bool soundsOffPref = false;
    bool musicOffPref = false;
    bool notificationsOffPref = false;
    bool hasNotifTokenPref = false;
    std::vector<std::string> setKeys;
    /// The progress in every level opened in this run, by index.
    std::map<int, PuzzleStatePtr> ReplayedPuzzles;
    std::optional<Reward> dailyPuzzleReward;
    CallbackList<bool> adFreeCallbacks;
    CallbackList<std::string> portraitCallbacks;
};

}  // namespace quenzel
