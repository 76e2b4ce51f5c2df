#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "base/json_fwd.h"
#include "state/events/event_id.h"
#include "state/player/currency_type.h"

namespace quenzel {

/// The player's lifetime statistics, saved beside the game.
class UserStats {
public:
    /// A text that is no JSON object gives a fresh record.
    explicit UserStats(std::string_view savedText = {});

    void LoadFromJSON(const Json& saved);
    Json AsJSONObject() const;

    void DidLogin();
    /// Reads the last start and days that lie ahead of a clock which was put back as now and today. The first start
    /// stays where it was: no day before it pays anything.
    void CatchUpWithClock();
    void DidUseHint(HintType type);
    void DidSpendCurrency(CurrencyType kind, int amount);
    void DidIap(std::string_view productId);
    void DidOpenDailyBox() { Raise(NumberOfDailyBoxesOpened); }
    void DidOpenNodeBox() { Raise(NumberOfNodeBoxesOpened); }
    void DidStartDailyPuzzle() { Raise(DailyPuzzlesStarted); }
    void DidCompleteDailyPuzzle() { Raise(DailyPuzzlesCompleted); }
    void DidLoseEventLevel() { Raise(EventLevelsLost); }
    void OnPostAdPuzzleComplete() { Raise(PuzzlesCompletedPostAds); }
    void OnTargetWordSubmitted() { Raise(TargetWordsSubmitted); }
    void OnBonusWordSubmitted() { Raise(BonusWordsSubmitted); }
    void OnDailyHintsRefreshed() { Raise(NumberOfDailyHintRefreshes); }
    void OnDailyHintGiven() { Raise(NumberOfDailyHintsGiven); }
    void SetFirstDailyPuzzleDate(int day);
    void SetEventLevel(const EventId& event, int nodeIndex);

    void MarkDirty() { dirty = true; }
    /// Notes that the changes so far have been dealt with. No profile is sent anywhere.
    void UpdateMixpanelPerson(bool /*force*/) { dirty = false; }

    /// Game-clock seconds.
    std::int64_t FirstLogin = 0;
    std::int64_t LastLogin = 0;
    int TotalIAPSpendCents = 0;
    int TotalBasicHintsUsed = 0;
    int TotalRocketHintsUsed = 0;
    int TotalBullseyeHintsUsed = 0;
    /// Holds the tracked currencies only.
    std::map<CurrencyType, int> CurrencySpent;
    int NumberOfDailyBoxesOpened = 0;
    int NumberOfNodeBoxesOpened = 0;
    int DailyPuzzlesStarted = 0;
    int DailyPuzzlesCompleted = 0;
    /// The day of the starter daily puzzle.
    int FirstDailyPuzzleDate = 0;
    int PuzzlesCompletedPostAds = 0;
    int TargetWordsSubmitted = 0;
    int BonusWordsSubmitted = 0;
    int SeenWordsSubmitted = 0;
    int NumberOfDailyHintRefreshes = 0;
    int NumberOfDailyHintsGiven = 0;
    int EventLevelsLost = 0;
    std::set<EventId> StartedEvents;
    std::set<EventId> ExpiredEvents;
    std::set<EventId> WonEvents;
    std::map<EventId, int> EventLevelReached;
    bool dirty = false;

private:
    void Raise(int& counter, int amount = 1);
    void LoadEvents(const Json& saved);
};

}  // namespace quenzel
