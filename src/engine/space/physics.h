#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/service.h"
#include "engine/space/bounds.h"

namespace quenzel {

/// A box that rays hit from outside. It moves, turns and scales with its object. If a `PressHandler` is on or above
/// that object, taps on the box go to it.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Bounds box, std::string layer = "Default") : box(box), layer(std::move(layer)) {}

    Bounds WorldBounds() const { return box.Transformed(Object().WorldMatrix()); }

    void OnEnable() override;
    void OnDisable() override;

    /// In its object's space.
    Bounds box;
    const std::string layer;
};

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance;
    BoxCollider* collider;
};

/// Casts rays at the active colliders. A layer's boxes stay where its first cast of the frame found them.
class Physics : public Service<Physics> {
public:
    /// The nearest hit within `length` on a collider of the layer.
    std::optional<RayHit> Cast(const Ray& ray, float length, std::string_view layer);
    /// The object of the nearest collider under a screen point that has a handler for taps, or null.
    SceneObject* Pick(Vec2 point);

private:
    friend BoxCollider;

    struct Body {
        BoxCollider* collider;
        Bounds inWorld;
        Mat4 toLocal;
    };

    struct Layer {
        const std::vector<Body>& Bodies();

        std::vector<Body> bodies;
        /// The frame in which the bodies were last placed.
        std::optional<std::int64_t> frame;
    };

    static std::optional<RayHit> Hit(const Body& body, const Ray& ray, float length);

    std::map<std::string, Layer, std::less<>> layers;
};

}  // namespace quenzel
