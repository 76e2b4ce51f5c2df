#pragma once

#include "engine/animation/animator.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/image.h"
#include "ui/theme/palette.h"

namespace quenzel::theme {

inline constexpr float PopSeconds = 0.32f;
inline constexpr float LeaveSeconds = 0.14f;

// The standard movements, as tracks to put into a view's own clips.

/// Grows in with a slight overshoot from `start` on, and is invisible before.
Clip& PopIn(Clip& clip, SceneObject& object, float start = 0, float fromScale = 0.6f);
/// Shrinks and fades quickly.
Clip& PopOut(Clip& clip, SceneObject& object, float start = 0);
/// Comes to its place from so far away, fading in.
Clip& SlideIn(Clip& clip, SceneObject& object, Vec2 from, float start = 0);
Clip& SlideOut(Clip& clip, SceneObject& object, Vec2 to, float start = 0);
/// Swells and comes back.
Clip& Bump(Clip& clip, SceneObject& object, float start = 0, float peak = 1.2f);
/// Says no, in 0.4 s.
Clip& Shake(Clip& clip, SceneObject& object, float start = 0, float reach = 22);
/// Rocks from side to side for attention, in 0.6 s.
Clip& Wiggle(Clip& clip, SceneObject& object, float start = 0);

// These give an object a movement of its own, with an animator of its own. Each returns the object.

/// Pops in every time it is shown.
SceneObject& PopsIn(SceneObject& object, float delay = 0);
SceneObject& Pulse(SceneObject& object, float peak = 1.06f, float seconds = 1.2f);
/// Floats up and down.
SceneObject& Bob(SceneObject& object, float reach = 14, float seconds = 2.4f);
/// Turns clockwise.
SceneObject& Spin(SceneObject& object, float secondsPerTurn);

// These add a child.

/// A soft light with slowly turning rays, to put behind a prize. The result is the light.
Image& Radiance(SceneObject& parent, float size, Color color = Gold);

struct ShowcaseParts {
    /// Empty at first; a picture here covers the water.
    Image& backdrop;
    Image& glow;
    Image& picture;
};

/// A window of water across a panel, in which a picture floats in the light.
ShowcaseParts Showcase(SceneObject& parent, float height, std::string picture = {});

/// Particles that wait for `Play`. Sparkles fly out about `reach`; confetti falls over the whole parent.
ParticleSystem& SparkleBurst(SceneObject& parent, float reach = 260, int count = 14);
ParticleSystem& Confetti(SceneObject& parent);
/// Sparkles that come and go over an area for as long as it is shown.
ParticleSystem& Twinkle(SceneObject& parent, Vec2 area, float rate = 5);
/// A hand that taps at its own position, for tutorials.
SceneObject& PointingHand(SceneObject& parent);

}  // namespace quenzel::theme
