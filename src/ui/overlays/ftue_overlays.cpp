/*
 * Swaps pop-ups so that at most one is active. A request first closes the current overlay, whose
 * callback may itself open another; only then is it checked whether the new one may appear.
 * `Present` registers an overlay before its `Show`, and `CloseOverlay` unregisters it before its
 * `OnClose`, so that calls made from inside either find the state up to date.
 */
#include "ui/overlays/ftue_overlays.h"

#include "base/log.h"
#include "base/random.h"
#include "ui/overlays/generic_message_overlay.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

FTUEOverlays::OverlayConfig FTUEOverlays::OverlayConfigForType(OverlayType type) const {
    std::vector<const OverlayConfig*> candidates;
    for (const OverlayConfig& config : OverlaysConfig) {
        if (config.overlayType == type) candidates.push_back(&config);
    }
    return candidates.empty() ? OverlayConfig() : *candidates[RandomInt(0, Count(candidates))];
}

void FTUEOverlays::ShowOverlay(OverlayType overlayType, Action cb) {
    CloseActiveOverlay();
    const OverlayConfig cfg = OverlayConfigForType(overlayType);
    if (!cfg.overlay) return Log::Error("The overlay {} has no template", NameOf(overlayType));
    if (Suppresses(overlayType)) return cb();
    Present(cfg.overlay(Object()), std::move(cb), cfg);
}

void FTUEOverlays::ShowGenericOverlay(OverlayType overlayType, const std::string& title, const std::string& message,
                                      Action okay, Action cancel, const std::string& yes, const std::string& no) {
    CloseActiveOverlay();
    const OverlayConfig cfg = OverlayConfigForType(overlayType);
    // A request dropped here runs neither `okay` nor `cancel`.
    if (!cfg.overlay || Suppresses(overlayType)) return;

    FTUEOverlay& overlay = cfg.overlay(Object());
    auto* generic = dynamic_cast<GenericMessageOverlay*>(&overlay);
    if (!generic) return overlay.Object().Destroy();
    if (overlayType == OverlayType::GernericSingleButtonOverlay) {
        generic->Init(*this, title, message, std::move(okay));
    } else {
        generic->Init(*this, title, message, std::move(okay), std::move(cancel));
    }
    generic->SetButtonText(yes, no);
    // The overlay holds the answers' actions already, so no close callback goes along.
    Present(overlay, nullptr, cfg);
}

bool FTUEOverlays::Suppresses(OverlayType overlayType) const {
    UIManager& ui = *UIManager::Instance;
    if (ActiveOverlay && ui.ActiveScene) {
        ui.reporter->TrackOverlaySuppressed(ui.ActiveScene->WindowType(), ActiveType, overlayType);
    }
    return IsShowingOverlay();
}

// An overlay may close itself inside `Show`, and its callback open another. So it is made the active one beforehand,
// and the window hears of it only if it is still open afterwards.
void FTUEOverlays::Present(FTUEOverlay& overlay, Action cb, const OverlayConfig& cfg) {
    Object().SetActive(true).Wake();
    SetActiveOverlay(&overlay, cfg.overlayType);
    // `Show` can nest. If A closes in its own `Show` and its callback opens B, this holds B
    // meanwhile and then A again, so that `CloseOverlay` still knows A as opening and spares the
    // window a close without an opening.
    const Ref<FTUEOverlay> outer = std::exchange(opening, overlay);
    Guarded([&] { overlay.Show(*this, std::move(cb), cfg); });
    opening = outer;
    if (const auto& window = UIManager::Instance->ActiveScene; window && !overlay.IsClosing)
        window->OnShowOverlay(&overlay);
}

void FTUEOverlays::SetActiveOverlay(FTUEOverlay* overlay, OverlayType type) {
    ActiveOverlay = overlay;
    ActiveType = type;
}

void FTUEOverlays::CloseActiveOverlay() {
    CloseOverlay(ActiveOverlay.Get());
}

void FTUEOverlays::CloseOverlay(FTUEOverlay* overlay) {
    if (ActiveOverlay == overlay) SetActiveOverlay(nullptr, OverlayType::Unconfigured);
    // The flag is set before `OnClose`, so a second close from inside it ends at the return below.
    const bool closes = overlay && !std::exchange(overlay->IsClosing, true);
    if (!ActiveOverlay) Object().SetActive(false);
    if (!closes) return;

    // The callback runs in here, so the window hears of an overlay that it opens before it hears
    // that this one closed.
    Guarded([&] { overlay->OnClose(); });
    if (const auto& window = UIManager::Instance->ActiveScene; window && opening != overlay)
        window->OnCloseOverlay(overlay);
}

}  // namespace quenzel
