#include "ui/overlays/ftue_overlay.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/resources/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "state/design/design_information.h"
#include "state/helpers/orv_utils.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/controls.h"

namespace quenzel {
namespace {

constexpr std::string_view FrameRateId = "Overlay";
/// However long an intro is, or if its trigger is never taken, the overlay takes taps after this.
constexpr double LongestOpeningSeconds = 1;

/// Takes the presses and drags that reach it, and does nothing with them.
class TapSwallower : public Component, public PressHandler, public DragHandler {};

}  // namespace

void FTUEOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    UIManager& ui = *UIManager::Instance;
    if (ui.ActiveScene) ui.reporter->TrackPopupViewed(ui.ActiveScene->WindowType(), cfg.overlayType);
    OverlayManager = overlayManager;
    Object().SetActive(true);
    Callback = std::move(cb);
    // What the game opens in the course of a frame, and not on a touch, comes up by itself.
    const bool byItself = World::Get().IsStepping() && !Input::Get().IsDelivering();
    if (byItself && Animator && Animator->Object().IsActiveInScene()) ShieldOpening();
    OrvUtils::SetAnimatorTrigger(Animator, IntroAnimToken.empty() ? "PlayAnimation" : Tr(IntroAnimToken));
}

void FTUEOverlay::ShieldOpening() {
    openingShield = IgnoreLayout(Object().AddChild("OpeningShield").Fill());
    openingShield->Add<TapSwallower>();
    stateBeforeOpening = Animator->CurrentState().id;
    openedAt = Clock::Get().Time();
}

/// The intro has played once the animator has left the state that it was in before, and the state that it took on
/// the trigger has come to its end or loops.
void FTUEOverlay::UpdateOpeningShield() {
    const auto state = Animator->CurrentState();
    const bool played = state.id != stateBeforeOpening && (state.loops || state.normalizedTime >= 1);
    if (played || Clock::Get().Time() - openedAt >= LongestOpeningSeconds) {
        std::exchange(openingShield, nullptr)->Destroy();
    } else {
        // What the overlay adds on showing stays under it.
        openingShield->BringToFront();
    }
}

void FTUEOverlay::OnClose() {
    RemoveFrameRateRequest(FrameRateId);
    PlaySound(SoundOnClose);
    Object().SetActive(false).Destroy();
    std::exchange(Callback, nullptr)();
}

void FTUEOverlay::Update() {
    if (IsClosing || !Animator) return;
    if (openingShield) UpdateOpeningShield();
    const auto state = Animator->CurrentState();
    const bool sameState = std::exchange(lastAnimNameHash, state.id) == state.id;
    const bool standsStill = std::exchange(lastAnimTime, state.normalizedTime) == state.normalizedTime;
    const bool finished = sameState && (standsStill || (!state.loops && state.normalizedTime >= 1));
    finished ? RemoveFrameRateRequest(FrameRateId) : RequestFrameRate(FrameRateId);
}

void FTUEOverlay::Close() {
    UIManager::Instance->OverlayManager->CloseOverlay(this);
}

void FTUEOverlay::CloseInASec() {
    RunAfter(0.1f, {*this, &FTUEOverlay::Close});
}

void FTUEOverlay::PlayCloseAnim() {
    OrvUtils::SetAnimatorTrigger(Animator, "Close");
    PlaySound("Click");
}

void FTUEOverlay::LeadOnTo(OverlayType next) {
    Callback = Action::Unowned([next, kept = Callback] { UIManager::Instance->ShowOverlay(next, kept); });
}

void FTUEOverlay::PrecedeCallback(Action first) {
    Callback = Action::Unowned([first, kept = Callback] {
        first();
        kept();
    });
}

void FTUEOverlay::ShowSpinner() {
    CloseSpinner();
    Spinner = theme::Spinner(Object());
    UIManager::Instance->CloseSpinnerCallbacks.Add({*this, &FTUEOverlay::CloseSpinner});
}

void FTUEOverlay::CloseSpinner() {
    if (Spinner) std::exchange(Spinner, nullptr)->Destroy();
}

void FTUEOverlay::FillOutSurvey() {
    UIManager::Instance->reporter->TrackSurveyAccept();
    Device::Get().OpenAddress(DesignInformation::Instance->SurveyUrl);
    Close();
}

void FTUEOverlay::DeclineSurvey() {
    UIManager::Instance->reporter->TrackSurveyDecline();
    Close();
}

}  // namespace quenzel
