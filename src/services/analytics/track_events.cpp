/*
 * Reports the timed events and the matches played in them, each through one Send. Buttons and
 * prompts pass the event's state, which adds its id and the place reached in it, or nothing when
 * NoEvent is active. Matches pass their puzzle or their whole state, and an event puzzle brings in
 * the same event fields from UserState::Instance. Payments and prizes go in as Spent and Received.
 */
#include "services/analytics/field_groups.h"
#include "state/design/event_config.h"

namespace quenzel {

using namespace tracking;

void OrvAnalyticsManager::TrackEventStarted(const UserEventState& eventState) {
    Send(Event::eventStarted, eventState);
}

void OrvAnalyticsManager::TrackEventWon(const UserEventState& eventState) {
    Send(Event::eventWon, eventState);
}

void OrvAnalyticsManager::TrackEventEnded(UserState& userState, const TieredReward* reward) {
    // Without a reward the list is empty and adds nothing. The prizes are not merged, so fish
    // among them keep their ids.
    Send(Event::eventEnded, *userState.UserEventState,
         Received{userState, reward ? reward->Prize : std::vector<Reward>()});
}

void OrvAnalyticsManager::TrackEventIntroSlideTap(int number, const UserEventState& eventState) {
    Send(number == 1 ? Event::eventIntroSlide1Tapped : Event::eventIntroSlide2Tapped, eventState);
}

void OrvAnalyticsManager::TrackEventTimerPaidThrough(UserState& userState, const UserEventState& eventState, int cost) {
    Send(Event::eventTimerPaidThrough, eventState, Spent{userState, cost, CurrencyType::Coin});
}

void OrvAnalyticsManager::TrackChestOpenned(UserState& userState, const UserEventState& eventState,
                                            const std::vector<Reward>& rewards) {
    // Merged first, so that 20 and 30 coins from one chest go out as 50 under a single pair of
    // coin fields.
    Send(Event::eventChestOpened, eventState, Received{userState, CombineRewards(rewards)});
}

void OrvAnalyticsManager::TrackEventPregameShown(const UserPuzzleState& puzzleState) {
    // The puzzle alone goes in, so this event has no timeSpent and no scores.
    Send(Event::eventPregameShown, puzzleState.Puzzle);
}

void OrvAnalyticsManager::TrackEventPuzzleStarted(const UserPuzzleState& puzzleState) {
    Send(Event::eventLevelStarted, puzzleState.Puzzle);
}

void OrvAnalyticsManager::TrackEventLevelFailed(const UserPuzzleState& puzzleState) {
    // The whole state goes in here: the time spent, and with an opponent the scores and powers
    // too.
    Send(Event::eventLevelFailed, puzzleState);
}

void OrvAnalyticsManager::TrackEventLevelForfeited(const UserPuzzleState& puzzleState) {
    Send(Event::eventLevelForfeited, puzzleState);
}

void OrvAnalyticsManager::TrackEventStartTapped(const UserEventState& eventState) {
    Send(Event::eventStartTapped, eventState);
}

void OrvAnalyticsManager::TrackEventInfoButtonTapped(const UserEventState& eventState) {
    Send(Event::eventInfoTapped, eventState);
}

void OrvAnalyticsManager::TrackPostGameLossContinue(const UserEventState& eventState) {
    Send(Event::eventPostGameLossContinue, eventState);
}

void OrvAnalyticsManager::TrackPostGameLossUpgrade(const UserEventState& eventState) {
    Send(Event::eventPostGameLossUpgrade, eventState);
}

void OrvAnalyticsManager::TrackPostGameLossNewFish(const UserEventState& eventState) {
    Send(Event::eventPostGameLossNewFish, eventState);
}

void OrvAnalyticsManager::TrackNotStrongShown(const UserEventState& eventState) {
    Send(Event::notStrongShown, eventState);
}

void OrvAnalyticsManager::TrackNotStrongPlay(const UserEventState& eventState) {
    Send(Event::notStrongPlay, eventState);
}

void OrvAnalyticsManager::TrackNotStrongDontPlay(const UserEventState& eventState) {
    Send(Event::notStrongDontPlay, eventState);
}

}  // namespace quenzel
