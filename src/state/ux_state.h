#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "state/offers/limited_time_offer.h"
#include "state/player/reward.h"

namespace quenzel {

class UserPuzzleState;
struct Fish;
struct FishConfig;
struct Objective;
struct Puzzle;
struct TieredReward;

QUENZEL_ENUM(CheatSubmissionType, Word, Win, Lose);

/// What a reveal or the daily box shows.
struct BoughtItemInfo {
    QUENZEL_NESTED_ENUM(ItemType, Unknown, Fish, Deco, Tank);

    BoughtItemInfo(std::string itemName, std::string image, bool showPicker, bool showReward)
        : Image(std::move(image)), ItemName(std::move(itemName)), ShowPicker(showPicker), ShowReward(showReward) {}

    /// Describes a fish that was got, by its species' name, picture and colour.
    static BoughtItemInfo ForFish(std::shared_ptr<Fish> fish);
    /// A gacha's prize is picked out of the others, and told of with its kind and special too.
    static BoughtItemInfo ForGachaPrize(std::shared_ptr<Fish> fish);

    std::string Image;
    std::string ItemName;
    /// Whether the gacha's intro plays first.
    bool ShowPicker;
    bool ShowReward;
    ItemType Type = ItemType::Unknown;
    std::optional<quenzel::Reward> Reward;
    /// Replaces the headline when not empty.
    std::string YouGotAOverride;
    std::string PrimaryTypeText;
    std::string SpecialText;
    std::string SpecialDescription;
    /// The colour of the glow.
    Color ItemColor = Transparent;
    std::shared_ptr<Fish> FishObject;
    bool IsPremiumGacha = false;
    bool IsDailyCatch = false;
};

/// Values on their way from the screen that decides something to the one that shows it. None of them is saved.
class UXState : public Singleton<UXState> {
public:
    void Awake() override { BecomeInstance(); }

    // Levels

    /// The puzzle that the puzzle screen opens next.
    const Puzzle* CurrentPuzzle = nullptr;
    std::shared_ptr<UserPuzzleState> LastPuzzleState;
    /// The word rewards that the level just finished has credited hidden.
    std::vector<Reward> ClusterRewardsEarned;
    std::vector<Reward> LastMapPuzzleNodeRewards;
    bool WasLastNodeWin = false;
    bool WasLastNodeTie = false;
    bool WasLastNodeLoss = false;
    bool JustFinishedALevel = false;
    bool JustFinishedADailyPuzzle = false;
    /// The board letters of the word that the dictionary tutorial points at.
    std::vector<Ref<Component>> LastPlayedLetters;
    /// The most fish that one side brings to a match.
    int MaxFish = 5;
    CheatSubmissionType cheatSubmissionType = CheatSubmissionType::Word;

    // This run

    bool HasOpenedALevelThisSession = false;
    bool HasCompletedALevelThisSession = false;
    /// Whether the last touch that the tank tested lay over the UI.
    bool IsTappingUI = false;
    /// See `PuzzleAutoStart`.
    bool autoStart = false;
    /// The praise that a word got last.
    int LastMessageIndex = -1;

    // Shortfalls and rewarded videos

    /// What the purchase that was just refused lacked.
    int NeedMoreAmount = 0;
    CurrencyType NeedMoreCurrencyType = CurrencyType::Coin;
    /// The placement of the video on offer.
    std::string IncentOfferName;
    int bonusFromVideoOffer = 0;
    CurrencyType currencyFromVideoOffer = CurrencyType::Coin;
    int coinsEarnedBeforeVideoOffer = 0;

    // Purchases and the tank

    std::optional<BoughtItemInfo> LastBoughtItemInfo;
    /// Runs when the item shown is taken.
    Action OnYouBoughtGridSelected;
    /// Pictures of the fish that the gacha passes over.
    std::vector<std::string> GachaLosers;
    /// Indexes the gacha price lists.
    int ConsecutiveGachaBuys = 0;
    bool WillBuyAgain = false;
    std::shared_ptr<Fish> FishToDisplay;
    const FishConfig* FishConfigToDisplay = nullptr;
    /// The tank's decoration whose grow-in the next cutscene plays.
    Ref<Component> DecorationToDisplay;
    bool ForceTankUpgrade = false;
    /// "BuyDeco", "BuyFish", "AnimateIncome" or "Close"; empty for none.
    std::string CutsceneTrigger;
    /// The happiness that was shown before the latest change.
    int OldHappiness = 0;
    /// Runs with the main menu when that next starts.
    Callback<Component&> funcToDoInMainMenu;
    bool IsUserRestoringPurchase = false;

    // Offers, quests and events

    LimitedTimeOffer::Type limitedTimeOfferType = LimitedTimeOffer::Type::Undefined;
    const CustomAdProvider* activeAdProvider = nullptr;
    const Objective* ObjectiveCompleted = nullptr;
    std::vector<Reward> ObjectiveRewards;
    std::vector<Reward> EventChestRewards;
    int EventChestNodeIndex = 0;
    const TieredReward* eventReward = nullptr;

    // The answers of the next two-button overlay
    Action YesAction;
    Action NoAction;
};

/// While this is set, the main menu starts the next level by itself unless something there wants attention.
namespace PuzzleAutoStart {

bool AutoStart();
void SetAutoStart(bool autoStart);
/// Whether the player can afford a fish.
bool HaveNewEvents();

}  // namespace PuzzleAutoStart
}  // namespace quenzel
