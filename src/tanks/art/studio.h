#pragma once

#include "engine/draw/shot.h"

namespace quenzel {

/// An empty shot of the given shape that just holds the box, looking along +z and down by `tilt` degrees. Its light is
/// white and its water clear.
Shot StudioShot(const Bounds& subject, Vec2 shape, float tilt);

}  // namespace quenzel
