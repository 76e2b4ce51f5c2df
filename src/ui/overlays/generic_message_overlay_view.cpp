/*
 * Builds the two message dialogs and connects their buttons. The generic one gets both button
 * layouts, and keeps references to its texts and views because `Init` and `SetButtonText` fill
 * them in and choose the layout later. The question gets its texts here, while its actions come in
 * `Start`.
 */
#include "ui/overlays/generic_message_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {

GenericMessageOverlay& BuildGenericMessageOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<GenericMessageOverlay>(parent, "", {.closable = false});
    overlay.Title = theme::TitleOf(body);
    overlay.Message = theme::Paragraph(body, "");

    auto& okay = theme::PrimaryButton(body, "Okay", Tr("Okay"));
    okay.OnClick(overlay, &GenericMessageOverlay::OnOkayTapped);
    overlay.SingleButtonView = okay.Object();
    overlay.okayText = okay.label;

    auto [row, no, yes] = theme::ButtonPair(body, Tr("No"), Tr("Yes"));
    no.OnClick(overlay, &GenericMessageOverlay::OnNoTapped);
    // Yes and okay share a handler, since `Init` stores one confirming action for both layouts.
    yes.OnClick(overlay, &GenericMessageOverlay::OnOkayTapped);
    overlay.TwoButtonView = row;
    overlay.noText = no.label;
    overlay.yesText = yes.label;
    return overlay;
}

TwoButtonOverlay& BuildTwoButtonOverlay(SceneObject& parent, std::string title, std::string question) {
    auto [overlay, body] = theme::Dialog<TwoButtonOverlay>(parent, std::move(title));
    theme::Paragraph(body, std::move(question));
    auto [row, no, yes] = theme::ButtonPair(body, Tr("No"), Tr("Yes"));
    no.OnClick(overlay, &TwoButtonOverlay::OnNo);
    yes.OnClick(overlay, &TwoButtonOverlay::OnYes);
    return overlay;
}

}  // namespace quenzel
