/*
 * Runs the event's overlays once they are asked for: the introduction, the sale of a node's wait,
 * the treasure, the final result and the way back to the main menu. Each `Show` joins the base
 * class's work with content from the player's event record or from values left in `UXState`. Those
 * values are a hand-over and must be set before the overlay is shown.
 */
#include "progression/events/event_overlays.h"

#include "engine/audio/audio.h"
#include "progression/campaign/campaign_screen.h"
#include "progression/events/running_event.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/iap_screen.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/cells/loot_cell.h"
#include "ui/cells/reward_cells.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {

void EventStartOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    // The welcome slide has a countdown and the rules slide, which shares this class, has none.
    if (timeLeft) timeLeft->EndTime = PlayerEvent().EventEndTime;
}

void EventStartOverlay::OnFishRewardTapped() {
    // `ShowGrandPrizeFish` needs a fish, so without one the tap does nothing.
    if (!PlayerEvent().GetActiveEventFishGrandPrize()) return;
    // The callback is taken out of this overlay and travels with the card. It then goes to the
    // first slide, or is called directly when no event is left, so that whoever waits for the
    // introduction still hears back.
    ShowGrandPrizeFish(Action::Unowned([kept = std::exchange(Callback, nullptr)] {
        // The event may have ended while the card was open.
        const EventConfig* config = PlayerEvent().Config;
        config ? UIManager::Instance->ShowOverlay(config->introSlide1, kept) : kept();
    }));
}

void EventTimerOverrideOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    countdownText->EndTime = PlayerEvent().NodeUnlockedTime();
    // Writes the price at once, and closes the overlay straight away if the wait is already over.
    Update();
}

void EventTimerOverrideOverlay::Update() {
    FTUEOverlay::Update();
    // Over the main menu nothing else watches the timer.
    PlayerEvent().UpdateEvent();
    if (!PlayerEvent().IsNodeTimerLocked) return Close();
    // The price is worked out anew on each update and kept, so that `OnBuyTapped` charges the
    // number on display.
    skipCost = CurrentSkipCost();
    cost->text = std::to_string(skipCost);
}

void EventTimerOverrideOverlay::OnBuyTapped() {
    // With a price of 50 and 30 coins the shortfall is 20 and the store opens. With 50 coins or
    // more it is zero or negative, and the purchase goes ahead.
    if (const int shortfall = skipCost - UserState::Instance->GetCurrency(CurrencyType::Coin); shortfall > 0) {
        UXState::Instance->NeedMoreAmount = shortfall;
        UXState::Instance->NeedMoreCurrencyType = CurrencyType::Coin;
        BuildIAPScreen(Object()).CloseCallback = [] { PlaySound("Click"); };
        OrvAnalyticsManager::Instance->TrackPopupViewed(WindowType::CampaignMap,
                                                        OrvPopupId::NotEnoughGemsForEventTimerSkip);
        PlaySound("Reject");
        // The overlay is not closed here, so the player can come back from the store and tap
        // again.
        return;
    }
    PlayerEvent().BuyNodeTimerSkip(skipCost);
    PlaySound("Click");
    // The main menu opens this overlay too, and there the active scene is no campaign screen with
    // a node to redraw.
    if (auto* map = dynamic_cast<UICampaignScreen*>(UIManager::Instance->ActiveScene.Get())) {
        map->RefreshNode(PlayerEvent().CurrentCampaignProgress);
    }
    Close();
}

void EventTimerOverrideOverlay::OnCurrencyButton() {
    OpenStoreFromCounter(Object(), WindowType::CampaignMap);
}

void EventChestOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    const UXState& ux = *UXState::Instance;
    // Cells of an earlier showing go first, or the new rewards would be added behind them.
    QuenzelExtensions::DestroyAndClear(AllRewards);
    for (const Reward& reward : ux.EventChestRewards) {
        // A currency gets a cell of its own, while a fish goes into the one picture built for it.
        // A reward that is neither a currency nor a known fish shows nothing.
        if (reward.IsCurrency()) {
            AllRewards.emplace_back(BuildLootCell(*rewardContainer))->Init(reward);
        } else if (const FishConfig* fish = DesignInformation::Instance->FishConfigForId(reward.id)) {
            fishReward->picture = fish->GetImageForGachaCarousel();
            fishReward->Object().SetActive(true);
        }
    }

    const EventConfig* config = PlayerEvent().Config;
    // Without a config the index is -1, which fits neither list, and the pictures set by the
    // builder stay.
    const int chest = config ? config->TreasureIndexForNodeIndex(ux.EventChestNodeIndex) : -1;
    if (IsIndexOf(closedChestSprites, chest)) introBoxSprite->picture = closedChestSprites[chest];
    if (IsIndexOf(openChestSprites, chest)) rewardBoxSprite->picture = openChestSprites[chest];
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
}

void EventChestOverlay::OpenChest() {
    PlaySound("RainbowBoxOpen");
    // The name has to match the trigger that `AnimateChest` gives to the "Opening" state.
    Animator->SetTrigger("ChestOpened");
}

void EventCompleteOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    // Taking the pointer and leaving null makes a reward good for one showing.
    const TieredReward* won = std::exchange(UXState::Instance->eventReward, nullptr);
    rewardView->SetActive(won != nullptr);
    noRewardView->SetActive(won == nullptr);
    if (!won) return;
    for (int i = 0; i < Count(rewards); ++i) {
        // The number of cells is fixed and the prize's length is not: with 4 cells and 2 prizes,
        // cells 0 and 1 are filled while 2 and 3 are switched off.
        const bool isUsed = IsIndexOf(won->Prize, i);
        rewards[i]->Object().SetActive(isUsed);
        if (isUsed) rewards[i]->Init(won->Prize[i], true);
    }
}

void CampaignReturnOverlay::GoToMainGame() {
    OrvAnalyticsManager::Instance->TrackButtonTapped(WindowType::CampaignMap, OrvButtonId::ReturnFromEventButton);
    Close();
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
}

}  // namespace quenzel
