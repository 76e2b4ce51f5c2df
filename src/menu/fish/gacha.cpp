/*
 * Buys fish, either a named species or one spun by the regular or premium gacha, and reveals them
 * in an overlay. A named species is bought at once, while a gacha prize is only handed over by an
 * action stored in UX for the player's selection. Both paths note the tank's happiness just before
 * the fish arrives, so that the gain can be counted up later. Closing the overlay leads to
 * CarryOn.
 */
#include "menu/fish/income_cutscene.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "state/design/design_information.h"

namespace quenzel {
namespace {

/// The fish that a gacha's reveal passes over.
constexpr int GachaLoserCount = 5;

std::shared_ptr<Fish> Spin(bool isPremiumGacha, bool acceptOverrides) {
    return isPremiumGacha ? Tanks().SpinPremiumFishGacha(acceptOverrides) : Tanks().SpinFishGacha(acceptOverrides);
}

}  // namespace

void MainMenu::OnGachaButton() {
    UI().ShowOverlay(OverlayType::ShopScreen);
}

void MainMenu::DoBuyFish(const FishConfig& species) {
    IncomeCutscene::NoteHappiness();
    Reveal(BoughtItemInfo::ForFish(Tanks().BuyFish(species, false)));
}

void MainMenu::Reveal(BoughtItemInfo item) {
    UX().LastBoughtItemInfo = std::move(item);
    UI().ShowOverlay(OverlayType::YouBoughtOverlay, {*this, &MainMenu::CarryOn});
}

bool MainMenu::HoldsBackGacha() const {
    // A pending menu function alone does not block a purchase; the menu must also be refusing
    // taps.
    return UX().funcToDoInMainMenu && !TakesTaps();
}

void MainMenu::OnBuyFish() {
    if (!HoldsBackGacha()) DoBuyFish(false, false);
}

void MainMenu::OnBuyFishPremium() {
    if (!HoldsBackGacha()) DoBuyFish(false, true);
}

void MainMenu::DoBuyFish(bool isDailyCatch, bool isPremiumGacha) {
    DelayPulse();
    const DesignInformation& design = *DesignInformation::Instance;
    const int price = isPremiumGacha ? design.CurrentPremiumFishPrice() : design.CurrentRegularFishPrice();
    // The daily catch skips the price check. Otherwise 30 bucks against a price of 100 record a
    // shortfall of 70 and open the store.
    if (!isDailyCatch && User().Bucks.Currency() < price) {
        UX().NeedMoreAmount = SaturatingSubtract(price, User().Bucks.Currency());
        UX().NeedMoreCurrencyType = CurrencyType::Buck;
        TrackMenuPopup(isPremiumGacha ? OrvPopupId::NotEnoughGemsForPremiumGacha
                                      : OrvPopupId::NotEnoughGemsForRegularGacha);
        OpenStore();
        return;
    }

    const auto prize = Spin(isPremiumGacha, true);
    if (!prize) return;
    UX().GachaLosers.clear();
    for (int i = 0; i < GachaLoserCount; ++i) {
        // An empty spin is skipped, so there can be fewer than five losers.
        if (const auto loser = Spin(isPremiumGacha, false)) UX().GachaLosers.push_back(loser->FishConfig().Image);
    }
    UX().OnYouBoughtGridSelected = {*this, [=, this] {
                                        IncomeCutscene::NoteHappiness();
                                        User().TakeGachaFish(prize, isPremiumGacha, isDailyCatch);
                                        UpdateButtons();
                                    }};
    BoughtItemInfo item = BoughtItemInfo::ForGachaPrize(prize);
    item.IsDailyCatch = isDailyCatch;
    item.IsPremiumGacha = isPremiumGacha;
    Reveal(std::move(item));
}

}  // namespace quenzel
