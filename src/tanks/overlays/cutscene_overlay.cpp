/*
 * Plays one cutscene at a time over the tank and keeps the happiness widget in step with it.
 * Whoever wants a cutscene leaves a trigger and the thing to show in UXState; this overlay takes
 * the trigger out and fires it, and events in the animator's clips call the On... methods, which
 * take out the decoration or fish and hand it to the tank. For happiness, an icon flies to the
 * widget and a coroutine then counts from the old total to the new.
 */
#include "tanks/overlays/cutscene_overlay.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/resources/localisation.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/overlays/icon_flight.h"
#include "ui/menu_screen.h"
#include "ui/motion/ui_utils.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

const UserTanksState& Tanks() {
    return UserState::Instance->UserTanksState;
}

}  // namespace

void CutsceneOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    // This has to look before FirePendingTrigger, which empties the string.
    if (UXState::Instance->CutsceneTrigger.empty()) return Close();
    CreateHappinessUI();
    OnShowIncome();
    FirePendingTrigger();
}

void CutsceneOverlay::Update() {
    FTUEOverlay::Update();
    FirePendingTrigger();
}

void CutsceneOverlay::FirePendingTrigger() {
    // Taking the trigger out makes it fire once, although Update asks again on each call. One that
    // is set while the overlay is already open is picked up the same way.
    const std::string trigger = std::exchange(UXState::Instance->CutsceneTrigger, {});
    if (!trigger.empty()) OrvUtils::SetAnimatorTrigger(Animator, trigger);
}

// Another overlay may cut this one short before its clip has brought in what the player already owns.
void CutsceneOverlay::OnClose() {
    if (std::exchange(UXState::Instance->DecorationToDisplay, nullptr)) FishTankPlayArea::Kept()->ShowTank();
    FTUEOverlay::OnClose();
}

void CutsceneOverlay::OnDecoBoughtTriggered() {
    // Emptying the field also tells OnClose that the decoration has been handed over, so it does
    // not call ShowTank.
    const Ref<Component> decoration = std::exchange(UXState::Instance->DecorationToDisplay, nullptr);
    FishTankPlayArea::Kept()->DecoWasAdded(static_cast<Decoration&>(*decoration), this);
}

void CutsceneOverlay::OnBuyFishTriggered() {
    FishTankPlayArea::Kept()->FishWasAdded(std::exchange(UXState::Instance->FishToDisplay, nullptr));
}

void CutsceneOverlay::OnUpgradeTriggered() {
    FishTankPlayArea::Kept()->coordinator.OnUpgradeFish(std::exchange(UXState::Instance->FishToDisplay, nullptr));
}

void CutsceneOverlay::OnShowIncome() {
    UpdateHappinessWidget(static_cast<float>(UXState::Instance->OldHappiness));
}

void CutsceneOverlay::OnTickupIncome() {
    const int oldHappiness = UXState::Instance->OldHappiness, newHappiness = Tanks().GetTotalHappiness(false);
    if (oldHappiness >= newHappiness) return;
    UIUtils::StartCoroutineHF(*this, FlyHappinessThen(oldHappiness, newHappiness, AnimateIncomeDuration));
}

void CutsceneOverlay::CreateHappinessUI() {
    const FishTankConfig& tank = Tanks().CurrentTank().FishTankConfig();
    HappinessWidgetTankName->text = tank.Name;
    HappinessWidgetTankName->color = tank.NameColor;

    // With a tank at 100, decorations at 150 and 200 and the next tank at 300 this holds 100, 150,
    // 200, 300: the bar runs from 100 to 300 and the label counts three steps.
    HappinessThresholds = {tank.RequiredHappiness};
    for (const DecoConfig& deco : tank.Decorations) HappinessThresholds.push_back(deco.RequiredHappiness);
    const FishTankConfig* next = Tanks().NextTankConfig();
    // After the last tank, a step one above the last entry keeps the bar's range from being empty,
    // even for a tank without decorations.
    HappinessThresholds.push_back(next ? next->RequiredHappiness : SaturatingAdd(HappinessThresholds.back(), 1));
}

void CutsceneOverlay::UpdateHappinessWidget(float happinessAmount) {
    if (MenuScreen* menu = UIManager::Instance->ActiveMenu()) menu->UpdateHappinessWidget();

    const auto first = static_cast<float>(HappinessThresholds.front());
    const auto last = static_cast<float>(HappinessThresholds.back());
    // An empty range counts as full instead of dividing by zero.
    const float progress = last > first ? Clamp01((happinessAmount - first) / (last - first)) : 1;
    HappinessProgressBar->SetFill(progress);

    // The last step is counted only when the bar is full: with two decorations and three steps, "2
    // / 3" becomes "3 / 3".
    const int stepsDone = Tanks().CurrentTank().NumberOfDecos() + (progress == 1 ? 1 : 0);
    HappinessTankProgress->text = FillIn("{0} / {1}", stepsDone, Count(HappinessThresholds) - 1);
}

void CutsceneOverlay::ResetHappinessWidget() {
    if (MenuScreen* menu = UIManager::Instance->ActiveMenu()) menu->CreateHappinessUI();
    CreateHappinessUI();
    UpdateHappinessWidget(static_cast<float>(Tanks().GetTotalHappiness(false)));
}

Routine CutsceneOverlay::FlyHappinessThen(int oldHappiness, int newHappiness, float duration) {
    // Of 3.5 s the flight takes 2.625, split into burst, linger and homing by shares that add up
    // to 1. The other 0.875 s are left for counting.
    const float flyTime = 0.75f * duration;
    const IconFlight flight{200, 500, 80, 0.55f * flyTime, 0.3f * flyTime, 0.15f * flyTime};
    co_await FlyIcon(BuildFlyingHappiness(*FlyingHappinessOrigin), HappinessWidgetIcon->WorldPosition(), flight);

    OrvUtils::SetAnimatorTrigger(HappinessProgressBarAnimator, "Pulse");
    co_await CountHappiness(oldHappiness, newHappiness, duration - flyTime, false);
}

Routine CutsceneOverlay::TickDownHappiness(int oldHappiness, int newHappiness, float duration) {
    return CountHappiness(oldHappiness, newHappiness, duration, true);
}

Routine CutsceneOverlay::CountHappiness(int oldHappiness, int newHappiness, float duration, bool ticks) {
    int lastWhole = oldHappiness;
    // The loop ends before t reaches the duration, so the exact final total comes from
    // ResetHappinessWidget below. A duration of zero goes straight there.
    for (float t = 0; t < duration; t += FrameTime()) {
        const float value = Lerp(static_cast<float>(oldHappiness), static_cast<float>(newHappiness), t / duration);
        if (ticks && std::exchange(lastWhole, Saturate(value)) != Saturate(value)) PlaySound("BrainWordsFoundTick");
        UpdateHappinessWidget(value);
        co_await EndOfFrame();
    }
    // This is stored only once the count is done, and the next OnTickupIncome starts from it.
    UXState::Instance->OldHappiness = newHappiness;
    ResetHappinessWidget();
}

}  // namespace quenzel
