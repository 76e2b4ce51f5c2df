/*
 * Fills a purchase button with a picture, a price or count, and the callback that OnTap runs. One
 * of the Init methods must come before the first tap, and each replaces the callback of the one
 * before.
 */
#include "menu/panels/quick_purchase_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/design/fish_tank_config.h"
#include "state/tanks/fish.h"

namespace quenzel {
namespace {

/// Tanks and decorations are unlocked by happiness, and cost nothing.
constexpr const char* NoPrice = "--";

}  // namespace

void QuickPurchaseButton::InitFishUpgrade(const Fish& fish, Action callback) {
    Callback = std::move(callback);
    Image->picture = fish.FishConfig().Image;
    PriceText->text = std::to_string(fish.CostToUpgrade());
}

// Picture and price are left as they were, since this sets just the count and the callback.
void QuickPurchaseButton::InitMultiFishUpgrade(int numberOfFish, Action callback) {
    Callback = std::move(callback);
    NumberOfFishText->text = std::to_string(numberOfFish);
}

void QuickPurchaseButton::InitBuyTank(const FishTankConfig& nextTank, Action callback) {
    // The teaser already sets the picture and the callback, so buying differs from it by the price
    // text alone.
    InitTeaseTank(nextTank, std::move(callback));
    PriceText->text = NoPrice;
}

void QuickPurchaseButton::InitTeaseTank(const FishTankConfig& nextTank, Action callback) {
    Callback = std::move(callback);
    Image->picture = nextTank.Image;
}

void QuickPurchaseButton::InitTankUpgrade(const DecoConfig&, const Decoration& decoration, Action callback) {
    Callback = std::move(callback);
    Image->picture = decoration.Image;
    PriceText->text = NoPrice;
}

}  // namespace quenzel
