#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace quenzel {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// A node of the scene tree. It owns its components and children; later children are drawn over earlier ones.
///
/// Every object has a place in space and a rectangle, which is empty unless it is given a size. The rectangle hangs
/// between two anchors on the parent's, so it can follow an edge or stretch with it.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name) : name(std::move(name)) {}

    std::string name;

    // The tree

    SceneObject& AddChild(std::string childName);
    SceneObject* Parent() const { return parent; }
    /// A copy, so the tree may change while it is walked. Objects that are being destroyed are left out.
    std::vector<SceneObject*> Children() const;
    /// The children in place, for walks that change nothing.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return children; }
    /// The first object of this name below this one, or null.
    SceneObject* FindChild(std::string_view childName) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Makes this the last child of another object, keeping its fields as they are.
    void SetParent(SceneObject& newParent);
    /// The same, keeping its position and size in the world instead.
    void SetParentInPlace(SceneObject& newParent);
    void BringToFront();
    void SendToBack();

    // Life

    bool IsActive() const { return active; }
    /// Whether this object and all above it are active.
    bool IsActiveInScene() const { return activeInScene; }
    /// Shows or hides the object with all below it. Hiding stops their routines.
    SceneObject& SetActive(bool activate);
    /// Wakes the finished subtree now instead of before the frame's next step.
    void Wake();
    /// Takes effect at the end of the frame; until then the object works, but takes no touches and no room in a layout.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }
    /// Lets a top-level object outlive its scene.
    void SurviveSceneLoads() { survivor = true; }

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args);

    /// The first component that is a `T`, or null. `T` may be any interface.
    template <class T>
    T* Find() const;
    /// Like `Find`, for a component that must be there.
    template <class T>
    T& Get() const;
    /// Looks on this object, then on each above it.
    template <class T>
    T* FindAbove() const;
    /// Every `T` on this object and below it, hidden ones included, in drawing order.
    template <class T>
    std::vector<T*> FindAllBelow() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Placement

    /// From the anchor to the pivot. For an object outside the UI this is simply its local position.
    Vec3 offset{0};
    /// A displacement on top of `offset` that layouts leave alone, for animations to slide and shake with.
    Vec2 shift{0};
    Vec3 scale{1};
    Quat rotation{1, 0, 0, 0};
    /// A counter-clockwise turn in degrees about z, inside `rotation`. The UI uses only this one.
    float angle = 0;
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    /// The point of its own rectangle that is placed, and that it scales and turns about.
    Vec2 pivot = Anchor::Center;
    /// What the rectangle is larger than the span between its anchors: with both anchors on one point, its size.
    Vec2 sizeDelta{0};
    /// Multiplies the alpha of all UI on and below this object.
    float opacity = 1;
    /// When false, touches pass through this object and all below it.
    bool touchable = true;

    /// Puts its centre at a distance from a point of the parent.
    SceneObject& At(Vec2 anchor, Vec2 distance = Vec2(0));
    /// Puts its own corner or edge point at a distance from the same point of the parent.
    SceneObject& Pin(Vec2 anchor, Vec2 distance = Vec2(0));
    /// Stretches it over the parent.
    SceneObject& Fill(Insets insets = {});
    /// Stretches it along the parent's top or bottom edge, less the insets on that edge and both sides.
    SceneObject& AlongTop(float height, Insets insets = {});
    SceneObject& AlongBottom(float height, Insets insets = {});
    SceneObject& SetSize(Vec2 size);
    SceneObject& SetWidth(float width) { return SetSize({width, Size().y}); }
    SceneObject& SetHeight(float height) { return SetSize({Size().x, height}); }
    SceneObject& SetScale(float uniform);

    Vec2 Size() const;
    /// Its rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The upright bounds of its rectangle in the world, which for the UI is screen space.
    Rect WorldRect() const;

    /// Its pivot in the parent's space.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, offset.z)); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldPosition(Vec2 position) { SetWorldPosition(Vec3(position, WorldPosition().z)); }
    Quat WorldRotation() const;
    Vec3 WorldScale() const;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const;
    /// A space that is scaled to nothing maps every point to its origin.
    Vec3 ToLocal(Vec3 world) const;
    Vec3 FromParent(Vec3 point) const;
    Vec2 ToLocal(Vec2 screenPoint) const { return ToLocal(Vec3(screenPoint, 0)); }

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& changed);
    Vec2 AnchorPoint() const;
    [[noreturn]] void ThrowMissingComponent() const;

    template <class T>
    void Collect(std::vector<T*>& found) const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInScene = true;
    bool doomed = false;
    bool survivor = false;
};

template <std::derived_from<Component> T, class... Args>
T& SceneObject::Add(Args&&... args) {
    // Only components that override a frame step are visited for it.
    constexpr bool updates = !requires(void(Component::*inherited)()) {
        inherited = &T::Update;
    };
    constexpr bool lateUpdates = !requires(void(Component::*inherited)()) {
        inherited = &T::LateUpdate;
    };

    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), updates, lateUpdates);
    return added;
}

template <class T>
T* SceneObject::Find() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Get() const {
    T* match = Find<T>();
    if (!match) ThrowMissingComponent();
    return *match;
}

template <class T>
T* SceneObject::FindAbove() const {
    T* match = Find<T>();
    return match || !parent ? match : parent->FindAbove<T>();
}

template <class T>
std::vector<T*> SceneObject::FindAllBelow() const {
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) child->Collect(found);
}

}  // namespace quenzel
