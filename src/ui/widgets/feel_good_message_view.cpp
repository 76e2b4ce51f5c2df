/*
 * Builds the praise banner and the animation that shows it and then makes it available again.
 */
#include "ui/theme/theme.h"
#include "ui/widgets/feel_good_message.h"

namespace quenzel {

FeelGoodMessage& BuildFeelGoodMessage(SceneObject& parent) {
    constexpr float Seconds = 1.3f;
    auto& message = parent.AddChild("FeelGood").Add<FeelGoodMessage>();
    SceneObject& banner = message.Object().AddChild("Banner");
    Image& glow = theme::Picture(banner, "effects/glow", {1200, 380});
    glow.mode = Image::Mode::Stretch;
    glow.color = theme::Gold.WithAlpha(0.5f);
    // Empty until `Show` fills it in.
    message.text = theme::Label(banner, "", theme::WaterText(124, theme::Gold, Color::Hex(0x9a4a06)), 1200);

    message.animator = message.Object().Add<Animator>();
    message.animator->AddState("Hidden", Clip().Opacity(banner, 0));
    // Pops in within 0.35 seconds, begins to drift at 0.8 and fades from 1 to 1.3. The event at
    // the end clears `FeelGoodActive`; without it `Show` would ignore every call after the first.
    message.animator
        ->AddState("Shown", Clip(Seconds)
                                .Scale(banner, {{0, 0.3f}, {0.35f, 1, Ease::OutBack}})
                                .Angle(banner, {{0, -9}, {0.35f, 2}, {0.6f, 0}})
                                .ShiftY(banner, {{0.8f, 0}, {Seconds, 70, Ease::In}})
                                .Opacity(banner, {{0, 0}, {0.1f, 1}, {1, 1}, {Seconds, 0}})
                                .Event(Seconds, {message, &FeelGoodMessage::OnMessageHidden}))
        .On("ShowMessage");
    return message;
}

}  // namespace quenzel
