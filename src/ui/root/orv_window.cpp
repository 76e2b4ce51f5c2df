/*
 * Ties a screen's life to the UI root. `Start` makes it the active scene before `OnStart` and the
 * view tracking run, and `OnDestroy` gives the place back. Without a UI root, `Start` loads the
 * master scene instead and switches this object off.
 */
#include "ui/root/orv_window.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "state/helpers/orv_utils.h"
#include "ui/root/safe_area.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

void OrvWindow::Awake() {
    if (!UIManager::Instance) return;
    UIManager::Instance->banner->SetCurrentUISupportsAds(windowType == WindowType::MainMenuScene ||
                                                         windowType == WindowType::PuzzleScene);
}

void OrvWindow::Start() {
    if (!UIManager::Instance) {
        World::Get().LoadScene(MasterScene);
        Object().SetActive(false);
        return;
    }
    UIManager::Instance->SetActiveScene(*this);
    OnStart();
    TrackWindowViewed();
}

void OrvWindow::OnDestroy() {
    // Another screen may have become active before this one is destroyed, and then keeps its
    // place.
    if (UIManager::Instance && UIManager::Instance->ActiveScene == this) UIManager::Instance->TakeBackFromWindow();
}

void OrvWindow::OnStart() {
    if (const auto& tooltips = UIManager::Instance->TooltipLayer) tooltips->HideAllTooltips();
}

void OrvWindow::TrackWindowViewed() {
    UIManager::Instance->reporter->TrackWindowViewed(windowType, nullptr);
}

void OrvWindow::TransitionOut(Action cb) {
    // It is stored first, since both paths end in `TransitionOutComplete`, which calls it.
    TransitionOutCb = std::move(cb);
    if (!HasTransitionOut) return TransitionOutComplete();
    Log::Info("Setting TransitionOut");
    OrvUtils::SetAnimatorTrigger(Object().Find<Animator>(), "TransitionOut");
}

void OrvWindow::RefreshBannerSafeArea(bool showingBanner) {
    for (auto* resizer : Object().FindAllBelow<SafeAreaResizer>()) resizer->RecalculateSafeDimentions(showingBanner);
}

// The coroutine holds its own task and uses no window, which may be gone after the wait.
Routine OrvWindow::DoDoInAFrame(Action task) {
    co_await EndOfFrame();
    task();
}

}  // namespace quenzel
