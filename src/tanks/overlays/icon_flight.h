#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// An icon bursts out of nothing roughly toward a counter, hangs there, and then darts into it.
struct IconFlight {
    /// The burst's length is drawn from this range, and its direction from so many degrees to either side.
    int minReach, maxReach, spread;
    float burstSeconds, lingerSeconds, homingSeconds;
};

/// Destroys the icon when it has arrived.
Routine FlyIcon(Ref<SceneObject> icon, Vec2 destination, IconFlight flight);

}  // namespace quenzel
