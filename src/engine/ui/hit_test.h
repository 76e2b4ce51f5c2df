#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace quenzel {

/// Makes its object's rectangle take touches, so that they do not reach what lies under it. Graphics alone never do.
class TouchBlocker : public Component {};

/// Every UI object that takes touches at a screen point, the topmost first.
std::vector<SceneObject*> HitTest(Vec2 point);

}  // namespace quenzel
