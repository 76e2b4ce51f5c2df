/*
 * Declares the enumerations whose names make up the reports. When an event is sent, NameOf turns
 * its type into the event's name and its parameters into property keys, while popup and button ids
 * travel as values: showing the store gives the event popupViewed with popupID "ShopScreen". The
 * design's hooks are found by event name and matched by parameter name, so a renamed entry also
 * stops matching them. Order counts in OrvPopupId, where TrackPopupViewed compares against the two
 * markers; ShopScreen has to stay outside them, or that method would call itself without end.
 */
#pragma once

#include "base/enum.h"

// The vocabulary of the reports. The names are sent as they stand, so renaming one breaks the figures built on it.

namespace quenzel {

// An event takes one of these at construction and keeps it, as EventType is const. Several entries
// look alike but are reported apart: iapRestored goes out with a product, iapRestoreSuccess and
// iapRestoreFailure with no fields of their own; iapCancelled is used when the failure reason is
// Cancelled, iapFailure for the other reasons. Check which one a tracking method sends before
// reusing a similar name.
QUENZEL_ENUM(OrvTrackingEventType, newUser, levelReached, levelCompleted, rainbowBoxOpened, dailyBoxOpened, hintUsed,
             targetWordSubmitted, aiWordSubmitted, bonusWordSubmitted, popupViewed, windowViewed, buttonTapped,
             appColdOpened, appOpenedFromBackground, newSession, appBackgrounded, tryBuyIap, tryRestoreIap,
             iapRestoreSuccess, iapRestoreFailure, iapSuccess, iapFailure, iapCancelled, iapUninitialized,
             iapInitializationFailed, iapRestored, showIAPFailurePrompt1, showIAPFailurePrompt2,
             declineIAPFailurePrompt1, declineIAPFailurePrompt2, sendIAPFeedback, adViewed, adClicked, bannerAdClicked,
             rewardAdRequested, rewardAdShown, rewardAdFailed, rewardAdOfferShown, rewardAdOfferWatched,
             rewardAdOfferAccepted, rewardAdOfferDeclined, customAdShown, customAdClicked, customAdClosed,
             appReviewOSRequest, appReviewScreenShown, appReviewAccept, appReviewDecline, freeRockets, freeBullseyes,
             freeHints, surveyAccept, surveyDecline, eventStartTapped, eventIntroSlide1Tapped, eventIntroSlide2Tapped,
             eventChestOpened, eventTimerPaidThrough, eventInfoTapped, limitedTimeOfferShown, limitedTimeOfferNoThanks,
             limitedTimeOfferBought, limitedTimeMissOutGoBack, limitedTimeMissOutDecline, assignABGroup,
             assignABSubgroup, timedEventPuzzleStart, notEnoughStamina, refillStamina, reachedPrizeTier, eventEnded,
             eventStarted, eventWon, eventPregameShown, eventLevelStarted, eventLevelFailed, eventLevelForfeited,
             timedPuzzleAbandoned, showIapConversion, overlaySuppressed, jigsawCompleted, fishBought, tankEarned,
             objectiveComplete, objectiveFailed, objectiveStarted, showNotificationsPrompt, fishUpgrade, tankUpgrade,
             fishReleased, staminaRefilled, tryBuyCurrencyPackage, currencyPackageBought, currencyPackageFailed,
             collectFromFish, eventPostGameLossContinue, eventPostGameLossUpgrade, eventPostGameLossNewFish,
             notStrongShown, notStrongPlay, notStrongDontPlay, seaTurtleMessup, dailyPuzzleQuestCompleted, attStatus);

// An event holds each of these at most once, since AddField overwrites an earlier value. Two
// values of the same kind therefore need two parameters: overlaySuppressed uses popupID for the
// overlay on screen and suppressedPopupId for the other. Spelling is part of the key, including ID
// in windowID against Id in productId, and xpReceived and xpsReceived are separate keys. The entry
// unknown serves OfferAmount as a placeholder that has no value and so is not stored.
QUENZEL_ENUM(OrvTrackingParam, unknown, nodeNumber, levelNumber, puzzleNumber, coinsReceived, coinsSpent, coinsWallet,
             basicHintsReceived, basicHintsSpent, basicHintsWallet, rocketHintsReceived, rocketHintsSpent,
             rocketHintsWallet, bullseyeHintsReceived, bullseyeHintsSpent, bullseyeHintsWallet,
             dailyPuzzlesCompletesReceived, dailyPuzzlesCompletesSpent, dailyPuzzlesCompletesWallet, gemsReceived,
             gemsSpent, gemsWallet, staminasReceived, staminasSpent, staminasWallet, shellsReceived, shellsSpent,
             shellsWallet, bucksReceived, bucksSpent, bucksWallet, xpsReceived, xpsSpent, xpsWallet, xpReceived,
             xpSpent, xpWallet, bonusWordCount, windowID, popupID, buttonID, word, wordIndex, appId, appVersion,
             clientVersion, productId, productStoreId, transactionId, priceUSD, failureReason, isDailyPuzzle,
             dailyPuzzleNumber, isEventPuzzle, eventId, eventPuzzleNumber, eventTreasureNumber, eventNodeNumber,
             playerScore, playerPower, opponentScore, opponentPower, wordScore, fishReceived, limitedTimeOfferId,
             isLastChance, adOfferType, customAdType, coinsRewarded, gemsRewarded, staminaRewarded, abTestName,
             abGroupName, abSubgroupName, puzzleTierIndex, starsEarned, eventPrizeProgress, prizeTier, timeSpent,
             firstTimeIapConversion, suppressedPopupId, jigsawNumber, dailyStreakNumber, hintType, tankNumber, tankName,
             totalNumberOfFish, tankUpgradeLevel, totalTankUpgrades, itemPurchasedNumber, itemReceived, itemType,
             starRating, isPremiumGacha, objectiveId, isNotificationsReask, didAcceptPermissionRequest, isFishPower,
             fishId, fishLevel, decoId, decoName, thisFishCount, packageId, packageType, authStatus);

/// Those between the two markers are the prompts for a currency that the player lacks.
QUENZEL_ENUM(OrvPopupId, NOT_ENOUGH_START, NotEnoughGemsForBasicHint, NotEnoughGemsForRocketHint,
             NotEnoughGemsForBullseyeHint, NotEnoughGemsForEventTimerSkip, NotEnoughGemsForStaminaRefill,
             NotEnoughGemsForCurrencyIap, NotEnoughGemsForNewFish, NotEnoughCoinsForNewFish, NotEnoughCoinsForNewDeco,
             NotEnoughCoinsForNewTank, NotEnoughCoinsForFishUpgrade, NotEnoughGemsForPremiumGacha,
             NotEnoughGemsForRegularGacha, NOT_ENOUGH_END, ShopScreen, BuyMoreFish, DailyPuzzleQuestIntro,
             DailyPuzzleQuestInfo, DailyPuzzleQuestComplete);

// TrackButtonTapped sends these as the value of buttonID, next to windowID, so one button that
// appears in two windows can still be told apart. A tap on IAPButton is reported as buttonTapped
// with buttonID "IAPButton".
QUENZEL_ENUM(OrvButtonId, SettingsButton, IAPButton, MapNodeButton, ShuffleButton, PrivacyPolicyLink,
             TermsOfServiceLink, MenuEventButton, MenuEventSkipCooldownButton, ReturnFromEventButton, JigsawPlayButton,
             JigsawNextButton, JigsawCollectionsButton, JigsawCompleteChest, JigsawCompleteSweet,
             JigsawCollectionsDetail, MenuDailyPuzzleButton, MenuDailyPuzzleCooldownButton, MenuDailyPuzzleFTUEButton,
             DisableAdsButton, MainMenuGachaButton);

}  // namespace quenzel
