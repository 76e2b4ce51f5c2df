/*
 * Adds fields that describe the game's objects to an event which the caller has made and will
 * send. The overloads build on one another: a player adds the tanks, a match adds its puzzle, and
 * an event puzzle adds the state of the running event, taken from UserState::Instance and not from
 * an argument. The currency functions add a wallet and an amount, under keys looked up by the
 * currency's name. A missing opponent, balance or key only leaves its fields out.
 */
#include "services/analytics/analytics_extensions.h"

#include "base/log.h"
#include "base/text.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"

namespace quenzel::AnalyticsExtensions {
namespace {

using Param = OrvTrackingParam;

int PowerOf(const std::vector<BoardFish>& side) {
    int power = 0;
    for (const BoardFish& fish : side) power = SaturatingAdd(power, fish.Value);
    return power;
}

// A currency without a key costs the event that one field, not the whole report.
TrackingEvent& AddIfKnown(TrackingEvent& event, Param param, int amount) {
    return param == Param::unknown ? event : event.AddField(param, amount);
}

}  // namespace

TrackingEvent& AddFields(TrackingEvent& event, const UserState& userState) {
    event.AddField(Param::levelNumber, userState.CurrentLevelNumber());
    return AddFields(event, userState.UserTanksState);
}

TrackingEvent& AddFields(TrackingEvent& event, const UserTanksState& tankState) {
    return event.AddField(Param::tankName, tankState.LastTank().FishTankConfig().Name)
        .AddField(Param::tankNumber, tankState.NumberOfTanks())
        .AddField(Param::totalNumberOfFish, tankState.NumberOfFish())
        .AddField(Param::tankUpgradeLevel, tankState.CurrentTank().NumberOfDecos())
        .AddField(Param::totalTankUpgrades, tankState.TotalDecos());
}

TrackingEvent& AddFields(TrackingEvent& event, const Puzzle& puzzle) {
    event.AddField(Param::isDailyPuzzle, puzzle.IsDailyPuzzle).AddField(Param::isEventPuzzle, puzzle.IsEventPuzzle);
    // Daily is tested first, so a puzzle with both flags set gets a daily number and no event
    // fields.
    if (puzzle.IsDailyPuzzle) return event.AddField(Param::dailyPuzzleNumber, puzzle.DailyPuzzleNumber());
    if (!puzzle.IsEventPuzzle) return event.AddField(Param::puzzleNumber, puzzle.PuzzleNumber());
    AddFields(event, UserState::Instance->UserEventState.get());
    return event.AddField(Param::eventPuzzleNumber, puzzle.PuzzleNumber());
}

TrackingEvent& AddFields(TrackingEvent& event, const UserPuzzleState& state) {
    AddFields(event, state.Puzzle).AddField(Param::timeSpent, state.TimeSpentMS / 1000);
    if (!state.HasOpponent()) return event;
    // playerPower comes from the live board of UserState::Instance, not from the state passed in,
    // so report while that board is still the one of this match.
    return event.AddField(Param::playerScore, state.Score)
        .AddField(Param::playerPower, PowerOf(UserState::Instance->ActiveBoardFish))
        .AddField(Param::opponentScore, state.OpponentScore)
        .AddField(Param::opponentPower, PowerOf(state.OpponentFish));
}

TrackingEvent& AddFields(TrackingEvent& event, const Product& product) {
    event.AddField(Param::productId, product.id).AddField(Param::productStoreId, product.storeId);
    if (!product.transactionId.empty()) event.AddField(Param::transactionId, product.transactionId);
    // The price is looked up by id, not read from the product. Dividing by 100.0 keeps the cents:
    // 499 gives 4.99.
    return event.AddField(Param::priceUSD, GetPriceInCents(product.id) / 100.0);
}

TrackingEvent& AddFields(TrackingEvent& event, const OfferOverlayInfo& overlay) {
    return event.AddField(Param::limitedTimeOfferId, NameOf(overlay.OfferId))
        .AddField(Param::isLastChance, overlay.isLastChance);
}

TrackingEvent& AddFields(TrackingEvent& event, const UserEventState& eventState) {
    if (eventState.ActiveEvent == EventId::NoEvent) return event;
    event.AddField(Param::eventId, NameOf(eventState.ActiveEvent));

    // From here on an event is active, and it must have its Config set.
    const EventConfig& config = *eventState.Config;
    if (config.type == EventStyle::Time)
        return event.AddField(Param::eventPrizeProgress, eventState.EventPrizeProgress);
    const int node = eventState.CurrentCampaignProgress;
    if (!eventState.CurrentNode()) return event;
    // Treasures and levels are numbered apart, both from 1: treasure index 0 goes out as
    // eventTreasureNumber 1.
    return eventState.CurrentNode()->IsTreasure
               ? event.AddField(Param::eventTreasureNumber, config.TreasureIndexForNodeIndex(node) + 1)
               : event.AddField(Param::eventNodeNumber, config.LevelIndexForNodeIndex(node) + 1);
}

TrackingEvent& AddReceivedReward(TrackingEvent& event, const Reward& reward, UserState& userState, bool hasBeenAdded) {
    if (!reward.IsCurrency()) return reward.id.empty() ? event : event.AddField(Param::fishReceived, reward.id);
    const UserCurrency* currency = userState.GetUserCurrency(reward.CurrencyType());
    return currency ? AddReceivedCurrency(event, reward.amount, *currency, hasBeenAdded) : event;
}

TrackingEvent& AddReceivedCurrency(TrackingEvent& event, int received, const UserCurrency& currency,
                                   bool hasBeenAdded) {
    // With 200 in the balance and 50 received, the wallet is 250 if the 50 is still to be added,
    // and 200 if it is in there already.
    const int wallet = SaturatingAdd(currency.currency, hasBeenAdded ? 0 : received);
    AddIfKnown(event, WalletTrackingField(currency.CurrencyType), wallet);
    return AddIfKnown(event, ReceivedTrackingField(currency.CurrencyType), received);
}

TrackingEvent& AddSpentCurrency(TrackingEvent& event, int spent, const UserCurrency& currency) {
    // The cost must have been deducted before: a balance of 70 after paying 30 gives wallet 70 and
    // spent 30.
    AddIfKnown(event, WalletTrackingField(currency.CurrencyType), currency.currency);
    return AddIfKnown(event, SpentTrackingField(currency.CurrencyType), spent);
}

OrvTrackingParam CurrencyTrackingField(CurrencyType kind, std::string_view suffix) {
    const std::string currency = NameOf(kind);
    // The key is matched with the names of Param at run time, so renaming a currency or a field
    // still compiles but loses the match. substr(1) throws on an empty name, so a kind must have
    // one.
    const std::string key = fmt::format("{}{}s{}", ToLower(currency.substr(0, 1)), currency.substr(1), suffix);
    if (const auto param = ParseEnum<Param>(key)) return *param;
    Log::Error("Tracking event not configured!: {}", key);
    return Param::unknown;
}

}  // namespace quenzel::AnalyticsExtensions
