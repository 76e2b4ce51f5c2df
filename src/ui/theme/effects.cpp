/*
 * Provides the theme's motion in two forms. The clip functions append tracks to a clip that the
 * caller owns and return that same clip, so calls can be chained; the object functions build a
 * clip themselves and give the object an animator to play it. Particle effects and composed pieces
 * such as `Radiance` and `PointingHand` are built from these. `PopSeconds` and `LeaveSeconds` set
 * the common pace, and a caller's clip has to be long enough for `start` plus that time.
 */
#include "ui/theme/effects.h"

#include "ui/theme/surfaces.h"

namespace quenzel::theme {
namespace {

Clip& FadeIn(Clip& clip, SceneObject& object, float start) {
    // Opacity is full after 0.4 * 0.32 = 0.128 s, well before the movement that goes with it ends,
    // so the overshoot is seen at full strength.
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
        // The factor 1.25 undoes the 1 - 1/5 of the first turn, so that the first swing has the
        // full reach. A reach of 22 gives -22, 16.5, -11, 5.5 and 0, and the object ends where it
        // began.
        keys.push_back({start + seconds * progress, (turn % 2 ? -reach : reach) * (1 - progress) * 1.25f});
    }
    return Curve(std::move(keys));
}

ParticleSystem& AddParticles(SceneObject& parent, ParticleStyle style) {
    // Taken out of the layout, so that a stack in the parent keeps no place for the particles.
    return IgnoreLayout(parent.AddChild("Particles")).Add<ParticleSystem>(std::move(style));
}

// Each call adds another `Animator` to the object, next to one it may already have.
SceneObject& Repeat(SceneObject& object, Clip clip) {
    object.Add<Animator>().AddState("Loop", std::move(clip)).Loop();
    return object;
}

}  // namespace

Clip& PopIn(Clip& clip, SceneObject& object, float start, float fromScale) {
    // `Ease::OutBack` makes the scale pass 1 before it settles there.
    return FadeIn(clip, object, start).Scale(object, {{start, fromScale}, {start + PopSeconds, 1, Ease::OutBack}});
}

Clip& PopOut(Clip& clip, SceneObject& object, float start) {
    return FadeOut(clip, object, start).Scale(object, {{start, 1}, {start + LeaveSeconds, 0.85f, Ease::In}});
}

Clip& SlideIn(Clip& clip, SceneObject& object, Vec2 from, float start) {
    // The curve holds a distance from the object's own place and ends at 0, so the object's
    // position itself need not be known or changed.
    const auto home = [start](float distance) {
        return Curve{{start, distance}, {start + PopSeconds, 0, Ease::OutBack}};
    };
    return FadeIn(clip, object, start).ShiftX(object, home(from.x)).ShiftY(object, home(from.y));
}

Clip& SlideOut(Clip& clip, SceneObject& object, Vec2 to, float start) {
    const auto away = [start](float distance) { return Curve{{start, 0}, {start + LeaveSeconds, distance, Ease::In}}; };
    return FadeOut(clip, object, start).ShiftX(object, away(to.x)).ShiftY(object, away(to.y));
}

Clip& Bump(Clip& clip, SceneObject& object, float start, float peak) {
    // The way up takes 0.1 s and the way back the remaining 0.22 s.
    return clip.Scale(object, {{start, 1}, {start + 0.1f, peak, Ease::Out}, {start + PopSeconds, 1}});
}

Clip& Shake(Clip& clip, SceneObject& object, float start, float reach) {
    return clip.ShiftX(object, Swings(start, 0.4f, reach));
}

Clip& Wiggle(Clip& clip, SceneObject& object, float start) {
    // The angle is in degrees and swings through -10, 7.5, -5, 2.5 and 0.
    return clip.Angle(object, Swings(start, 0.6f, 10));
}

SceneObject& PopsIn(SceneObject& object, float delay) {
    // The clip includes the delay: a delay of 0.5 makes it 0.82 s long, with the object invisible
    // for the first 0.5 s.
    Clip clip(delay + PopSeconds);
    auto& animator = object.Add<Animator>();
    animator.restartsWhenShown = true;
    animator.AddState("PopIn", PopIn(clip, object, delay));
    return object;
}

SceneObject& Pulse(SceneObject& object, float peak, float seconds) {
    // The first and last keys are equal, so the loop restarts without a jump.
    return Repeat(object, Clip(seconds).Scale(object, {{0, 1}, {seconds / 2, peak}, {seconds, 1}}));
}

SceneObject& Bob(SceneObject& object, float reach, float seconds) {
    // Starts and ends at the lowest point for a smooth loop; the middle of the movement is the
    // object's own place.
    return Repeat(object, Clip(seconds).ShiftY(object, {{0, -reach}, {seconds / 2, reach}, {seconds, -reach}}));
}

SceneObject& Spin(SceneObject& object, float secondsPerTurn) {
    // `Ease::Linear` keeps the speed even across the restart, and -360 looks the same as 0, so no
    // seam shows. Negative angles turn clockwise.
    return Repeat(object, Clip(secondsPerTurn).Angle(object, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}));
}

