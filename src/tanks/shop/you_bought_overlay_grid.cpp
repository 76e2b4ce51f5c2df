/*
 * Runs the reveal of a bought item. Start copies the item out of the shared UXState and begins
 * with the picker or the reward; DismissModal then takes the item and either closes at once or
 * triggers a leaving animation. The end of that animation calls OnFishFadeComplete, which wraps
 * the opener's callback, leads on to the cutscene if the fish is in the tank, and closes.
 */
#include "tanks/shop/you_bought_overlay_grid.h"

#include "engine/audio/audio.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

// Ends a run of pulls by resetting the count, or starts the next one. WillBuyAgain is up just
// while the opener's callback runs and the next pull is queued, so the callback can tell the two
// cases apart.
void FinishReveal(const Action& openersCallback, bool buyAgain, bool isPremiumGacha) {
    UXState& ux = *UXState::Instance;
    if (!buyAgain) {
        ux.ConsecutiveGachaBuys = 0;
        return openersCallback();
    }
    ux.WillBuyAgain = true;
    openersCallback();
    // Asked for after the callback, which may have changed the menu. With no active menu there is
    // no further pull.
    if (MenuScreen* menu = UIManager::Instance->ActiveMenu()) {
        menu->DoInAFrame({*menu, isPremiumGacha ? &MenuScreen::OnBuyFishPremium : &MenuScreen::OnBuyFish});
    }
    ux.WillBuyAgain = false;
}

}  // namespace

void YouBoughtOverlayGrid::Start() {
    UXState& ux = *UXState::Instance;
    PlaySound("GachaStart");
    BoughtItem = ux.LastBoughtItemInfo;
    GachaLosers = ux.GachaLosers;
    // The blank item keeps the reads below valid when nothing was bought. BoughtItem itself stays
    // empty, which DismissModal checks.
    const BoughtItemInfo item = BoughtItem.value_or(BoughtItemInfo("", "", false, false));

    if (item.ShowReward) {
        ItemName->text = item.ItemName;
        ItemImage->picture = item.Image;
        // An alpha of zero means that the item has no colour of its own, and the glow keeps the
        // one it was built with.
        if (item.ItemColor.a > 0) Glow->color = item.ItemColor;
        if (!item.YouGotAOverride.empty()) YouGotAText->text = item.YouGotAOverride;
    }
    Fill(item.PrimaryTypeText, item.SpecialText, item.SpecialDescription);

    if (item.ShowPicker) {
        // Moved out of the shared state, so that a later reveal cannot run this item's action
        // again.
        take = std::exchange(ux.OnYouBoughtGridSelected, nullptr);
        Run(HighFramerateGachaIntro());
    } else {
        OrvUtils::SetAnimatorTrigger(Animator, "ShowReward");
    }
}

Routine YouBoughtOverlayGrid::HighFramerateGachaIntro() {
    // Held by the routine's own frame and let go when it ends. Three seconds outlast the picker's
    // 2.5.
    const HoldFrameRate smooth("GachaIntro");
    co_await Seconds(3);
}

void YouBoughtOverlayGrid::OnAnimated() {
    if (ItemStartScale == Vec3(0)) return;
    const float progress = Clamp01(AnimationProgress);
    SceneObject& picture = ItemImage->Object().SetSize(Lerp(ItemStartRectSize, ItemDestRectSize, progress));
    picture.SetWorldPosition(Lerp(ItemStartPosition, ItemDestPosition, progress));
    // The scales are in the world, but the picture's is relative to its parent: a wanted 1 under a
    // parent of 2 becomes 0.5. A parent scaled to zero is skipped, as it cannot be divided by.
    if (const float inherited = picture.Parent()->WorldScale().x; inherited != 0) {
        picture.scale = Lerp(ItemStartScale, ItemDestScale, progress) / inherited;
    }
}

void YouBoughtOverlayGrid::TriggerParticles() {
    UIManager::Instance->PlayFishUnlockBubbles();
}

bool YouBoughtOverlayGrid::IsFishInTank() const {
    // BoughtItem must hold a value here.
    return UserState::Instance->UserTanksState.IsActive(BoughtItem->FishObject);
}

void YouBoughtOverlayGrid::DismissModal() {
    // The first call lowers the flag, so a second tap during the leaving animation neither takes
    // the item nor restarts the clip.
    if (!std::exchange(canTapCollect, false)) return;
    PlaySound("Click");
    take();
    if (!BoughtItem || BoughtItem->Type != BoughtItemInfo::ItemType::Fish) return Close();

    // Asked after `take`, which may have put the fish into the tank.
    if (IsFishInTank()) PlaySound("GachaFinale");
    OrvUtils::SetAnimatorTrigger(Animator, IsFishInTank() ? "FadeoutFish" : "FishIntoInventory");
}

void YouBoughtOverlayGrid::OnFishFadeComplete() {
    if (BoughtItem->FishObject) {
        UXState::Instance->FishToDisplay = BoughtItem->FishObject;
        // Everything is captured by value because the callback can run after this overlay has
        // gone. `kept` copies the old Callback before the new one replaces it.
        Callback = Action::Unowned([kept = Callback, again = buyAgain, premium = BoughtItem->IsPremiumGacha] {
            FinishReveal(kept, again, premium);
        });
        if (IsFishInTank()) {
            UXState::Instance->CutsceneTrigger = "BuyFish";
            LeadOnTo(OverlayType::CutsceneOverlay);
        }
    }
    Close();
}

}  // namespace quenzel
