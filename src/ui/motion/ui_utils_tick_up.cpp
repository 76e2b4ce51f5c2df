/*
 * Animates a number in a text field in stages: an optional fade-in, the count, a pause, and an
 * ease back to normal size. `TickUpNumberTextField` awaits each stage in turn and hands on the
 * font size read at the start, because the count alters it. The field may go away during a wait,
 * so its `Ref` is tested again afterwards.
 */
#include "ui/motion/ui_utils.h"

namespace quenzel::UIUtils {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float GrowthPerSecond = 0.25f;
/// The font is this much larger in every third frame of the count.
constexpr float FontPulse = 1.1f;
constexpr float PauseSeconds = 0.2f;
constexpr float SettleSeconds = 0.15f;

Routine FadeIn(Ref<Text> text) {
    const float endAlpha = text->color.a;
    for (float curT = 0; text && curT < FadeSeconds;) {
        curT += DeltaTime();
        text->color.a = endAlpha * Clamp01(curT / FadeSeconds);
        co_await EndOfFrame();
    }
}

Routine CountUp(Ref<Text> text, int startValue, int endValue, double speed, float fontSize) {
    double value = startValue;
    for (int frame = 0; text && value < endValue; frame = (frame + 1) % 3) {
        value += DeltaTime() * speed;
        if (value >= endValue) break;
        // Frames go round in threes: 0 sets the number and the plain size, 1 the number alone, 2
        // the larger size alone. Size 36 becomes 39.6, cut to 39.
        if (frame < 2) text->text = std::to_string(Saturate(value));
        if (frame != 1) text->style.size = std::trunc(frame == 0 ? fontSize : fontSize * FontPulse);
        text->Object().SetScale(text->Object().scale.x + DeltaTime() * GrowthPerSecond);
        co_await NextFrame();
    }
}

Routine Settle(Ref<Text> text, float fontSize) {
    // These reads come before the loop's check, so the caller tests the field.
    const float finalScale = text->Object().scale.x;
    const float finalFontSize = text->style.size;
    for (float curT = 0; text && curT < SettleSeconds;) {
        curT += DeltaTime();
        const float progress = Clamp01(curT / SettleSeconds);
        text->Object().SetScale(EaseOutFloat(finalScale, 1, progress));
        text->style.size = std::trunc(EaseOutFloat(finalFontSize, fontSize, progress));
        co_await EndOfFrame();
    }
    if (text) text->Object().SetScale(1);
}

}  // namespace

Routine TickUpNumberTextField(Ref<Text> textField, int startValue, int endValue, float desiredTickSpeed,
                              float minDuration, float maxDuration, bool fade) {
    if (!textField) co_return;
    const float startFontSize = textField->style.size;
    textField->text = std::to_string(startValue);
    if (fade) co_await FadeIn(textField);

    const double natural = std::abs(static_cast<double>(endValue) - startValue) / desiredTickSpeed;
    double speed = desiredTickSpeed;
    // At 50 a second, 0 to 100 takes 2 s. A minimum of 4 lowers the speed to 25, and a maximum of
    // 1 raises it to 100.
    if (natural < minDuration) speed *= natural / minDuration;
    if (natural > maxDuration) speed *= natural / maxDuration;
    co_await CountUp(textField, startValue, endValue, speed, startFontSize);

    // The count stops short of the end value, and is skipped if that is not above the start.
    if (textField) textField->text = std::to_string(endValue);
    co_await Seconds(PauseSeconds);
    if (textField) co_await Settle(textField, startFontSize);
}

}  // namespace quenzel::UIUtils
