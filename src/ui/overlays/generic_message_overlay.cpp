/*
 * Fills message dialogs and passes on their answers. The generic one gets its actions in `Init`
 * and closes before it runs one, so that the action finds the manager free to open another
 * overlay. The two-button one fetches its actions in `Start`, and answers before it closes.
 */
#include "ui/overlays/generic_message_overlay.h"

#include "state/ux_state.h"

namespace quenzel {

void GenericMessageOverlay::Init(FTUEOverlays& manager, std::string title, std::string message, Action confirmCb) {
    OverlayManager = manager;
    TwoButtonView->SetActive(false);
    SingleButtonView->SetActive(true);
    Title->text = std::move(title);
    Message->text = std::move(message);
    okayCallback = std::move(confirmCb);
}

void GenericMessageOverlay::Init(FTUEOverlays& manager, std::string title, std::string message, Action confirmCb,
                                 Action cancelCb) {
    Init(manager, std::move(title), std::move(message), std::move(confirmCb));
    TwoButtonView->SetActive(true);
    SingleButtonView->SetActive(false);
    noCallback = std::move(cancelCb);
}

void GenericMessageOverlay::SetButtonText(const std::string& yes, const std::string& no) {
    if (!yes.empty()) okayText->text = yesText->text = yes;
    if (!no.empty()) noText->text = no;
}

void GenericMessageOverlay::OnOkayTapped() {
    Close();
    okayCallback();
}

void GenericMessageOverlay::OnNoTapped() {
    Close();
    noCallback();
}

void GenericMessageOverlay::OnClose() {
    // This also drops what `LeadOnTo` or `PrecedeCallback` stored.
    Callback = nullptr;
    FTUEOverlay::OnClose();
}

void TwoButtonOverlay::Start() {
    // Both are taken out, so that a later dialog does not find them again.
    YesAction = std::exchange(UXState::Instance->YesAction, nullptr);
    NoAction = std::exchange(UXState::Instance->NoAction, nullptr);
}

void TwoButtonOverlay::OnYes() {
    Answer(YesAction);
    Close();
}

void TwoButtonOverlay::OnNo() {
    Answer(NoAction);
    Close();
}

void TwoButtonOverlay::OnClose() {
    Answer(NoAction);
    FTUEOverlay::OnClose();
}

void TwoButtonOverlay::Answer(const Action& answer) {
    // The flag is set before the call. After a yes, the no from `OnClose` is skipped, even if the
    // action itself closes the overlay.
    if (!std::exchange(tookAction, true)) answer();
}

}  // namespace quenzel
