/*
 * Pairs overlay types with the functions that build them, in one table that the interface is set
 * up from. `BuildMasterScene` asks for the table while it builds the first scene and hands it
 * straight to `BuildUIManager`. Listing a builder here does not run it; the rows only say which
 * one belongs to which type. Most rows name the type and its builder side by side, while the
 * offers leave both to `OfferTemplate`, which makes the whole row from the type alone.
 */
#include "app/registries.h"
#include "menu/overlays/guides.h"
#include "progression/daily/daily_box_overlay.h"
#include "progression/events/event_overlays.h"
#include "progression/quests/quest_reward_overlay.h"
#include "puzzle/match/match_overlays.h"
#include "puzzle/tutorials/tutorial_overlays.h"
#include "services/offers/offer_overlays.h"
#include "services/store/ad_free_info_overlay.h"
#include "services/videos/incent_ad_overlay.h"
#include "services/videos/refill_stamina_overlay.h"
#include "tanks/overlays/cutscene_overlay.h"
#include "tanks/overlays/feed_fish_overlay.h"
#include "tanks/overlays/reef_offers.h"
#include "tanks/shop/shop_screen.h"
#include "tanks/shop/you_bought_overlay_grid.h"
#include "ui/overlays/generic_message_overlay.h"

namespace quenzel {

// The table is made anew on each call and belongs to the caller, so nothing is shared between two
// buildings of the master scene. The compiler does not notice a type that has no row, so a new
// overlay type must be entered here by hand, along with the include that declares its builder.
std::vector<FTUEOverlays::OverlayConfig> OverlayTemplates() {
    using enum OverlayType;
    // Several types may share a builder: `BuildIncentAdOverlay` serves `IapOfferOverlay`,
    // `ProgressionIncentOverlay` and `WildOfferOverlay`, and `BuildGenericMessageOverlay` serves
    // both generic messages, so a change to either has to suit all of its types. The `using enum`
    // above holds for this function alone and lets a row name its type with or without
    // `OverlayType::`, to the same effect.
    return {
        {GernericSingleButtonOverlay, BuildGenericMessageOverlay},
        {GenericMultiButtonOverlay, BuildGenericMessageOverlay},

        // The puzzle screen
        {Bonus, BuildBonusOverlay},
        {Challenge, BuildChallengeOverlay},
        {Shuffle, BuildShuffleOverlay},
        {BasicHintFTUE, BuildBasicHintOverlay},
        {RocketUse, BuildRocketOverlay},
        {BullseyeUse, BuildBullseyeOverlay},
        {OpponentPuzzleFTUE, BuildOpponentPuzzleOverlay},
        {AdsFree, BuildAdsFreeOverlay},
        {Survey, BuildSurveyOverlay},
        {FTUE_Dictionary, BuildDictionaryOverlay},
        {FreeCoins, BuildFreeCoinsOverlay},
        {RateUs, BuildRateUsOverlay},
        {TransitionToVersion2, BuildSaveGameTransitionOverlay},

        // The main menu
        {GameIntroOverlay, BuildGameIntroOverlay},
        {BuyFirstFishOverlay, BuildBuyFirstFishOverlay},
        {BuySecondFishOverlay, BuildBuySecondFishOverlay},
        {FTUE_PlayNextLevel, BuildPlayNextLevelOverlay},
        {FTUE_PlayDailyPuzzle, BuildPlayDailyPuzzleOverlay},

        // The tank
        {OverlayType::CutsceneOverlay, BuildCutsceneOverlay},
        {OverlayType::FeedFishOverlay, BuildFeedFishOverlay},
        {OverlayType::BuyDecoOverlay, BuildBuyDecoOverlay},
        {OverlayType::BuyTankOverlay, BuildBuyTankOverlay},
        {OverlayType::ShopScreen, BuildShopScreen},
        {OverlayType::YouBoughtOverlay, BuildYouBoughtOverlayGrid},
        {OverlayType::FishTypeDetailOverlay, BuildFishTypeDetailOverlay},
        {OverlayType::FishIapBoughtOverlay, BuildFishIAPBoughtOverlay},

        // Quests and daily features
        {QuestFTUE, BuildQuestIntroOverlay},
        {QuestRewardOverlay, BuildQuestRewardOverlay},
        {DailyCatchRewardOverlay, BuildDailyCatchRewardOverlay},
        {DailyBoxOverlay, BuildDailyBoxOverlay},

        // The store, videos and offers
        {OverlayType::AdFreeInfoOverlay, BuildAdFreeInfoOverlay},
        {RefillStamina, BuildRefillStaminaOverlay},
        {IapOfferOverlay, BuildIncentAdOverlay},
        {ProgressionIncentOverlay, BuildIncentAdOverlay},
        {WildOfferOverlay, BuildIncentAdOverlay},
        {TankTwoAdOverlay, BuildTankTwoAdOverlay},
        OfferTemplate(StarterBundle),
        OfferTemplate(RemoveAdsSale),
        OfferTemplate(GemOffer),
        OfferTemplate(OverlayType::GenericLimitedTimeOverlay),
        OfferTemplate(GenericLimitedTimeLastChanceOverlay),
        OfferTemplate(InitialOfferAdOverlay),
        OfferTemplate(SecondOfferAdOverlay),
        OfferTemplate(DailyOfferInterstitialRainbowParrotfish),
        OfferTemplate(DailyOfferInterstitialSharkPup),
        OfferTemplate(DailyOfferInterstitialElectricBlueClownfish),
        OfferTemplate(DailyOfferInterstitialLeafySeaDragon),
        OfferTemplate(DailyOfferInterstitialStingRay),
        OfferTemplate(DailyOfferInterstitialMegaHintPack),
        OfferTemplate(DailyOfferInterstitialPremiumFish3Pack),
        OfferTemplate(DailyOfferInterstitialCoins),

        // Matches and timed events
        {OverlayType::PregameOverlay, BuildPregameOverlay},
        {OverlayType::PostgameOverlay, BuildPostgameOverlay},
        {EventSlide::Welcome, BuildEventWelcomeOverlay},
        {EventSlide::Rules, BuildEventRulesOverlay},
        {EventSlide::Complete, BuildEventCompleteOverlay},
        {EventChestOpen, BuildEventChestOverlay},
        {EventCampaignDialogReturn, BuildCampaignReturnOverlay},
        {VadavududoEventTimerOverrideOverlay, BuildEventTimerOverrideOverlay},
    };
}

}  // namespace quenzel
