/*
 * Keeps the tree and its visibility consistent. Moves pass the owning pointer from one `children`
 * list to another by way of Detach. A change of parent or of `active` goes through RefreshActive,
 * which first writes `activeInScene` and `shown` down the subtree and then deals with the
 * components whose state flipped. Attach and Destroy only queue work in World, which wakes and
 * deletes later.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

namespace quenzel {

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent = this;
    child.activeInScene = activeInScene;
    return child;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> living;
    for (const auto& child : children) {
        if (!child->doomed) living.push_back(child.get());
    }
    return living;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    // Depth first: a match anywhere below the first child is found before the second child itself.
    // Objects being destroyed are skipped with their whole subtree.
    for (SceneObject* child : Children()) {
        if (child->name == childName) return child;
        if (SceneObject* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (newParent.IsWithin(*this)) throw std::logic_error(name + " cannot be moved below itself");
    // Detach reads the old `parent`, so the pointer changes only after the move.
    newParent.children.push_back(Detach());
    parent = &newParent;
    RefreshActive();
}

void SceneObject::SetParentInPlace(SceneObject& newParent) {
    const Vec3 position = WorldPosition();
    const Vec3 worldScale = WorldScale();
    const Vec2 size = Size();
    SetParent(newParent);

    // A world scale of 2 under a parent of 4 becomes 0.5. An axis inherited as 0 keeps the scale
    // it had, and rotation is not converted.
    const Vec3 inherited = newParent.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
    }
    SetSize(size);
    SetWorldPosition(position);
}

void SceneObject::BringToFront() {
    SetParent(*parent);
}

void SceneObject::SendToBack() {
    // A statement of its own, since the erase in Detach can invalidate `begin()`.
    auto self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent->children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out first, or the erase would delete the object. `parent` stays set, and callers still
    // read it.
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

SceneObject& SceneObject::SetActive(bool activate) {
    active = activate;
    RefreshActive();
    return *this;
}

// The whole subtree is marked before anyone is told, since a listener may show and hide things in turn.
void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> changed;
    SpreadActive(changed);
    for (const Ref<Component>& component : changed) {
        if (!component->shown) {
            component->StopRoutines();
        } else if (!component->awake) {
            World::Get().asleep.push_back(component);
        }
        component->SyncEnabled();
    }
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& changed) {
    const bool now = active && (!parent || parent->activeInScene);
    // What lies below depends on this object only through `activeInScene`, so an unchanged value
    // ends the walk.
    if (now == activeInScene) return;
    activeInScene = now;
    for (const auto& component : components) {
        component->shown = now;
        changed.emplace_back(*component);
    }
    for (const auto& child : children) child->SpreadActive(changed);
}

void SceneObject::Wake() {
    for (Component* component : FindAllBelow<Component>()) component->Wake();
}

void SceneObject::Destroy() {
    // The exchange queues an object once, however often it is destroyed.
    if (!std::exchange(doomed, true)) World::Get().doomed.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
    component->object = this;
    component->shown = activeInScene;
    World::Get().Register(*components.emplace_back(std::move(component)), updates, lateUpdates);
}

void SceneObject::ThrowMissingComponent() const {
    throw std::logic_error(name + " lacks a component that is needed of it");
}

}  // namespace quenzel
