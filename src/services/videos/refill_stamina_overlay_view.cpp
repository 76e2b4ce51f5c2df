/*
 * Lays out the refill dialog and connects its controls to `RefillStaminaOverlay`. Price, end of
 * the countdown and visibility of the video button are left open here, as `Show` sets them through
 * the references stored below.
 */
#include "services/videos/refill_stamina_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {

RefillStaminaOverlay& BuildRefillStaminaOverlay(SceneObject& parent) {
    constexpr Vec2 ButtonSize{820, 190};
    auto [overlay, body] =
        theme::Dialog<RefillStaminaOverlay>(parent, Tr("RefillTitle"), {.titleRole = theme::Role::Reward});

    SceneObject& showcase = theme::Showcase(body, 520, "store/energy").backdrop.Object();
    theme::CurrencyCounter(showcase, "Energy", CurrencyType::Stamina, 260).object.Pin(Anchor::TopLeft, {16, -16});
    // The gem counter doubles as a way into the store.
    SceneObject& gems = theme::CurrencyCounter(showcase, "Gems", CurrencyType::Buck, 330, true).object;
    theme::Tappable(gems.Pin(Anchor::TopRight, {-20, -16})).OnClick(overlay, &RefillStaminaOverlay::OnCurrencyButton);

    theme::Paragraph(body, Tr("RefillPitch"));
    overlay.time = theme::Countdown(theme::Heading(body, "", theme::SoftText(56)), Tr("RefillNext"));
    // When the countdown ends the dialog closes, since the price was worked out for the stamina
    // missing at `Show`.
    overlay.time->OnTimerExpired.Add({overlay, &RefillStaminaOverlay::TimerExpired});

    theme::FaceButton& buy = theme::PrimaryButton(body, "Buy", Tr("RefillPrice"), ButtonSize);
    buy.OnClick(overlay, &RefillStaminaOverlay::Buy);
    overlay.PriceText = buy.label;
    overlay.AdButton = theme::SecondaryButton(body, "Watch", Tr("RefillFree"), ButtonSize)
                           .OnClick(overlay, &RefillStaminaOverlay::OnIncentTapped)
                           .Object();
    return overlay;
}

}  // namespace quenzel
