/*
 * Declares the single object that the game's rules and screens report to. It is both a
 * RulesReporter and a ScreenReporter: the overrides can be reached through those interfaces, the
 * other methods only by callers that know this class. Two fields are its own state, the launch and
 * the last move to the background, and OnPause works from them. The groups for payments and
 * rewards read the balances as they stand, so such a change has to be made first and reported
 * after.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "services/analytics/analytics_extensions.h"
#include "state/design/design_records.h"
#include "state/helpers/zot_time.h"
#include "state/rules_reporter.h"
#include "state/screens.h"
#include "ui/screen_reporter.h"

namespace quenzel {

struct BoughtItemInfo;
struct DecoConfig;

/// Reports what the player does. Each `Track` operation sends one event at once, changes nothing in the game and cannot
/// fail. An argument that is a pointer may be null.
class OrvAnalyticsManager : public Singleton<OrvAnalyticsManager>, public RulesReporter, public ScreenReporter {
public:
    /// A return after more than so many seconds in the background begins a new session.
    static constexpr int NewSessionThreshold = 600;

    // These four forward to ZotTime. OnPause subtracts two readings of the first to get the
    // seconds away.
    static std::int64_t CurrentClientTime() { return ZotTime::CurrentClientTime(); }
    static std::int64_t CurrentClientTimeMS() { return ZotTime::CurrentClientTimeMS(); }
    static std::int64_t CurrentClientLocalTimestamp() { return ZotTime::CurrentClientLocalTimestamp(); }
    static std::int64_t ToEpoch(ZotTime::DateTime time) { return ZotTime::ToEpoch(time); }
    // The quenzel:: prefix reaches the free function; without it the name would mean this method,
    // which would call itself without end.
    static int GetPriceInCents(std::string_view productId) { return quenzel::GetPriceInCents(productId); }

    // T only has to convert to bool, so this is not just for pointers. A number 0 counts as
    // missing: IfNull(0, 5) gives 5, while IfNull(3, 5) gives 3.
    template <class T>
    static T IfNull(T input, T valueIfNull) {
        return input ? input : valueIfNull;
    }

    /// One reward for each type, in order of first appearance, with the amounts summed. Fish lose their ids.
    static std::vector<Reward> CombineRewards(const std::vector<Reward>& earnedRewards);

    /// An event with the fields that all have: the app's, and once a player has loaded, the player's.
    static TrackingEvent MakeEvent(OrvTrackingEventType eventType, const UserState* userState = nullptr);

    // Claims the instance first, and only then becomes the reporter and sends appColdOpened,
    // followed by newSession.
    void Awake() override;
    // Connects to the screens if there is a UIManager by then; otherwise the connection is
    // skipped.
    void Start() override;
    // Going away is reported first and then timed. If the very first call is a return, it is taken
    // for the start of the game and ignored; later returns are reported, and timed if a departure
    // was noted.
    void OnPause(bool paused) override;

    // The callback runs later, so whatever it refers to must still be there after the given
    // seconds.
    void ScheduleCallback(float seconds, Action callback) { RunAfter(seconds, std::move(callback)); }

    // Sessions

    void TrackAppColdOpened();
    // Sent at launch, right after appColdOpened, and again on a return from a long absence.
    void TrackNewSession();
    void TrackAppBackgrounded();
    void TrackAppOpenedFromBackground();

    // The attribution and social services

    void AppsFlyerLogAdClickedEvent(std::string_view adType);
    void AppsFlyerLogAdViewedEvent(std::string_view adType);
    void AppsFlyerLogAchieveLevelEvent(std::string_view level) override;
    /// A receipt that cannot be read goes out empty. The answer is only logged.
    void AppsFlyerValidateAndTrackIap(const Product& product);
    void FBLogEvent(std::string_view eventType);

    // Levels (track_play.cpp)

    void TrackNewUser(int startingCoins) override;
    void TrackLevelReached(const UserPuzzleState& puzzleState) override;
    // The three sources of rewards are reported as one list. All of them must be in the balances
    // already, because the wallets are not adjusted for them.
    void TrackLevelCompleted(UserState& userState, const UserPuzzleState& puzzleState, const Reward* streakReward,
                             const Reward* puzzleReward, const std::vector<Reward>& otherEarnedRewards) override;
    // Serves both sides of a match: isPlayersTurn picks targetWordSubmitted or aiWordSubmitted, so
    // call it before the turn passes on.
    void TrackTargetWordSubmitted(const UserPuzzleState& puzzleState, std::string_view word, UserState&) override;
    void TrackBonusWordSubmitted(const UserPuzzleState& puzzleState, std::string_view word) override;
    // payCharges picks the currency: the charges of that hint type when true, bucks when false. A
    // hintCost of 0 leaves the payment out.
    void TrackHintUsed(UserState& userState, const UserPuzzleState& puzzleState, int hintCost, bool payCharges,
                       HintType hintType, bool wasFishPower) override;
    // This and the next two expect the gift to be in the balance already. The number is reported
    // beside the wallet, not added to it.
    void TrackFreeHints(UserState& userState, const UserPuzzleState& puzzleState, int numHints);
    void TrackFreeRockets(UserState& userState, const UserPuzzleState& puzzleState, int numRockets);
    void TrackFreeBullseyes(UserState& userState, const UserPuzzleState& puzzleState, int numBullseyes);

    // Daily features and quests

    void TrackDailyBoxOpened(UserState& userState, const Reward& reward) override;
    // tankIndex counts from 0 and is reported from 1. The event type is the same as for
    // TrackDailyBoxOpened, with an item in place of a reward.
    void TrackDailyBoxOpenedGacha(UserState&, int tankIndex, const BoughtItemInfo& boughtItem);
    // The fish is reported by its id and by how many of it the player owns at the time of the
    // call; the other rewards are merged by type.
    void TrackDailyPuzzleQuestCompleted(UserState& userState, int completePuzzlesSpent, const FishConfig* fishReward,
                                        const std::vector<Reward>& nonFishRewards) override;
    // The UserState is there for the interface and is not read: the player's fields come from
    // UserState::Instance through MakeEvent.
    void TrackObjectiveStarted(UserState&, const Objective& objective) override;
    void TrackObjectiveCompleted(UserState& userState, const Objective& objective) override;
    void TrackObjectiveFailed(UserState&, const Objective& objective) override;

    // Fish and tanks

    void TrackBuyFish(UserState& userState, const FishConfig& fish, CurrencyType costType, int cost) override;
    void TrackFishReleased(UserState&, const Fish& fish) override;
    // These rewards are not merged, so a fish among them keeps its id.
    void TrackCollectFromFish(UserState& userState, const std::vector<Reward>& rewards, const Fish& fish) override;
    void TrackTankUpgrade(UserState&, const DecoConfig& decoConfig, std::string_view decorationName);
    void TrackTankEarned(UserState&);
    void TrackSeaTurtleMessup(UserState& userState, int bucksGiven);

    // Screens and prompts (track_screens.cpp)

    void TrackWindowViewed(WindowType windowId, const Puzzle* puzzle) override;
    // This overload, with an OverlayType, is the one that overrides the interface; the next takes
    // an OrvPopupId and has to be called on this class.
    void TrackPopupViewed(WindowType windowId, OverlayType overlay) override;
    void TrackPopupViewed(WindowType windowId, OrvPopupId popupId);
    void TrackButtonTapped(WindowType windowId, OrvButtonId buttonId, const Puzzle* puzzle = nullptr);
    void TrackOverlaySuppressed(WindowType windowId, OverlayType showing, OverlayType suppressed) override;
    void TrackAppReviewAccept(int stars);
    void TrackAppReviewDecline();
    void TrackAppReviewOSRequest();
    void TrackAppReviewScreenShown();
    void TrackSurveyAccept() override;
    void TrackSurveyDecline() override;
    void TrackShowNotificationsPrompt(bool isReask, bool acceptedPermissions);
    void TrackAssignAbGroup(std::string_view abTestName, std::string_view abGroupName);
    void TrackAssignAbSubgroup(std::string_view abTestName, std::string_view abSubgroupName);
    void TrackAttAuthStatus(UserState&, std::string_view authStatus);

    // Adverts (track_revenue.cpp)

    void TrackAdViewed(const Puzzle* puzzle);
    void TrackAdClicked(const Puzzle* puzzle);
    void TrackBannerAdClicked();
    void TrackRewardAdRequested();
    void TrackRewardAdShown();
    void TrackRewardAdFailed(std::string_view reason);
    void TrackRewardAdWatched(const Reward& reward, UserState& userState);
    void TrackRewardAdOfferShown();
    void TrackRewardAdOfferAccept();
    void TrackRewardAdOfferDecline();
    void TrackCustomAdShown(const CustomAdProvider* ad);
    void TrackCustomAdClicked(const CustomAdProvider* ad);
    void TrackCustomAdClosed(const CustomAdProvider* ad);

    // The store

    void TrackTryBuyIap(const Product& product);
    void TrackTryBuyIap(std::string_view productId);
    void TrackIapSuccess(const Product& product, UserState& userState,
                         const CurrencyAmounts& currenciesReceived) override;
    void TrackIapRestore(const Product& product) override;
    void TrackIapFailure(const Product& product, PurchaseFailureReason reason) override;
    void TrackIapInitializationFailed(std::string_view failReason) override;
    void TrackIapUninitialized();
    void TrackTryRestoreIap();
    void TrackIapRestoreSuccess();
    void TrackIapRestoreFailure();
    void TrackShowIAPFailurePrompt1();
    void TrackShowIAPFailurePrompt2();
    void TrackDeclineIAPFailurePrompt1();
    void TrackDeclineIAPFailurePrompt2();
    void TrackSendIAPFeedback();
    void TrackShowIapConversion(std::string_view productId);
    void TrackStaminaRefilled(UserState& userState, int cost, CurrencyType type);
    void TrackTryBuyCurrencyPackage(UserState&, std::string_view packageName, CurrencyBasedIAP::PackageType type);
    void TrackCurrencyPackageBought(UserState& userState, int cost, CurrencyType costType, std::string_view packageName,
                                    CurrencyBasedIAP::PackageType type, const std::vector<Reward>& rewards);
    void TrackCurrencyPackageFailed(UserState&, std::string_view packageName, CurrencyBasedIAP::PackageType type);
    void TrackLimitedTimeOfferShown(const OfferOverlayInfo& overlay);
    void TrackLimitedTimeOfferNoThanks(const OfferOverlayInfo& overlay);
    void TrackLimitedTimeMissOutGoBack(const OfferOverlayInfo& overlay);
    void TrackLimitedTimeMissOutDecline(const OfferOverlayInfo& overlay);
    void TrackLimitedTimeOfferBought(const LimitedTimeOffer& offer) override;

    // Timed events and their matches (track_events.cpp)

    void TrackEventStarted(const UserEventState& eventState) override;
    void TrackEventWon(const UserEventState& eventState) override;
    // A null reward reports an end without a prize. The event is read from userState, so it must
    // not have been cleared yet.
    void TrackEventEnded(UserState& userState, const TieredReward* reward) override;
    // The number 1 gives the first slide's event, and any other number the second's.
    void TrackEventIntroSlideTap(int number, const UserEventState& eventState);
    // The cost is in coins and must have been paid before the call.
    void TrackEventTimerPaidThrough(UserState& userState, const UserEventState& eventState, int cost) override;
    void TrackChestOpenned(UserState& userState, const UserEventState& eventState,
                           const std::vector<Reward>& rewards) override;
    void TrackEventPregameShown(const UserPuzzleState& puzzleState);
    void TrackEventPuzzleStarted(const UserPuzzleState& puzzleState);
    void TrackEventLevelFailed(const UserPuzzleState& puzzleState) override;
    void TrackEventLevelForfeited(const UserPuzzleState& puzzleState);
    void TrackEventStartTapped(const UserEventState& eventState);
    void TrackEventInfoButtonTapped(const UserEventState& eventState);
    void TrackPostGameLossContinue(const UserEventState& eventState);
    void TrackPostGameLossUpgrade(const UserEventState& eventState);
    void TrackPostGameLossNewFish(const UserEventState& eventState);
    void TrackNotStrongShown(const UserEventState& eventState);
    void TrackNotStrongPlay(const UserEventState& eventState);
    void TrackNotStrongDontPlay(const UserEventState& eventState);

private:
    /// When the game last went to the background; 0 if it has not yet.
    std::int64_t backgroundTime = 0;
    // Becomes true at the first OnPause call, whether that one pauses or resumes.
    bool HasLaunched = false;
};

}  // namespace quenzel
