/*
 * Casts rays at boxes that are kept by layer. Colliders join and leave their layer as they are
 * enabled and disabled, and a layer's first cast in a frame places them through `Layer::Bodies`.
 * `Cast` and `Pick` then run through the bodies with `Hit`, passing the nearest distance so far as
 * the limit, so that farther boxes drop out.
 */
#include "engine/space/physics.h"

#include "engine/clock.h"
#include "engine/input/pointer.h"
#include "engine/space/camera.h"

namespace quenzel {

void BoxCollider::OnEnable() {
    Physics::Layer& home = Physics::Get().layers[layer];
    home.bodies.push_back({this});
    // The new body has no placement yet, so the layer must be placed again even if that was
    // already done this frame.
    home.frame.reset();
}

void BoxCollider::OnDisable() {
    std::erase_if(Physics::Get().layers[layer].bodies, [this](const auto& body) { return body.collider == this; });
}

const std::vector<Physics::Body>& Physics::Layer::Bodies() {
    const std::int64_t now = Clock::Get().FrameCount();
    if (std::exchange(frame, now) == now) return bodies;
    for (Body& body : bodies) {
        const Mat4 world = body.collider->Object().WorldMatrix();
        body.inWorld = body.collider->box.Transformed(world);
        // A matrix without an inverse, as from a scale of 0, becomes all zeros. `Hit` then finds
        // no face and reports a miss.
        body.toLocal = glm::determinant(world) != 0 ? glm::inverse(world) : Mat4(0);
    }
    return bodies;
}

std::optional<RayHit> Physics::Cast(const Ray& ray, float length, std::string_view layer) {
    const auto found = layers.find(layer);
    if (found == layers.end()) return std::nullopt;

    const Vec3 half = ray.direction * (length / 2);
    const Vec3 middle = ray.origin + half, reach = glm::abs(half);
    std::optional<RayHit> nearest;
    for (const Body& body : found->second.Bodies()) {
        // Compares the box around the ray's stretch with the body's. A gap on one axis is enough
        // to rule out a hit before the slab test.
        const Vec3 gap = glm::abs(body.inWorld.center - middle) - body.inWorld.extents - reach;
        if (gap.x > 0 || gap.y > 0 || gap.z > 0) continue;
        if (const auto hit = Hit(body, ray, nearest ? nearest->distance : length)) nearest = hit;
    }
    return nearest;
}

SceneObject* Physics::Pick(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;

    const Ray ray = camera->ScreenToRay(point);
    std::optional<RayHit> nearest;
    for (Layer& layer : layers | std::views::values) {
        for (const Body& body : layer.Bodies()) {
            const auto hit = Hit(body, ray, nearest ? nearest->distance : camera->farPlane);
            // A collider without a handler is passed over and does not block those behind it.
            if (hit && body.collider->Object().FindAbove<PressHandler>()) nearest = hit;
        }
    }
    return nearest ? &nearest->collider->Object() : nullptr;
}

// The ray is in the box from when it has entered all three slabs until it leaves one.
std::optional<RayHit> Physics::Hit(const Body& body, const Ray& ray, float length) {
    const Bounds& box = body.collider->box;
    const Vec3 origin = Vec3(body.toLocal * Vec4(ray.origin, 1)) - box.center;
    // Left at its transformed length, so that distances along it are still those along the world
    // ray.
    const Vec3 direction = body.toLocal * Vec4(ray.direction, 0);

    float enter = 0, leave = length;
    std::optional<int> face;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.extents[axis]) return std::nullopt;
            continue;
        }
        // With an origin of -5, a direction of 1 and an extent of 1, `middle` is 5 and `half` is
        // 1: the ray enters the slab at 4 and leaves it at 6.
        const float middle = -origin[axis] / direction[axis];
        const float half = box.extents[axis] / std::abs(direction[axis]);
        if (middle - half > enter) {
            enter = middle - half;
            face = axis;
        }
        leave = std::min(leave, middle + half);
    }
    // No face is set when the ray starts inside the box, so that counts as a miss.
    if (!face || enter > leave) return std::nullopt;

    // A row of the inverse matrix is perpendicular to its face even if the object is scaled
    // unevenly.
    const Vec3 across = glm::normalize(Vec3(glm::transpose(body.toLocal)[*face]));
    return RayHit{ray.origin + ray.direction * enter, direction[*face] > 0 ? -across : across, enter, body.collider};
}

}  // namespace quenzel
