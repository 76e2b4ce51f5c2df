/*
 * Finds what lies under a screen point by walking the canvases in drawing order, with the point
 * mapped into the space of each object on the way down. The list is reversed at the end, which
 * puts the topmost first.
 */
#include "engine/ui/hit_test.h"

#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace quenzel {
namespace {

bool TakesTouches(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() &&
               (dynamic_cast<TouchBlocker*>(component.get()) || dynamic_cast<PressHandler*>(component.get()) ||
                dynamic_cast<DragHandler*>(component.get()));
    });
}

bool IsReachable(const SceneObject& object) {
    return object.IsActive() && object.touchable && !object.IsBeingDestroyed() && object.scale.x != 0 &&
           object.scale.y != 0;
}

void Collect(SceneObject& object, Vec2 local, std::vector<SceneObject*>& hits) {
    const bool inside = object.LocalRect().Contains(local);
    // Without a clipper the search goes on even when the point is outside, since children may
    // reach beyond the rectangle.
    if (!inside && object.Find<Clipper>()) return;
    if (inside && TakesTouches(object)) hits.push_back(&object);
    for (const auto& child : object.ChildList()) {
        // A nested canvas is left out here because ActiveCanvases lists it by itself.
        if (IsReachable(*child) && !child->Find<Canvas>()) Collect(*child, child->FromParent(Vec3(local, 0)), hits);
    }
}

}  // namespace

std::vector<SceneObject*> HitTest(Vec2 point) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : ActiveCanvases()) {
        const SceneObject* above = &canvas->Object();
        while (above && IsReachable(*above)) above = above->Parent();
        // `above` is null only if every ancestor was reachable.
        if (!above) Collect(canvas->Object(), canvas->Object().ToLocal(point), hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace quenzel
