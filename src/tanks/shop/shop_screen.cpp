/*
 * Runs the fish shop: it lists the species for sale and those owned, tracks one selection per tab,
 * and buys or releases the selected fish. Start decides first whether a purchase is forced, since
 * scrolling, the pointing fingers and leaving all depend on it, and then creates the cells. A tap
 * on a cell changes the selection and refreshes that tab's buttons. Buying is handed to the active
 * menu through a callback attached to closing, while releasing is done and saved here before the
 * shop closes.
 */
#include "tanks/shop/shop_screen.h"

#include "base/color_text.h"
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "engine/ui/layout.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/iap_screen.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

using State = FishShopCell::State;

// Keys compare from left to right, and the first number sets the group: -100 owned in full, 0
// shell fish, 100 bucks fish, 200 tank-locked. Among shell fish the second number puts the
// unlocked (0) before the puzzle-locked (100). The puzzle index is negated for bucks fish, so 12
// gives -12 and comes before 5, which gives -5.
std::array<int, 3> SortKey(const FishConfig& fish, State state) {
    const int tank = fish.TankLockedIndex, puzzle = fish.PuzzleLockedIndex;
    switch (state) {
        case State::AllOwned: return {-100, tank, puzzle};
        case State::Unlocked: return fish.CostInBucks > 0 ? std::array{100, 0, -puzzle} : std::array{0, 0, puzzle};
        case State::PuzzleLocked: return {0, 100, puzzle};
        case State::TankLocked: return {200, tank, puzzle};
        case State::LockedNoShow: break;
    }
    // Reached only for LockedNoShow, which ShopListing filters out before it sorts.
    return {};
}

bool CanAfford(FishPrice price) {
    return UserState::Instance->GetAllCurrency(price.currency) >= price.amount;
}

/// Tapping the selected cell clears the selection.
template <class Cell>
void ToggleSelection(Ref<Cell>& selected, Cell& tapped, const std::vector<Ref<Cell>>& cells) {
    // Clearing also unmarks the old cell, because the loop then compares each cell with null.
    selected = selected == &tapped ? nullptr : &tapped;
    for (const Ref<Cell>& cell : cells) cell->MarkSelected(cell == selected);
}

}  // namespace

std::vector<const FishConfig*> ShopListing(std::span<const FishConfig> species,
                                           const std::function<State(const FishConfig&)>& stateOf) {
    std::vector<const FishConfig*> listing;
    for (const FishConfig& fish : species) {
        const State state = stateOf(fish);
        // A locked species is listed only as a teaser for shells. One with a bucks cost stays out
        // until it is unlocked.
        const bool isTeaser = state != State::Unlocked && state != State::AllOwned;
        if (state != State::LockedNoShow && !(isTeaser && fish.CostInBucks != 0)) listing.push_back(&fish);
    }
    // The sort is stable, so species with equal keys keep their order from the design data. The
    // listing points into that data, which must outlive it.
    std::ranges::stable_sort(listing, {}, [&](const FishConfig* fish) { return SortKey(*fish, stateOf(*fish)); });
    return listing;
}

void ShopScreen::Start() {
    const UserState& user = *UserState::Instance;
    // Having too few fish is not enough: something must also be purchasable with the player's
    // shells, or the player would be locked in with nothing to buy.
    ForceFishBuy = user.UserTanksState.NumberOfFish() < StarterFish &&
                   !user.UserTanksState.GetPurchasableFish(user.Shells.AllCurrency()).empty();
    ShopScrollRect->SetEnabled(!ForceFishBuy);
    ShowTab(true);
    CreateUI();
}

void ShopScreen::CreateUI() {
    const UserState& user = *UserState::Instance;
    const auto& species = DesignInformation::Instance->FishConfigs;
    const auto listing = ShopListing(species, [&user](const FishConfig& fish) { return fish.GetLockedState(user); });
    for (const FishConfig* config : listing) {
        FishShopCell& cell = *allShopCells.emplace_back(BuildFishShopCell(*ShopScrollRect->content));
        cell.Parent = this;
        cell.Init(*config);
    }
    // Needs the finished list of cells, as the position is worked out from the offer's index in
    // it.
    ScrollToFirstOffer();

    std::vector<const FishConfig*> owned;
    for (const FishConfig& config : species) {
        if (user.UserTanksState.GetFishCount(config) > 0) owned.push_back(&config);
    }
    std::ranges::stable_sort(owned, {}, &FishConfig::ShopSortOrder);
    for (const FishConfig* config : owned) {
        OwnedFishCell& cell = *allOwnedCells.emplace_back(BuildOwnedFishCell(*OwnedList));
        cell.Parent = this;
        cell.Init(*config, user.UserTanksState.GetFishCount(*config));
    }
    UpdateBuyButton();
    UpdateSellButton();
}

