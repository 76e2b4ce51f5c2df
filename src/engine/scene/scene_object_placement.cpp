/*
 * Turns anchors, pivot and offsets into sizes, positions and matrices. Nothing is cached: sizes
 * and anchor points are worked out from the parent on request, and the world functions recurse to
 * the top, so a changed field shows in the next query. ToWorld applies scale, rotation and
 * position at each level; ToLocal starts at the top and has FromParent undo them in reverse.
 */
#include "engine/scene/scene_object.h"

namespace quenzel {
namespace {

Quat LocalRotation(const SceneObject& object) {
    if (object.angle == 0) return object.rotation;
    return object.rotation * glm::angleAxis(glm::radians(object.angle), Vec3(0, 0, 1));
}

}  // namespace

SceneObject& SceneObject::At(Vec2 anchor, Vec2 distance) {
    // Read before the anchors meet, or a stretched object would lose the parent's share of its
    // size.
    sizeDelta = Size();
    anchorMin = anchorMax = anchor;
    pivot = Anchor::Center;
    offset = Vec3(distance, offset.z);
    return *this;
}

SceneObject& SceneObject::Pin(Vec2 anchor, Vec2 distance) {
    At(anchor, distance).pivot = anchor;
    return *this;
}

SceneObject& SceneObject::Fill(Insets insets) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    // In a parent 100 wide, insets of 10 left and 30 right give a `sizeDelta` of -40 and, with a
    // centred pivot, an offset of 10 - 20 = -10: the object spans 10 to 70.
    sizeDelta = -insets.Total();
    offset = Vec3(Vec2(insets.left, insets.bottom) + pivot * sizeDelta, offset.z);
    return *this;
}

SceneObject& SceneObject::AlongTop(float height, Insets insets) {
    // The negative bottom inset turns into the height: 80 high and 10 from the top gives -90, and
    // -(10 - 90) = 80. Raising `anchorMin` then ends the vertical stretch. `insets.bottom` is
    // ignored.
    Fill({insets.left, insets.top, insets.right, -insets.top - height}).anchorMin = Anchor::TopLeft;
    return *this;
}

SceneObject& SceneObject::AlongBottom(float height, Insets insets) {
    Fill({insets.left, -insets.bottom - height, insets.right, insets.bottom}).anchorMax = Anchor::BottomRight;
    return *this;
}

SceneObject& SceneObject::SetSize(Vec2 size) {
    sizeDelta = parent && anchorMin != anchorMax ? size - parent->Size() * (anchorMax - anchorMin) : size;
    return *this;
}

SceneObject& SceneObject::SetScale(float uniform) {
    scale = Vec3(uniform);
    return *this;
}

Vec2 SceneObject::Size() const {
    return parent && anchorMin != anchorMax ? parent->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot * size, (1.0f - pivot) * size};
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4 matrix = WorldMatrix();
    const Vec2 center = matrix * Vec4(local.Center(), 0, 1);
    // Each turned axis adds its absolute share: at 90 degrees, a rectangle of 40 by 10 reaches 5
    // sideways and 20 upward.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * local.Width() + glm::abs(Vec2(matrix[1])) * local.Height()) * 0.5f;
    return {center - reach, center + reach};
}

Vec2 SceneObject::AnchorPoint() const {
    if (!parent) return Vec2(0);
    const Vec2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    // A zero fraction needs no size, which spares a walk up through stretched parents.
    return fraction == Vec2(0) ? fraction : fraction * parent->Size();
}

Vec3 SceneObject::LocalPosition() const {
    return offset + Vec3(AnchorPoint() + shift, 0);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Takes `shift` off too, so that LocalPosition gives back the position set here.
    offset = position - Vec3(AnchorPoint() + shift, 0);
}

Vec3 SceneObject::WorldPosition() const {
    return parent ? parent->ToWorld(LocalPosition()) : LocalPosition();
}

void SceneObject::SetWorldPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat SceneObject::WorldRotation() const {
    return parent ? parent->WorldRotation() * LocalRotation(*this) : LocalRotation(*this);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Mat4 SceneObject::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(LocalRotation(*this));
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(LocalPosition(), 1)};
}

Mat4 SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 SceneObject::ToWorld(Vec3 local) const {
    const Vec3 inParent = LocalPosition() + LocalRotation(*this) * (local * scale);
    return parent ? parent->ToWorld(inParent) : inParent;
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
    return FromParent(parent ? parent->ToLocal(world) : world);
}

Vec3 SceneObject::FromParent(Vec3 point) const {
    // The conjugate undoes the turn only while the quaternion has unit length.
    Vec3 local = glm::conjugate(LocalRotation(*this)) * (point - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
    return local;
}

}  // namespace quenzel
