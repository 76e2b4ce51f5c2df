#include "ui/theme/effects.h"

#include "ui/theme/surfaces.h"

namespace quenzel::theme {
namespace {

Clip& FadeIn(Clip& clip, SceneObject& object, float start) {
    return clip.Opacity(object, {{start, 0}, {start + PopSeconds * 0.4f, 1, Ease::Out}});
}

Clip& FadeOut(Clip& clip, SceneObject& object, float start) {
    return clip.Opacity(object, {{start, 1}, {start + LeaveSeconds, 0, Ease::In}});
}

/// Swings to either side, a little less each time.
Curve Swings(float start, float seconds, float reach) {
    constexpr int Turns = 5;
    std::vector<Curve::Key> keys{{start, 0}};
    for (int turn = 1; turn <= Turns; ++turn) {
        const float progress = static_cast<float>(turn) / Turns;
        keys.push_back({start + seconds * progress, (turn % 2 ? -reach : reach) * (1 - progress) * 1.25f});
    }
    return Curve(std::move(keys));
}

SceneObject& Repeat(SceneObject& object, Clip clip) {
    object.Add<Animator>().AddState("Loop", std::move(clip)).Loop();
    return object;
}

}  // namespace

Clip& PopIn(Clip& clip, SceneObject& object, float start, float fromScale) {
    return FadeIn(clip, object, start).Scale(object, {{start, fromScale}, {start + PopSeconds, 1, Ease::OutBack}});
}

Clip& PopOut(Clip& clip, SceneObject& object, float start) {
    return FadeOut(clip, object, start).Scale(object, {{start, 1}, {start + LeaveSeconds, 0.85f, Ease::In}});
}

Clip& SlideIn(Clip& clip, SceneObject& object, Vec2 from, float start) {
    const auto home = [start](float distance) { return Curve{{start, distance}, {start + PopSeconds, 0, Ease::OutBack}}; };
    return FadeIn(clip, object, start).ShiftX(object, home(from.x)).ShiftY(object, home(from.y));
}

Clip& SlideOut(Clip& clip, SceneObject& object, Vec2 to, float start) {
    const auto away = [start](float distance) { return Curve{{start, 0}, {start + LeaveSeconds, distance, Ease::In}}; };
    return FadeOut(clip, object, start).ShiftX(object, away(to.x)).ShiftY(object, away(to.y));
}

Clip& Bump(Clip& clip, SceneObject& object, float start, float peak) {
    return clip.Scale(object, {{start, 1}, {start + 0.1f, peak, Ease::Out}, {start + PopSeconds, 1}});
}

Clip& Shake(Clip& clip, SceneObject& object, float start, float reach) {
    return clip.ShiftX(object, Swings(start, 0.4f, reach));
}

Clip& Wiggle(Clip& clip, SceneObject& object, float start) {
    return clip.Angle(object, Swings(start, 0.6f, 10));
}

SceneObject& PopsIn(SceneObject& object, float delay) {
    Clip clip(delay + PopSeconds);
    auto& animator = object.Add<Animator>();
    animator.restartsWhenShown = true;
    animator.AddState("PopIn", PopIn(clip, object, delay));
    return object;
}

SceneObject& Pulse(SceneObject& object, float peak, float seconds) {
    return Repeat(object, Clip(seconds).Scale(object, {{0, 1}, {seconds / 2, peak}, {seconds, 1}}));
}

SceneObject& Bob(SceneObject& object, float reach, float seconds) {
    return Repeat(object, Clip(seconds).ShiftY(object, {{0, -reach}, {seconds / 2, reach}, {seconds, -reach}}));
}

SceneObject& Spin(SceneObject& object, float secondsPerTurn) {
    return Repeat(object, Clip(secondsPerTurn).Angle(object, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}));
}

Image& Radiance(SceneObject& parent, float size, Color color) {
    Image& glow = Icon(parent, "effects/glow", size);
    glow.color = color.WithAlpha(0.85f);
    Image& rays = Icon(IgnoreLayout(glow.Object()), "effects/rays", size);
    rays.color = Lerp(color, White, 0.35f).WithAlpha(0.6f);
    Spin(rays.Object(), 18);
    return glow;
}

SceneObject& PointingHand(SceneObject& parent) {
    SceneObject& hand = IgnoreLayout(parent.AddChild("Hand"));
    SceneObject& ring = Icon(hand, "effects/ring", 190).Object();
    SceneObject& finger = Icon(hand, "icons/hand", 230).Object();
    finger.pivot = {0.5f, 0.96f};
    finger.angle = 22;
    return Repeat(hand, Clip(1.1f)
                            .ShiftY(finger, {{0, -46}, {0.35f, 0}, {0.55f, 0}, {1.1f, -46}})
                            .Scale(finger, {{0.2f, 1}, {0.4f, 0.88f}, {0.8f, 1}})
                            .Scale(ring, {{0.35f, 0.2f}, {0.95f, 1.1f, Ease::Out}})
                            .Opacity(ring, {{0, 0}, {0.35f, 1, Ease::Hold}, {0.95f, 0, Ease::In}}));
}

}  // namespace quenzel::theme
