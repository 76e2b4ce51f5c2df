/*
 * Maps points between world, viewport and screen space, and collects what a camera draws. The
 * conversions share `Spread`, the view's half size at depth 1, and scale it by a point's own
 * depth. `Main` and `TakeShot` walk the object tree from the world's root on each call and keep
 * nothing between calls.
 */
#include "engine/space/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/log.h"
#include "engine/clock.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/graphic.h"

namespace quenzel {
namespace {

/// Calls `visit` for every enabled `T` of the active objects that are not UI, with its object's matrix.
template <class T, class Visit>
void ForEachInSpace(const SceneObject& object, const Mat4& world, const Visit& visit) {
    for (const auto& component : object.Components()) {
        // The cast lets `T` be a class such as `Spatial` that is no `Component` itself.
        if (T* match = dynamic_cast<T*>(component.get()); match && component->IsEnabled()) visit(*match, world);
    }
    for (const auto& child : object.ChildList()) {
        // Only children are tested, so the first object is visited whatever its state. A child
        // that is left out takes its whole subtree with it.
        if (child->IsActive() && !child->Find<Canvas>()) ForEachInSpace<T>(*child, world * child->LocalMatrix(), visit);
    }
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    ForEachInSpace<Camera>(World::Get().Root(), Mat4(1), [&](Camera& camera, const Mat4&) {
        // Of cameras with equal priority, the one visited last wins.
        if (!main || camera.priority >= main->priority) main = &camera;
    });
    return main;
}

Vec2 Camera::Spread() const {
    // Both sides are divided by the same width, which ties the angle to the horizontal. At 30
    // degrees, a screen as wide as `Width` and twice as tall gives about 0.27 across and 0.54 up.
    return std::tan(glm::radians(fieldOfView) / 2) * Screen::Get().Size() / Screen::Width;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float MinDepth = 1e-4f;
    const Vec3 local = Object().ToLocal(point);
    // Keeps the divisor away from zero without changing its sign. The z that is returned is the
    // unclamped one, negative for points behind the camera.
    const float depth = std::copysign(std::max(std::abs(local.z), MinDepth), local.z);
    return {0.5f + Vec2(local) / (2 * depth * Spread()), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Object().ToWorld({(Vec2(point) - 0.5f) * 2.0f * point.z * Spread(), point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Get().Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    return point / Vec3(Screen::Get().Size(), 1);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 eye = Object().WorldPosition();
    return {eye, Normalized(ScreenToWorld({point, farPlane}) - eye)};
}

std::array<Vec3, 4> Camera::FrustumCorners(float distance) const {
    const Vec2 half = Spread() * distance;
    return {{{-half, distance}, {-half.x, half.y, distance}, {half, distance}, {half.x, -half.y, distance}}};
}

Shot Camera::TakeShot() const {
    // The projection takes its window as measured on the near plane.
    const Vec2 half = Spread() * nearPlane;
    Shot shot{.view = glm::inverse(Object().WorldMatrix()),
              .projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane),
              .background = background,
              .values = values};
    shot.values.SetFloat("time", static_cast<float>(Clock::Get().Time()));
    ForEachInSpace<Spatial>(World::Get().Root(), Mat4(1), [&](const Spatial& spatial, const Mat4& world) {
        if (spatial.layer == layer) Guarded([&] { spatial.AddTo(shot, world); });
    });
    return shot;
}

}  // namespace quenzel
