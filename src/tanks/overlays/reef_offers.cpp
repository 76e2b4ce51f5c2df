/*
 * Fills in the offers for the next decoration and the next tank, and carries out the purchase.
 * Both overlays read the player's tanks in Start and close if nothing is left to offer. Buying a
 * decoration leaves its data in UXState for the cutscene that follows, while buying a tank shows
 * the reward in place and swaps the tank in later. TankButton shows one of four states and
 * refreshes its labels with each change.
 */
#include "tanks/overlays/reef_offers.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "state/quests/objective_events.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"

namespace quenzel {
namespace {

constexpr const char* NoPrice = "--";

}  // namespace

void BuyDecoOverlay::Start() {
    const UserTanksState& tanks = UserState::Instance->UserTanksState;
    NextDecoConfig = tanks.GetNextDecoConfig();
    if (!NextDecoConfig) return Close();

    const FishTankConfig& config = tanks.CurrentTank().FishTankConfig();
    // The config points into the tank's own list, so subtracting the list's start gives its index.
    // The same index then finds the decoration in the play area, which relies on both lists having
    // the same order.
    const auto index = NextDecoConfig - config.Decorations.data();
    NextDecoration = FishTankPlayArea::Kept()->Tanks.at(tanks.SelectedTank)->Decorations.at(index);
    // For the first decoration the tank's own requirement takes the place of a previous one.
    previousThreshold = index > 0 ? config.Decorations[index - 1].RequiredHappiness : config.RequiredHappiness;

    FTUEObject->SetActive(UXState::Instance->ForceTankUpgrade);
    // The label's text is both pattern and result. Once filled in, its "{0}" is gone.
    Title->text = FillIn(Title->text, config.Name);
    Name->text = FillIn(Name->text, NextDecoration->Name);
    BuyImage->picture = NextDecoration->Image;

    float held = 0;
    for (const DecoConfig& deco : config.Decorations) {
        const bool isHeld = tanks.CurrentTank().HasDeco(deco.Id);
        BuildCheckmark(*Checkmarks, isHeld);
        held += isHeld ? 1 : 0;
    }
    progressBar->Init(held, held, static_cast<float>(config.Decorations.size()));
}

void BuyDecoOverlay::Buy() {
    UserState& user = *UserState::Instance;
    UXState& ux = *UXState::Instance;
    // The cutscene's widget starts from OldHappiness, here the threshold before this decoration
    // and not the current total.
    ux.OldHappiness = previousThreshold;
    user.UserTanksState.AddBoughtDeco(Deco(*NextDecoConfig));
    user.HasSeenTankUpgradeFTUE = true;
    ObjectiveEvents::RegisterUpgradeReef(NextDecoConfig->Id);
    OrvAnalyticsManager::Instance->TrackTankUpgrade(user, *NextDecoConfig, NextDecoration->Name);

    // The cutscene closes at once if it finds no trigger, and it takes the decoration from
    // UXState, so both are set before it is led on to.
    ux.CutsceneTrigger = "BuyDeco";
    ux.ForceTankUpgrade = false;
    ux.DecorationToDisplay = NextDecoration;
    LeadOnTo(OverlayType::CutsceneOverlay);
    PlaySound("Click");
    Close();
    user.SaveState();
}

void BuyTankOverlay::Start() {
    const UserTanksState& tanks = UserState::Instance->UserTanksState;
    const FishTankConfig* next = tanks.NextTankConfig();
    if (!next) return Close();

    PriceText->text = NoPrice;
    BuyTitle->text = next->BuyTitle;
    BuySubtitle->text = next->BuySubtitle;
    BuyImage->picture = next->Image;
    TankBoughtName->text = next->Name;
    TankBoughtName->color = next->NameColor;

    CanBuyState->SetActive(tanks.CanAffordNextTank());
    CantBuyState->SetActive(!tanks.CanAffordNextTank());
    // Nothing missing means that happiness is not what holds the purchase back, so the message
    // speaks of the reef instead.
    const int missing = SaturatingSubtract(next->RequiredHappiness, tanks.GetTotalHappiness(false));
    MissingHappiness->text = missing > 0 ? Tr("TankNeedsHappiness", WithThousands(missing)) : Tr("TankNeedsReef");
}

void BuyTankOverlay::OnBuy() {
    UserState& user = *UserState::Instance;
    if (!user.UserTanksState.CanAffordNextTank() || !user.UserTanksState.TryBuyTank()) return;
    // From here on the swap is owed. Whichever comes first, SwapTank or OnClose, carries it out,
    // and the flag keeps it from happening twice.
    isSwapDue = true;
    // Read after the purchase, so a later count starts from the total as it now stands.
    UXState::Instance->OldHappiness = user.UserTanksState.GetTotalHappiness(false);
    user.SaveState();
    OrvAnalyticsManager::Instance->TrackTankEarned(user);
    OrvUtils::SetAnimatorTrigger(Animator, "ShowReward");
}

void BuyTankOverlay::SwapTank() {
    if (std::exchange(isSwapDue, false)) FishTankPlayArea::Kept()->TankWasBought();
}

void BuyTankOverlay::OnClose() {
    SwapTank();
    FTUEOverlay::OnClose();
}

void TankButton::Init(int tankIndex) {
    // The index is set first because SetLocked also refreshes the labels, which use it.
    TankIndex = tankIndex;
    SetLocked();
}

void TankButton::SetState(const Ref<SceneObject>& state) {
    // Turns on the object passed in and turns off the others, so it has to be one of these four.
    for (const auto& object : {SelectedState, UnselectedState, LockedState, BuyButtonState})
        object->SetActive(object == state);
    UpdateUI();
}

void TankButton::UpdateUI() {
    const UserTanksState& tanks = UserState::Instance->UserTanksState;
    SetText(TankNumberLabels, std::to_string(TankIndex + 1));
    SetText(CostLabels, NoPrice);
    SetText(FillMeterLabels, TankIndex < tanks.NumberOfTanks() ? std::to_string(tanks.TotalFish()) : "???");
}

void TankButton::SetText(const std::vector<Ref<Text>>& labels, const std::string& text) {
    for (const Ref<Text>& label : labels) label->text = text;
}

}  // namespace quenzel
