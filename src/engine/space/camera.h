#pragma once

#include <array>

#include "engine/draw/shot.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// Something that shows in the 3D view, unless it is below a canvas.
class Spatial {
public:
    /// `world` is its object's matrix.
    virtual void AddTo(Shot& shot, const Mat4& world) const = 0;

    /// It is seen by the cameras of the same layer.
    int layer = 0;

protected:
    ~Spatial() = default;
};

/// The eye of the 3D view, which looks along its object's +z. A viewport point runs from 0 to 1 across and up the
/// screen, a screen point is in screen space, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    /// The one that is drawn: of the active cameras, that with the highest `priority`. Null if there is none.
    static Camera* Main();

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// The view's corners at a distance, in the camera's own space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> FrustumCorners(float distance) const;

    /// All that it sees now. Shaders also get `time`, the game time in seconds.
    Shot TakeShot() const;

    /// From the left edge to the right one, in degrees; a taller screen sees more above and below.
    float fieldOfView = 30;
    float nearPlane = 5;
    float farPlane = 2000;
    Color background = Black;
    int layer = 0;
    int priority = 0;
    /// For every shader that it draws with.
    ShaderValues values;

private:
    /// Half the view's size at a distance of 1.
    Vec2 Spread() const;
};

}  // namespace quenzel