// A forced purchase cannot scroll, so there the offer has to be one that the player can pay for.
void ShopScreen::ScrollToFirstOffer() {
    constexpr float GlimpseOfRowAbove = 50;
    const auto offer = std::ranges::find_if(allShopCells, [this](const Ref<FishShopCell>& cell) {
        const FishPrice price(*cell->FishConfig);
        return cell->LockedState == State::Unlocked &&
               (!ForceFishBuy || (price.currency == CurrencyType::Shell && CanAfford(price)));
    });
    if (offer == allShopCells.end()) return;

    // The new cells have to be laid out before the scroll position is set and the finger is placed
    // from a cell's world position.
    RebuildLayout(Object());
    // For the third cell, index 2, this is 350 * 2 - 50 = 650, which leaves a strip of the row
    // above in view.
    ShopScrollRect->SetPosition(ShopRowHeight * static_cast<float>(offer - allShopCells.begin()) - GlimpseOfRowAbove);
    // Over the card's empty right end, clear of its name and trait.
    FishListFinger->SetWorldPosition((*offer)->Object().ToWorld({380, -30, 0}));
}

void ShopScreen::ShowTab(bool buying) {
    BuyFishState->SetActive(buying);
    BuyFishSelectionIndicator->SetActive(buying);
    ManageFishState->SetActive(!buying);
    ManageFishSelectionIndicator->SetActive(!buying);
}

void ShopScreen::CellTapped(FishShopCell& cell) {
    ToggleSelection(SelectedShopCell, cell, allShopCells);
    UpdateBuyButton();
}

void ShopScreen::CellTapped(OwnedFishCell& cell) {
    ToggleSelection(SelectedOwnedCell, cell, allOwnedCells);
    UpdateSellButton();
}

// In a forced purchase exactly one finger shows: at the list until a cell is selected, then at the
// Buy button.
void ShopScreen::UpdateBuyButton() {
    const bool selected = static_cast<bool>(SelectedShopCell);
    NoFishSelectedState->SetActive(!selected);
    FishSelectedState->SetActive(selected);
    FishListFinger->SetActive(ForceFishBuy && !selected);
    BuyButtonFinger->SetActive(ForceFishBuy && selected);
    if (!selected) return;

    const FishPrice price(*SelectedShopCell->FishConfig);
    SelectedFishName->text = SelectedShopCell->FishConfig->Name;
    SelectedFishPrice->text = WithThousands(price.amount);
    SelectedFishCostIconBucks->SetActive(price.currency == CurrencyType::Buck);
    SelectedFishCostIconShells->SetActive(price.currency == CurrencyType::Shell);
}

void ShopScreen::DoBuy() {
    // Checked again although locked cells are not interactable, so the purchase does not depend on
    // the button's state.
    if (!SelectedShopCell || SelectedShopCell->LockedState != State::Unlocked) return;
    const FishConfig* config = SelectedShopCell->FishConfig;
    if (const FishPrice price(*config); !CanAfford(price)) return Refuse(price);

    if (MenuScreen* menu = UIManager::Instance->ActiveMenu()) {
        // The callback captures the configuration and not the cell, because it runs as the shop
        // closes and must not rely on the shop's own objects.
        PrecedeCallback({*menu, [menu, config] { menu->DoBuyFish(*config); }});
    }
    Close();
}

