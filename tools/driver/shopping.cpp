/*
 * Brings a driven game to its store or to one of its own adverts, waiting after each change so
 * that the caller finds the screen settled.
 */
#include "driver/shopping.h"

#include "driver/driver.h"
#include "driver/players.h"
#include "driver/test_data.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "services/ads/orv_ads_manager.h"
#include "services/store/iap_screen.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

EngineOptions WithOffersDesign() {
    return {.extraAssets = {test::DataPath("offers")}};
}

void BecomeShopper(Driver& driver, int gems) {
    UserState::Instance->LastHintRefreshDate = UserState::CurrentHintRefreshDate();
    // Fields not named here keep Veteran's defaults, so the shopper stands at level 24 with six
    // fish and two decorations.
    Become(driver, {.bucks = gems, .adFree = false});
    driver.Wait(1);
}

IAPScreen& EnterStore(Driver& driver) {
    IAPScreen& store = BuildIAPScreen(UIManager::Instance->ActiveScene->Object());
    driver.Wait(0.5);
    return store;
}

void ScrollStoreTo(Driver& driver, std::string_view button) {
    const auto stores = World::Get().Root().FindAllBelow<IAPScreen>();
    const SceneObject* target = stores.empty() ? nullptr : stores.back()->scrollContent->FindChild(button);
    // If several stores are in the tree, the last one found is used. No store and no such button
    // end in the same error.
    if (!target) throw DriveError("No store with a button {} is open: {}", button, driver.Describe());
    auto& list = stores.back()->offersScrollView->Get<ScrollView>();
    list.SetPosition(list.PositionOf(*target));
    driver.Step(2);
}

void Advertise(Driver& driver, const CustomAdProvider& ad) {
    OrvAdsManager& ads = *OrvAdsManager::Instance;
    ads.Run(ads.ShowCustomAdInAFrame(&ad));
    driver.Wait(1);
}

}  // namespace quenzel