Image& Radiance(SceneObject& parent, float size, Color color) {
    Image& glow = Icon(parent, "effects/glow", size);
    glow.color = color.WithAlpha(0.85f);
    // The rays are a child of the glow, so moving or hiding the returned image's object takes them
    // along.
    Image& rays = Icon(IgnoreLayout(glow.Object()), "effects/rays", size);
    rays.color = Lerp(color, White, 0.35f).WithAlpha(0.6f);
    Spin(rays.Object(), 18);
    return glow;
}

ShowcaseParts Showcase(SceneObject& parent, float height, std::string picture) {
    // The well, the clipper and the backdrop share this radius, so that the corners match.
    constexpr float Radius = 44;
    SceneObject& well = parent.AddChild("Showcase").SetSize({parent.Size().x, height});
    WaterWell(well, Radius);
    well.Add<Clipper>();
    Image& backdrop = well.Add<Image>("", Image::Mode::Stretch);
    backdrop.cornerRadius = Radius;
    // The glow is larger than the window and relies on the clipper to cut it off. For a height of
    // 400 it is 560 across, the item is inset by 32, and the twinkles cover 520 by 320.
    Image& glow = Radiance(well, height * 1.4f, White);
    // `Bob` moves the "Item" object while the returned image is a component on it, so the picture
    // can be exchanged without touching the movement.
    Image& shown = Bob(well.AddChild("Item").Fill(Insets::All(height * 0.08f)), 10).Add<Image>(std::move(picture));
    Twinkle(well, Vec2(1.3f, 0.8f) * height, 3);
    return {backdrop, glow, shown};
}

ParticleSystem& SparkleBurst(SceneObject& parent, float reach, int count) {
    // Speed and size grow with `reach`: 260 gives speeds from 520 to 1170 and sizes from 40.8 to
    // 82.
    return AddParticles(parent, {.picture = "effects/sparkle",
                                 .burst = count,
                                 .duration = 0.1f,
                                 .playsWhenShown = false,
                                 .life = {0.45f, 0.8f},
                                 .speed = {reach * 2, reach * 4.5f},
                                 .drag = 4,
                                 .size = {20 + reach * 0.08f, 30 + reach * 0.2f},
                                 .endScale = 0.3f,
                                 .spin = {-160, 160},
                                 .colors = {White, Gold}});
}

ParticleSystem& Confetti(SceneObject& parent) {
    // A burst of 30 at once, then 70 a second for 0.9 s, makes about 93 pieces for each play.
    ParticleSystem& confetti =
        AddParticles(parent, {.picture = "effects/confetti",
                              .burst = 30,
                              .rate = 70,
                              .duration = 0.9f,
                              .playsWhenShown = false,
                              .life = {2, 3},
                              .area = {1440, 120, 0},
                              .speed = {300, 1100},
                              .direction = -90,
                              .spread = 35,
                              .gravity = {0, -380, 0},
                              .drag = 1,
                              .wobble = 40,
                              .size = {36, 64},
                              .spin = {-420, 420},
                              .colors = {Gold, ColorsOf(Role::Go).top, ColorsOf(Role::Navigate).top,
                                         ColorsOf(Role::Select).bottom, ColorsOf(Role::Premium).top}});
    // The source lies 80 above the parent's top edge, so pieces come into view from outside.
    confetti.Object().At(Anchor::Top, {0, 80});
    return confetti;
}

ParticleSystem& Twinkle(SceneObject& parent, Vec2 area, float rate) {
    // Without a burst or a duration this keeps running at `rate`, and `prewarmed` lets it appear
    // already under way.
    return AddParticles(parent, {.picture = "effects/sparkle",
                                 .rate = rate,
                                 .prewarmed = true,
                                 .life = {0.7f, 1.3f},
                                 .area = Vec3(area, 0),
                                 .size = {40, 90},
                                 .spin = {-50, 50},
                                 .colors = {White, Gold},
                                 .fadeIn = 0.4f,
                                 .fadeOut = 0.5f});
}

SceneObject& PointingHand(SceneObject& parent) {
    SceneObject& hand = IgnoreLayout(parent.AddChild("Hand"));
    // The ring is added before the finger so that it lies behind it.
    SceneObject& ring = Icon(hand, "effects/ring", 190).Object();
    SceneObject& finger = Icon(hand, "icons/hand", 230).Object();
    finger.pivot = {0.5f, 0.96f};
    finger.angle = 22;
    // The finger reaches its place at 0.35 s, and at that moment the ring appears and starts to
    // spread. `Ease::Hold` keeps the ring hidden until then instead of fading it in. The finger is
    // back at -46 at 1.1 s, where the loop begins again.
    return Repeat(hand, Clip(1.1f)
                            .ShiftY(finger, {{0, -46}, {0.35f, 0}, {0.55f, 0}, {1.1f, -46}})
                            .Scale(finger, {{0.2f, 1}, {0.4f, 0.88f}, {0.8f, 1}})
                            .Scale(ring, {{0.35f, 0.2f}, {0.95f, 1.1f, Ease::Out}})
                            .Opacity(ring, {{0, 0}, {0.35f, 1, Ease::Hold}, {0.95f, 0, Ease::In}}));
}

}  // namespace quenzel::theme
