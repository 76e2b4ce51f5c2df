#include "menu/fish/income_cutscene.h"

#include "menu/main_menu.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "menu/shorthands.h"
#include "tanks/overlays/cutscene_overlay.h"

namespace quenzel {

void IncomeCutscene::NoteHappiness() {
    UX().OldHappiness = Tanks().GetTotalHappiness(false);
}

bool IncomeCutscene::IsDue() {
    return UX().OldHappiness != Tanks().GetTotalHappiness(false);
}

Routine IncomeCutscene::Play(Action onClose) {
    constexpr float LingerSeconds = 0.5f;
    UX().CutsceneTrigger = "AnimateIncome";
    UI().ShowOverlay(OverlayType::CutsceneOverlay, std::move(onClose));
    const Ref<FTUEOverlay> cutscene = overlay = UI().OverlayManager->ActiveOverlay;
    co_await Seconds(CutsceneOverlay::AnimateIncomeDuration + LingerSeconds);
    // If it was cut short, the trigger would close some later cutscene instead.
    if (cutscene) {
        NoteHappiness();
        UX().CutsceneTrigger = "Close";
    }
}

void IncomeCutscene::Close() {
    if (overlay) overlay->Close();
}

Routine MainMenu::CheckForIncomeTicker(bool tryShowOverlayAfter) {
    co_await EndOfFrame();
    // The daily puzzle's pop-ups hold it back, as they hold back the chain.
    co_await Until([this] { return !dailyPuzzle->IsPopupOpen(); });
    if (isLeavingScreen || UI().IsShowingOverlay()) co_return;
    // A prompt that came due meanwhile, as with the happiness of a quest's reward, is offered once the count is over.
    const Action offerWhatIsDue{*this, &MainMenu::RunChainSoon};
    if (IncomeCutscene::IsDue()) co_await income.Play(offerWhatIsDue);
    if (tryShowOverlayAfter) RunChainSoon();
}

}  // namespace quenzel
