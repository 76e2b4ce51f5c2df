#pragma once

#include "base/enum.h"

namespace quenzel {

/// The screens. Each is a scene of the same name.
QUENZEL_ENUM(WindowType, MainMenuScene = 0, DebugPuzzlesListScene = 1, PuzzleScene = 2, PuzzleGroupsList = 3,
             FishTank = 8, DebugTank = 9, CampaignMap = 10);

/// The pop-ups. Design files and analytics reports use these names, so even the misspelt ones must stay.
QUENZEL_ENUM(OverlayType, Unconfigured = 0, L1_1 = 100, L1_2 = 101, Shuffle = 102, Bonus = 103, RateUs = 104,
             AdsFree = 105, Challenge = 108, RocketUse = 109, BasicHintFTUE = 1, Survey = 112,
             GernericSingleButtonOverlay = 113, GenericMultiButtonOverlay = 114, ProgressionIncentOverlay = 127,
             WildOfferOverlay = 128, IapOfferOverlay = 129, DailyPuzzleStreakOverlay = 141, YouBoughtOverlay = 142,
             BullseyeUse = 143, BuyTankOverlay = 144, DailyBoxOverlay = 145, FreeCoins = 150, GachaFTUE = 160,
             GachaFTUE2 = 161, GachaForced = 162, NotificationPermission = 170, NotificationPermissionReask = 171,
             DailyCatchFTUE = 180, DailyCatchRewardOverlay = 181, FTUE_Dictionary = 190, FeedFishOverlay = 210,
             BuyDecoOverlay = 221, QuestFTUE = 241, QuestRewardOverlay = 242, FTUE_PlayNextLevel = 250,
             FTUE_PlayDailyPuzzle = 260, StarterBundle = 300, RemoveAdsSale = 310, GemOffer = 320,
             GenericLimitedTimeOverlay = 321, GenericLimitedTimeLastChanceOverlay = 322, FishIapBoughtOverlay = 340,
             RefillStamina = 400, CutsceneOverlay = 410, FishTypeDetailOverlay = 420, TransitionToVersion2 = 500,
             GameIntroOverlay = 501, BuyFirstFishOverlay = 502, BuySecondFishOverlay = 503, BuyThirdFishOverlay = 504,
             PregameOverlay = 510, PostgameOverlay = 511, EventChestOpen = 550, EventCampaignDialogReturn = 551,
             VadavududoEventTimerOverrideOverlay = 603, OpponentPuzzleFTUE = 610, AdFreeInfoOverlay = 620,
             InitialOfferAdOverlay = 621, TankTwoAdOverlay = 626, SecondOfferAdOverlay = 628,
             DailyOfferInterstitialRainbowParrotfish = 700, DailyOfferInterstitialSharkPup = 701,
             DailyOfferInterstitialElectricBlueClownfish = 702, DailyOfferInterstitialLeafySeaDragon = 703,
             DailyOfferInterstitialStingRay = 704, DailyOfferInterstitialMegaHintPack = 705,
             DailyOfferInterstitialPremiumFish3Pack = 706, DailyOfferInterstitialCoins = 707, ShopScreen = 800);

}  // namespace quenzel
