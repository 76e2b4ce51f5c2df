#pragma once

#include "ui/motion/flyers.h"

// What flies across the puzzle screen.

namespace quenzel {

FlyingLetter& BuildFlyingLetter(SceneObject& parent);
FlyingWord& BuildFlyingWord(SceneObject& parent);
FlyingObject& BuildGlowBall(SceneObject& parent);
FlyingObject& BuildRocket(SceneObject& parent);
FlyingObject& BuildBullseye(SceneObject& parent);
FlyingFish& BuildFlyingFish(SceneObject& parent);

/// Where an object, or a component's, is on the screen.
inline Vec2 PlaceOf(const SceneObject& object) {
    return object.WorldPosition();
}

inline Vec2 PlaceOf(const Component& component) {
    return PlaceOf(component.Object());
}

}  // namespace quenzel
