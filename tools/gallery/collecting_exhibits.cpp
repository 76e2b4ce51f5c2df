/*
 * Plays through getting fish, decorations and tanks, and the feeding that follows a puzzle. Each
 * script first becomes a veteran whose level and belongings bring about the wanted case, then
 * opens an overlay and taps its buttons by name. Where the way to an overlay would be long, the
 * script fills in the UXState fields beforehand. The waits choose which moment of an animation a
 * picture shows.
 */
#include "gallery/exhibits.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

// The id must be one in the design, as the pointer found is dereferenced without a test.
const FishConfig& Species(std::string_view id) {
    return *DesignInformation::Instance->FishConfigForId(id);
}

void PictureAfter(Stage& stage, double seconds, const std::string& name) {
    stage.Wait(seconds);
    stage.Picture("collect-" + name);
}

void ShowShop(Stage& stage) {
    // Shells are kept low for the refusal that "shop-not-enough" pictures.
    Become(stage, {.level = 14, .fish = 5, .shells = 200});
    UIManager::Instance->ShowOverlay(OverlayType::ShopScreen);
    stage.Tap("PickBlueTang");
    PictureAfter(stage, 0.3, "shop");
    stage.Tap("Buy");
    PictureAfter(stage, 0.5, "shop-not-enough");
    // The notice has to go before the drag below can reach the list.
    stage.Tap("Okay");

    stage.Drag(std::array{Vec2(700, 800), Vec2(700, 1100), Vec2(700, 1600)});
    PictureAfter(stage, 3, "shop-end");
    stage.Tap("OwnedTab");
    stage.Tap("OwnYellowTang");
    PictureAfter(stage, 0.3, "shop-release");
}

void ShowForcedPurchase(Stage& stage) {
    Become(stage, {.level = 8, .fish = 2, .decorations = 0, .shells = 100});
    UIManager::Instance->ShowOverlay(OverlayType::ShopScreen);
    PictureAfter(stage, 1.4, "shop-forced");
    stage.Tap("PickClownfish");
    stage.Tap("Buy");
    PictureAfter(stage, 1.5, "reveal");
    stage.Tap("Collect");
    PictureAfter(stage, 2.2, "cutscene-fish");
}

void ShowGacha(Stage& stage) {
    Become(stage, {});
    // Sets the prize, and the losers shown beside it, by hand, so that no draw has to be played.
    // Both must be in place before the overlay opens.
    UXState::Instance->LastBoughtItemInfo = BoughtItemInfo::ForGachaPrize(std::make_shared<Fish>(Species("SharkPup")));
    UXState::Instance->GachaLosers = {Species("BlueTang").Image, Species("Seahorse").Image};
    UIManager::Instance->ShowOverlay(OverlayType::YouBoughtOverlay);
    // Times add up from the opening of the overlay: the picker is pictured after 1.93 seconds, the
    // reveal after 1.93 + 2 = 3.93.
    PictureAfter(stage, 1.93, "gacha-picker");
    PictureAfter(stage, 2, "gacha-reveal");

    // Species returns a reference, so this address is that of the design's own entry and not of a
    // temporary.
    UXState::Instance->FishConfigToDisplay = &Species("LeafySeaDragon");
    stage.PictureOf(OverlayType::FishTypeDetailOverlay);
    UXState::Instance->FishToDisplay = std::make_shared<Fish>(Species("RainbowParrotfish"));
    stage.PictureOf(OverlayType::FishIapBoughtOverlay);
}

void ShowDecoration(Stage& stage) {
    // Three decorations are owned at the start, so the one bought here is the fourth, which the "4
    // / 7" below waits for.
    Become(stage, {.decorations = 3});
    UserState::Instance->AddCurrency(35, CurrencyType::EarnedHappiness);
    stage.PictureOf(OverlayType::BuyDecoOverlay);
    stage.Tap("Buy");
    PictureAfter(stage, 3.5, "cutscene-growing");
    // Waits for a state, not a time: the new count must be on screen and the decoration no longer
    // pending, so that the income picture does not come too early.
    stage.WaitUntil([&] { return stage.Shows("4 / 7") && !UXState::Instance->DecorationToDisplay; });
    PictureAfter(stage, 1.5, "cutscene-income");
}

void ShowNewTank(Stage& stage) {
    Become(stage, {.level = 58, .fish = 12, .decorations = 6});
    UIManager::Instance->ShowOverlay(OverlayType::BuyTankOverlay);
    PictureAfter(stage, 1, "tank-locked");

    UserState& user = *UserState::Instance;
    const int needed = user.UserTanksState.NextTankConfig()->RequiredHappiness;
    // Tops the player up to exactly what the next tank requires: with 500 needed and 420 in hand,
    // 80 are added. The locked picture has to be taken before this.
    user.AddCurrency(needed - user.UserTanksState.GetTotalHappiness(false), CurrencyType::EarnedHappiness);
    stage.PictureOf(OverlayType::BuyTankOverlay);
    stage.Tap("Buy");
    PictureAfter(stage, 2.2, "tank-welcome");
}

void ShowFeeding(Stage& stage) {
    Become(stage, {});
    const Puzzle& puzzle = *PuzzleManager::GetPuzzleWithIndex(22);
    // The puzzle's state and its hidden shells give the overlay what a puzzle just finished would
    // have left behind.
    UXState::Instance->LastPuzzleState = UserState::Instance->GetOrCreatePuzzleState(puzzle);
    UserState::Instance->Shells.AddHiddenCurrency(puzzle.CoinsForCompletion());
    stage.PictureOf(OverlayType::FeedFishOverlay, 1);
    PictureAfter(stage, 3.2, "feeding");
}

}  // namespace

void ExhibitCollecting(Gallery& gallery) {
    gallery.Exhibit("collect-shop", ShowShop);
    gallery.Exhibit("collect-forced", ShowForcedPurchase);
    gallery.Exhibit("collect-gacha", ShowGacha);
    gallery.Exhibit("collect-decoration", ShowDecoration);
    gallery.Exhibit("collect-tank", ShowNewTank);
    gallery.Exhibit("collect-feeding", ShowFeeding);
}

}  // namespace quenzel
