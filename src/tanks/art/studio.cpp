/*
 * Frames a box with an orthographic camera by turning it, measuring it and fitting a view of the
 * wanted proportions round it.
 */
#include "tanks/art/studio.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "tanks/art/scenery/tank_design.h"

namespace quenzel {

Shot StudioShot(const Bounds& subject, Vec2 shape, float tilt) {
    constexpr float Distance = 1000;
    constexpr float Air = 1.05f;
    const Mat4 turn = glm::rotate(Mat4(1), glm::radians(-tilt), Vec3(1, 0, 0));
    const Vec2 needed = Vec2(subject.Transformed(turn).extents) * Air;
    // The tighter side decides: for a 2 by 1 shape and a needed 1 by 1 the shares are 0.5 and 1,
    // so half becomes 2 by 1.
    const Vec2 half = shape * std::max(needed.x / shape.x, needed.y / shape.y);

    Shot shot{.view = glm::translate(Mat4(1), Vec3(0, 0, Distance)) * glm::translate(turn, -subject.center),
              .projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, 2 * Distance)};
    WaterDesign{.Haze = 0}.ApplyTo(shot.values);
    shot.values.SetFloat("time", 0);
    return shot;
}

}  // namespace quenzel
