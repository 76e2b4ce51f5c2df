#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace quenzel {

enum class CurrencyType;
enum class HintType;
enum class PurchaseFailureReason;
struct Fish;
class UserEventState;
class UserPuzzleState;
class UserState;
struct FishConfig;
struct LimitedTimeOffer;
struct Objective;

/// Amounts of currencies, each currency once, in the order in which they were first paid.
using CurrencyAmounts = std::vector<std::pair<CurrencyType, int>>;
struct Product;
struct Reward;
struct TieredReward;

/// What the rules tell analytics. A report changes nothing and cannot fail. The reporter that this class itself makes
/// ignores them all. An argument that is a pointer may be null.
class RulesReporter {
public:
    virtual ~RulesReporter() = default;

    // Levels
    virtual void TrackNewUser(int /*startingCoins*/) {}
    virtual void TrackLevelReached(const UserPuzzleState&) {}
    virtual void TrackLevelCompleted(UserState&, const UserPuzzleState&, const Reward* /*streakReward*/,
                                     const Reward* /*puzzleReward*/,
                                     const std::vector<Reward>& /*otherEarnedRewards*/) {}
    virtual void AppsFlyerLogAchieveLevelEvent(std::string_view /*level*/) {}
    virtual void TrackTargetWordSubmitted(const UserPuzzleState&, std::string_view /*word*/, UserState&) {}
    virtual void TrackBonusWordSubmitted(const UserPuzzleState&, std::string_view /*word*/) {}
    virtual void TrackHintUsed(UserState&, const UserPuzzleState&, int /*hintCost*/, bool /*payCharges*/, HintType,
                               bool /*wasFishPower*/) {}

    // Daily features and quests
    virtual void TrackDailyBoxOpened(UserState&, const Reward&) {}
    virtual void TrackDailyPuzzleQuestCompleted(UserState&, int /*completePuzzlesSpent*/,
                                                const FishConfig* /*fishReward*/,
                                                const std::vector<Reward>& /*nonFishRewards*/) {}
    virtual void TrackObjectiveStarted(UserState&, const Objective&) {}
    virtual void TrackObjectiveCompleted(UserState&, const Objective&) {}
    virtual void TrackObjectiveFailed(UserState&, const Objective&) {}

    // Fish
    virtual void TrackBuyFish(UserState&, const FishConfig&, CurrencyType /*costType*/, int /*cost*/) {}
    virtual void TrackFishReleased(UserState&, const Fish&) {}
    virtual void TrackCollectFromFish(UserState&, const std::vector<Reward>&, const Fish&) {}

    // The store
    virtual void TrackIapSuccess(const Product&, UserState&, const CurrencyAmounts& /*received*/) {}
    virtual void TrackIapRestore(const Product&) {}
    virtual void TrackIapFailure(const Product&, PurchaseFailureReason) {}
    virtual void TrackIapInitializationFailed(std::string_view /*failReason*/) {}
    virtual void TrackLimitedTimeOfferBought(const LimitedTimeOffer&) {}

    // Timed events
    virtual void TrackEventStarted(const UserEventState&) {}
    virtual void TrackEventWon(const UserEventState&) {}
    virtual void TrackEventEnded(UserState&, const TieredReward*) {}
    virtual void TrackEventLevelFailed(const UserPuzzleState&) {}
    virtual void TrackEventTimerPaidThrough(UserState&, const UserEventState&, int /*cost*/) {}
    virtual void TrackChestOpenned(UserState&, const UserEventState&, const std::vector<Reward>&) {}

protected:
    /// Makes this the one that `Reporter` gives, for as long as the owner lives.
    void BecomeReporter(const Tracked& owner);
};

/// The analytics, or a reporter that ignores everything when the rules run without any.
RulesReporter& Reporter();

/// What a store product costs in US cents, for revenue figures. An unknown id is logged and costs nothing.
int GetPriceInCents(std::string_view productId);

}  // namespace quenzel
