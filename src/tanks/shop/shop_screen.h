#pragma once

#include <span>

#include "engine/ui/scroll_view.h"
#include "state/tanks/fish.h"
#include "tanks/shop/shop_cells.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// The species that the shop lists, in order: those the player has all of, the shell fish as they unlock, the bucks
/// fish with the newest first, and the fish of tanks to come.
std::vector<const FishConfig*> ShopListing(std::span<const FishConfig> species,
                                           const std::function<FishShopCell::State(const FishConfig&)>& stateOf);

/// The fish shop, with one tab for buying fish and one for releasing them. Doing either closes it.
class ShopScreen : public FTUEOverlay {
public:
    /// A player with fewer fish than this, who can afford one, cannot leave without it.
    static constexpr int StarterFish = 3;

    void Start() override;

    void OnBuyFishButton() { ShowTab(true); }
    void OnManageFishButton() { ShowTab(false); }
    void CellTapped(FishShopCell& cell);
    void CellTapped(OwnedFishCell& cell);
    /// The main menu makes the purchase once the shop has closed.
    void DoBuy();
    void SellFish();
    void TryClose();
    void CloseError() { TutorialError->SetActive(false); }
    void CloseNotEnough();
    void OnCurrencyButton();

    Ref<SceneObject> BuyFishState, ManageFishState, BuyFishSelectionIndicator, ManageFishSelectionIndicator;

    Ref<ScrollView> ShopScrollRect;
    Ref<SceneObject> FishSelectedState, NoFishSelectedState;
    Ref<Text> SelectedFishName, SelectedFishPrice;
    Ref<SceneObject> SelectedFishCostIconBucks, SelectedFishCostIconShells;

    Ref<SceneObject> OwnedList;
    Ref<SceneObject> OwnedFishNoneSelectedState, OwnedFishSelectedStateSell, OwnedFishSelectedStateCantSell;
    Ref<Text> OwnedFishSellName, OwnedFishSellReward, OwnedFishCantSellName;

    Ref<SceneObject> FishListFinger, BuyButtonFinger, TutorialError;
    Ref<SceneObject> notEnoughView;
    Ref<Text> notEnoughText, notEnoughTitleText;

private:
    void CreateUI();
    void ScrollToFirstOffer();
    void ShowTab(bool buying);
    void UpdateBuyButton();
    void UpdateSellButton();
    void Refuse(FishPrice price);

    std::vector<Ref<FishShopCell>> allShopCells;
    std::vector<Ref<OwnedFishCell>> allOwnedCells;
    Ref<FishShopCell> SelectedShopCell;
    Ref<OwnedFishCell> SelectedOwnedCell;
    bool ForceFishBuy = false;
    std::shared_ptr<Fish> FishToSell;
};

ShopScreen& BuildShopScreen(SceneObject& parent);

}  // namespace quenzel
