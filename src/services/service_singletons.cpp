/*
 * Starts the services that rest on the player's state. The two managers are woken before the store
 * is initialized, and UserState must exist by then because the store is given its methods as
 * callbacks.
 */
#include "services/service_singletons.h"

#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/player/user_state.h"

namespace quenzel {

void AddServiceSingletons(SceneObject& root) {
    root.AddChild("OrvAnalyticsManager").Add<OrvAnalyticsManager>().Object().Wake();
    root.AddChild("OrvAdsManager").Add<OrvAdsManager>().Object().Wake();

    UserState& user = *UserState::Instance;
    Platform::Get().store.Initialize({.purchased = {user, &UserState::OnIapSuccess},
                                      .purchaseFailed = {user, &UserState::OnIapFailure},
                                      .initializationFailed = {user, &UserState::OnIapInitializationFailure}});
}

}  // namespace quenzel
