/*
 * Reports levels, words, hints, the daily box and quests, fish and tanks. The methods list their
 * groups to Send, which adds them in that order; only the daily quest builds its event by hand.
 * Balances are read while the groups are added, so payments and rewards have to be settled before
 * the call. Rewards that may come from several sources go through CombineRewards, which costs fish
 * their ids, whereas those passed on as they are keep them.
 */
#include "services/analytics/field_groups.h"
#include "state/quests/objective.h"
#include "state/ux_state.h"

namespace quenzel {

using namespace tracking;

namespace {

// A type that is neither basic nor rocket counts as bullseye, so a new HintType needs its own case
// here.
CurrencyType ChargesOf(HintType type) {
    if (type == HintType::BasicHint) return CurrencyType::BasicHint;
    return type == HintType::RocketHint ? CurrencyType::RocketHint : CurrencyType::BullseyeHint;
}

// Counted when the Field is built, so a new fish must be in a tank by then to be included.
Field OwnedCount(const UserState& userState, const FishConfig& species) {
    return {Param::thisFishCount, userState.UserTanksState.GetFishCount(species)};
}

}  // namespace

void OrvAnalyticsManager::TrackNewUser(int startingCoins) {
    // The starting coins are both the amount received and the whole wallet, so no balance is read:
    // 100 goes out under both keys.
    Send(Event::newUser, Field{Param::coinsReceived, startingCoins}, Field{Param::coinsWallet, startingCoins});
}

void OrvAnalyticsManager::TrackLevelReached(const UserPuzzleState& puzzleState) {
    Send(Event::levelReached, puzzleState.Puzzle);
}

void OrvAnalyticsManager::TrackLevelCompleted(UserState& userState, const UserPuzzleState& puzzleState,
                                              const Reward* streakReward, const Reward* puzzleReward,
                                              const std::vector<Reward>& otherEarnedRewards) {
    std::vector<Reward> rewards = otherEarnedRewards;
    if (puzzleReward) rewards.push_back(*puzzleReward);
    if (streakReward) rewards.push_back(*streakReward);
    // 10 coins from elsewhere, 5 for the puzzle and 1 gem for the streak go out as 15 coins and 1
    // gem. Unmerged, the second coin reward would add the coin keys again.
    Send(Event::levelCompleted, puzzleState, Received{userState, CombineRewards(rewards)});
}

void OrvAnalyticsManager::TrackTargetWordSubmitted(const UserPuzzleState& puzzleState, std::string_view word,
                                                   UserState&) {
    // Without an opponent wordScore gets an empty value. TrackingValue is spelled out because a
    // number and nullopt have no common type for the two branches.
    const TrackingValue score = puzzleState.HasOpponent() ? TrackingValue(puzzleState.PointsForLastWord) : std::nullopt;
    Send(puzzleState.isPlayersTurn ? Event::targetWordSubmitted : Event::aiWordSubmitted, puzzleState,
         Field{Param::word, word}, Field{Param::wordIndex, puzzleState.Puzzle->GetTargetWordIndex(word)},
         Field{Param::wordScore, score});
}

void OrvAnalyticsManager::TrackBonusWordSubmitted(const UserPuzzleState& puzzleState, std::string_view word) {
    // Takes the puzzle and not the whole state, so unlike a target word it carries no time or
    // scores.
    Send(Event::bonusWordSubmitted, puzzleState.Puzzle, Field{Param::word, word},
         Field{Param::wordIndex, puzzleState.Puzzle->GetBonusWordIndex(word)});
}

void OrvAnalyticsManager::TrackHintUsed(UserState& userState, const UserPuzzleState& puzzleState, int hintCost,
                                        bool payCharges, HintType hintType, bool wasFishPower) {
    // Has a name because Send is given its address, or null for a free hint, which then has no
    // wallet or spent field. A rocket hint paid with 1 charge reports 1 RocketHint spent; without
    // payCharges, a cost of 25 reports 25 bucks.
    const Spent payment{userState, hintCost, payCharges ? ChargesOf(hintType) : CurrencyType::Buck};
    Send(Event::hintUsed, puzzleState.Puzzle, Field{Param::hintType, NameOf(hintType)},
         Field{Param::isFishPower, wasFishPower}, hintCost != 0 ? &payment : nullptr);
}

void OrvAnalyticsManager::TrackFreeHints(UserState& userState, const UserPuzzleState& puzzleState, int numHints) {
    Send(Event::freeHints, puzzleState.Puzzle, ReceivedCurrency{userState, numHints, CurrencyType::BasicHint});
}

void OrvAnalyticsManager::TrackFreeRockets(UserState& userState, const UserPuzzleState& puzzleState, int numRockets) {
    Send(Event::freeRockets, puzzleState.Puzzle, ReceivedCurrency{userState, numRockets, CurrencyType::RocketHint});
}

void OrvAnalyticsManager::TrackFreeBullseyes(UserState& userState, const UserPuzzleState& puzzleState,
                                             int numBullseyes) {
    Send(Event::freeBullseyes, puzzleState.Puzzle,
         ReceivedCurrency{userState, numBullseyes, CurrencyType::BullseyeHint});
}

void OrvAnalyticsManager::TrackDailyBoxOpened(UserState& userState, const Reward& reward) {
    // A list of one that is not merged, so a fish from the box keeps its id.
    Send(Event::dailyBoxOpened, Received{userState, {reward}});
}

void OrvAnalyticsManager::TrackDailyBoxOpenedGacha(UserState&, int tankIndex, const BoughtItemInfo& boughtItem) {
    Send(Event::dailyBoxOpened, Field{Param::tankNumber, std::to_string(tankIndex + 1)},
         Field{Param::itemReceived, boughtItem.ItemName}, Field{Param::itemType, NameOf(boughtItem.Type)});
}

void OrvAnalyticsManager::TrackDailyPuzzleQuestCompleted(UserState& userState, int completePuzzlesSpent,
                                                         const FishConfig* fishReward,
                                                         const std::vector<Reward>& nonFishRewards) {
    TrackingEvent event = MakeEvent(Event::dailyPuzzleQuestCompleted);
    AddGroups(event, Spent{userState, completePuzzlesSpent, CurrencyType::DailyPuzzlesComplete},
              Received{userState, CombineRewards(nonFishRewards)});
    // Both fields read the fish, and OwnedCount takes it by reference, so they are built only
    // after the null check.
    if (fishReward) AddGroups(event, Field{Param::fishId, fishReward->Id}, OwnedCount(userState, *fishReward));
    event.Track();
}

void OrvAnalyticsManager::TrackObjectiveStarted(UserState&, const Objective& objective) {
    Send(Event::objectiveStarted, Field{Param::objectiveId, objective.Id});
}

void OrvAnalyticsManager::TrackObjectiveCompleted(UserState& userState, const Objective& objective) {
    std::vector<Reward> rewards;
    // An objective without a reward leaves the list empty, and Received then adds nothing.
    if (objective.Reward) rewards.push_back(*objective.Reward);
    Send(Event::objectiveComplete, Field{Param::objectiveId, objective.Id}, Received{userState, rewards});
}

void OrvAnalyticsManager::TrackObjectiveFailed(UserState&, const Objective& objective) {
    Send(Event::objectiveFailed, Field{Param::objectiveId, objective.Id});
}

void OrvAnalyticsManager::TrackBuyFish(UserState& userState, const FishConfig& fish, CurrencyType costType, int cost) {
    // Unlike in TrackHintUsed, a cost of 0 is still reported, together with the wallet left after
    // paying.
    Send(Event::fishBought, Field{Param::fishId, fish.Id}, Spent{userState, cost, costType},
         OwnedCount(userState, fish));
}

void OrvAnalyticsManager::TrackFishReleased(UserState&, const Fish& fish) {
    Send(Event::fishReleased, Field{Param::fishId, fish.FishId});
}

void OrvAnalyticsManager::TrackCollectFromFish(UserState& userState, const std::vector<Reward>& rewards,
                                               const Fish& fish) {
    Send(Event::collectFromFish, Field{Param::fishId, fish.FishId}, Received{userState, rewards});
}

void OrvAnalyticsManager::TrackTankUpgrade(UserState&, const DecoConfig& decoConfig, std::string_view decorationName) {
    Send(Event::tankUpgrade, Field{Param::decoId, decoConfig.Id}, Field{Param::decoName, decorationName});
}

void OrvAnalyticsManager::TrackTankEarned(UserState&) {
    Send(Event::tankEarned);
}

void OrvAnalyticsManager::TrackSeaTurtleMessup(UserState& userState, int bucksGiven) {
    Send(Event::seaTurtleMessup, ReceivedCurrency{userState, bucksGiven, CurrencyType::Buck});
}

}  // namespace quenzel
