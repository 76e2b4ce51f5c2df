/*
 * Holds what the screens of an event and its matches share: access to the player's event record,
 * the price of a skip, the chest pictures, and the ways into the fish's card and the store.
 */
#include "progression/events/running_event.h"

#include "engine/audio/audio.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/iap_screen.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

UserEventState& PlayerEvent() {
    // Nothing is checked here, so the user state and its event record must exist before the first
    // call.
    return *UserState::Instance->UserEventState;
}

int CurrentSkipCost() {
    // The price rests on the time left at this moment, so a later call may give another one.
    return NodeTimerSkipCost(DesignInformation::Instance->eventTimerBypassCostPerHour,
                             PlayerEvent().NodeUnlockedTimeLeft());
}

int TotalValue(const std::vector<BoardFish>& team) {
    int total = 0;
    for (const BoardFish& fish : team) total += fish.Value;
    return total;
}

std::vector<std::string> ChestPictures(bool open) {
    const EventConfig* config = PlayerEvent().Config;
    // Asking with the index just past the last node yields the number of treasures: with two on
    // the map it gives 2.
    const int count = config ? config->TreasureIndexForNodeIndex(Count(config->MapNodes)) : 0;
    std::vector<std::string> pictures(count, open ? "icons/chest_open" : "icons/chest");
    // The last treasure gets the grand chest, so three treasures make two plain pictures and a
    // grand one. An empty list has no `back()`, hence the check.
    if (count > 0) pictures.back() = open ? "campaign/grand_chest_open" : "campaign/grand_chest";
    return pictures;
}

void ShowGrandPrizeFish(Action closed) {
    // The overlay is not passed a fish, so it has to be set before the overlay is shown.
    UXState::Instance->FishConfigToDisplay = PlayerEvent().GetActiveEventFishGrandPrize();
    PlaySound("Click");
    UIManager::Instance->ShowOverlay(OverlayType::FishTypeDetailOverlay, std::move(closed));
}

void OpenStoreFromCounter(SceneObject& parent, WindowType window) {
    PlaySound("IAPOpen");
    BuildIAPScreen(parent);
    OrvAnalyticsManager::Instance->TrackButtonTapped(window, OrvButtonId::IAPButton);
    OrvAnalyticsManager::Instance->TrackPopupViewed(window, OrvPopupId::ShopScreen);
}

}  // namespace quenzel
