/*
 * Builds the panels that an `OverlayIapDelegate` shows, and the spinner that covers a host during
 * a purchase. The panels start hidden, and the delegate's methods switch them on and off through
 * the fields that are filled here. The spinner is separate: it lives in a field of the host and
 * goes through one shared closing action.
 */
#include "platform/platform.h"
#include "services/store/overlay_iap_delegate.h"
#include "services/store/store_parts.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr float PatienceSeconds = 8;

/// `help` labels the button that leads on, named "Help".
SceneObject& AddFailurePrompt(OverlayIapDelegate& delegate, int number, Notice notice, std::string help,
                              Action onHelp) {
    const Action close{delegate, [&delegate, number] { delegate.CloseIAPFailurePrompt(number); }};
    // No closing action is passed, so the notice brings no button of its own and the row below
    // supplies both.
    auto [panel, body, title, message] = AddNotice(delegate.Object(), std::move(notice));
    SceneObject& row = theme::Row(body, theme::MediumButton.y, 44);
    theme::SecondaryButton(row, "Help", std::move(help)).OnClick(std::move(onHelp));
    theme::PrimaryButton(row, "Close", Tr("Okay"), theme::MediumButton).OnClick(close);
    return panel;
}

}  // namespace

OverlayIapDelegate& BuildIapDelegate(SceneObject& host) {
    auto& delegate = host.AddChild("IapDelegate").Fill().Add<OverlayIapDelegate>();
    delegate.IapFailedOffline = AddNotice(delegate.Object(), {Tr("IapOfflineTitle"), "store/offline", Tr("IapOffline")},
                                          {delegate, &OverlayIapDelegate::CloseIAPFailureOffline})
                                    .panel;
    // The first prompt leads on to the second, and the second leads to writing a mail. Their
    // numbers, 1 and 2, are what `CloseIAPFailurePrompt` tells them apart by.
    delegate.IapFailedScreen1 =
        AddFailurePrompt(delegate, 1, {Tr("IapFailedTitle"), "store/empty_purse", Tr("IapFailed")}, Tr("IapGetHelp"),
                         {delegate, &OverlayIapDelegate::ShowIAPFailurePrompt2});
    delegate.IapFailedScreen2 = AddFailurePrompt(
        delegate, 2, {Tr("IapHelpTitle"), "store/letter", Tr("IapHelp", Platform::Get().settings.supportMail)},
        Tr("IapWriteToUs"), {delegate, &OverlayIapDelegate::SendIAPFeedback});
    return delegate;
}

void AddBundlePanels(OverlayIapDelegate& delegate) {
    const NoticeParts notEnough = AddNotice(delegate.Object(), {Tr("BundleNotEnoughTitle"), "store/empty_purse", ""},
                                            {delegate, &OverlayIapDelegate::CloseNotEnough});
    delegate.IapNotEnough = notEnough.panel;
    delegate.notEnoughText = notEnough.message;
    delegate.CurrencyIapSuccess =
        AddBundleBought(delegate.Object(), {delegate, &OverlayIapDelegate::CloseCurrencyIapSuccess});
}

void ShowStoreSpinner(Component& host, Ref<SceneObject>& spinner, std::string text) {
    // This serves the call below, the `UIManager` callback and the player's button. Whichever
    // comes first empties the field, so the others find nothing to destroy. It only removes the
    // spinner and does not cancel the request to the store.
    const Action close{host, [&spinner] {
                           if (spinner) std::exchange(spinner, nullptr)->Destroy();
                       }};
    close();
    spinner = theme::Spinner(host.Object(), std::move(text));
    // The scrim goes to the back of the spinner's children, or it would cover the spinner's own
    // picture and text.
    theme::Scrim(*spinner).SendToBack();
    UIManager::Instance->CloseSpinnerCallbacks.Add(close);

    // As a child of the spinner, the panel goes when the spinner goes.
    SceneObject& wayOut = AddColumn(*spinner, "WayOut",
                                    {.spacing = 40, .padding = Insets::All(56), .stretches = true, .fitsLength = true});
    theme::PopsIn(theme::Panel(wayOut).SetWidth(1200).At(Anchor::Center, {0, -580}).SetActive(false));
    theme::Paragraph(wayOut, Tr("IapSlow"));
    theme::SecondaryButton(wayOut, "Close", Tr("IapStopWaiting")).OnClick(close);
    // The host does the timing, but the action is tied to this panel. A second attempt builds a
    // new panel and so waits its own 8 seconds.
    host.RunAfter(PatienceSeconds, {wayOut, [&wayOut] { wayOut.SetActive(true); }});
}

}  // namespace quenzel