void ShopScreen::Refuse(FishPrice price) {
    // The subtraction saturates instead of wrapping around at the limits of int.
    const int need = SaturatingSubtract(price.amount, UserState::Instance->GetCurrency(price.currency));
    const bool lacksBucks = price.currency == CurrencyType::Buck;
    // A lack of bucks opens the purchase screen, with the missing amount left in UXState. Shells
    // are earned by playing, so a lack of them only brings up a message.
    if (lacksBucks) {
        UXState::Instance->NeedMoreAmount = need;
        UXState::Instance->NeedMoreCurrencyType = price.currency;
        BuildIAPScreen(Object());
    } else {
        const std::string shells = UserCurrency::HumanPluralString(price.currency);
        PlaySound("Reject");
        notEnoughText->text = FillIn("You need {0} more {1}!\n\nGet more by completing puzzles.", need, shells);
        notEnoughTitleText->text = Tr("NeedMorePopupTitle", need, shells);
        notEnoughView->SetActive(true);
    }
    OrvAnalyticsManager::Instance->TrackPopupViewed(
        WindowType::MainMenuScene,
        lacksBucks ? OrvPopupId::NotEnoughGemsForNewFish : OrvPopupId::NotEnoughCoinsForNewFish);
}

void ShopScreen::CloseNotEnough() {
    notEnoughView->SetActive(false);
    PlaySound("Click");
}

void ShopScreen::UpdateSellButton() {
    UserState& user = *UserState::Instance;
    const UserTanksState& tanks = user.UserTanksState;
    FishToSell = nullptr;
    // There is no early exit, so of several fish of the species the last in the list is the one to
    // be released. With no selection FishToSell stays null.
    for (const auto& fish : tanks.Fish) {
        if (SelectedOwnedCell && &fish->FishConfig() == SelectedOwnedCell->FishConfig) FishToSell = fish;
    }
    // The comparison is strict: with a minimum of 5, a player needs at least 6 fish, and 5 remain
    // after the release.
    const bool canSell = FishToSell && tanks.NumberOfFish() > DesignInformation::Instance->MinimumFishForSelling;
    // Once set, this flag stays set. It is updated before the panels so that the first fish that
    // can be released shows its panel at once. Until then, a selection that cannot be released
    // still shows the "none selected" panel.
    user.HasSeenSellFish |= canSell;

    OwnedFishNoneSelectedState->SetActive(!FishToSell || !user.HasSeenSellFish);
    OwnedFishSelectedStateSell->SetActive(canSell);
    OwnedFishSelectedStateCantSell->SetActive(FishToSell && user.HasSeenSellFish && !canSell);
    if (!FishToSell) return;

    const FishConfig& config = FishToSell->FishConfig();
    const std::string color = HexDigits(DesignInformation::Instance->LastBorderColorFor(config).value_or(White));
    OwnedFishSellName->text = "RELEASE <color=#" + color + ">" + config.Name + "</color>";
    OwnedFishCantSellName->text = "CANNOT RELEASE <COLOR=#" + color + ">" + config.Name + "</color>";
    OwnedFishSellReward->text = FillIn("+{0}", tanks.GetReleasePrice(FishToSell));
}

void ShopScreen::SellFish() {
    UserState& user = *UserState::Instance;
    // Happiness has to be recorded before the sale, while the fish still counts towards it.
    UXState::Instance->OldHappiness = user.UserTanksState.GetTotalHappiness(false);
    user.UserTanksState.SellFish(FishToSell);
    user.SaveState();
    // FishToSell shares ownership, so the fish is still valid here even after the tanks have let
    // go of it.
    FishTankPlayArea::Kept()->FishWasRemoved(FishToSell);
    PlaySound("Click");
    Close();
}

void ShopScreen::TryClose() {
    // A forced purchase turns the attempt to leave into a hint, and the shop stays open.
    if (ForceFishBuy) {
        TutorialError->SetActive(true);
        return;
    }
    PlaySound("Click");
    // The callback is attached before Close, so that the menu can try its next overlay once the
    // shop is out of the way.
    if (MenuScreen* menu = UIManager::Instance->ActiveMenu()) PrecedeCallback({*menu, &MenuScreen::TryShowOverlay});
    Close();
}

void ShopScreen::OnCurrencyButton() {
    BuildIAPScreen(Object());
    // The view is tracked only when there is an active scene to name as its source, but the
    // purchase screen opens regardless.
    if (const auto& window = UIManager::Instance->ActiveScene) {
        OrvAnalyticsManager::Instance->TrackPopupViewed(window->WindowType(), OrvPopupId::ShopScreen);
    }
}

}  // namespace quenzel
