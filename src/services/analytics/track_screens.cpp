/*
 * Reports what the player sees and taps, along with answers to review, survey and permission
 * prompts and the assignment to test groups. The methods turn their arguments into fields and pass
 * them to Send. Enumerators go through NameOf first, because a TrackingValue made from a bare
 * enumerator is Unsent and never reaches the sent properties.
 */
#include "services/analytics/field_groups.h"

namespace quenzel {

using namespace tracking;

void OrvAnalyticsManager::TrackWindowViewed(WindowType windowId, const Puzzle* puzzle) {
    Send(Event::windowViewed, puzzle, Field{Param::windowID, NameOf(windowId)});
}

// Overlay names share the popupID parameter with the OrvPopupId names of the next overload, so a
// name found in both could not be told apart in the reports.
void OrvAnalyticsManager::TrackPopupViewed(WindowType windowId, OverlayType overlay) {
    Send(Event::popupViewed, Field{Param::popupID, NameOf(overlay)}, Field{Param::windowID, NameOf(windowId)});
}

void OrvAnalyticsManager::TrackPopupViewed(WindowType windowId, OrvPopupId popupId) {
    Send(Event::popupViewed, Field{Param::popupID, NameOf(popupId)}, Field{Param::windowID, NameOf(windowId)});
    // A prompt for a lacking currency comes with the store.
    if (popupId > OrvPopupId::NOT_ENOUGH_START && popupId < OrvPopupId::NOT_ENOUGH_END) {
        // NotEnoughCoinsForNewFish thus yields two popupViewed events, the prompt's and then
        // ShopScreen's. The nested call stops there because ShopScreen is declared after
        // NOT_ENOUGH_END.
        TrackPopupViewed(windowId, OrvPopupId::ShopScreen);
    }
}

void OrvAnalyticsManager::TrackButtonTapped(WindowType windowId, OrvButtonId buttonId, const Puzzle* puzzle) {
    Send(Event::buttonTapped, puzzle, Field{Param::windowID, NameOf(windowId)},
         Field{Param::buttonID, NameOf(buttonId)});
}

// The overlay that stays on screen goes under popupID and the one held back under
// suppressedPopupId. Both have the same type, so swapped arguments would compile and reverse the
// report.
void OrvAnalyticsManager::TrackOverlaySuppressed(WindowType windowId, OverlayType showing, OverlayType suppressed) {
    Send(Event::overlaySuppressed, Field{Param::windowID, NameOf(windowId)}, Field{Param::popupID, NameOf(showing)},
         Field{Param::suppressedPopupId, NameOf(suppressed)});
}

void OrvAnalyticsManager::TrackAppReviewAccept(int stars) {
    Send(Event::appReviewAccept, Field{Param::starRating, stars});
}

void OrvAnalyticsManager::TrackAppReviewDecline() {
    Send(Event::appReviewDecline);
}

void OrvAnalyticsManager::TrackAppReviewOSRequest() {
    Send(Event::appReviewOSRequest);
}

void OrvAnalyticsManager::TrackAppReviewScreenShown() {
    Send(Event::appReviewScreenShown);
}

void OrvAnalyticsManager::TrackSurveyAccept() {
    Send(Event::surveyAccept);
}

void OrvAnalyticsManager::TrackSurveyDecline() {
    Send(Event::surveyDecline);
}

void OrvAnalyticsManager::TrackShowNotificationsPrompt(bool isReask, bool acceptedPermissions) {
    Send(Event::showNotificationsPrompt, Field{Param::isNotificationsReask, isReask},
         Field{Param::didAcceptPermissionRequest, acceptedPermissions});
}

void OrvAnalyticsManager::TrackAssignAbGroup(std::string_view abTestName, std::string_view abGroupName) {
    Send(Event::assignABGroup, Field{Param::abTestName, abTestName}, Field{Param::abGroupName, abGroupName});
}

void OrvAnalyticsManager::TrackAssignAbSubgroup(std::string_view abTestName, std::string_view abSubgroupName) {
    Send(Event::assignABSubgroup, Field{Param::abTestName, abTestName}, Field{Param::abSubgroupName, abSubgroupName});
}

void OrvAnalyticsManager::TrackAttAuthStatus(UserState&, std::string_view authStatus) {
    Send(Event::attStatus, Field{Param::authStatus, authStatus});
}

}  // namespace quenzel
