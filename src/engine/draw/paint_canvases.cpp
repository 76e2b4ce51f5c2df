/*
 * Walks the object tree below each active canvas and has the enabled graphics paint themselves,
 * parents before their children. Matrix and opacity are handed down as arguments, while transform,
 * tint, glow and clip travel in the shared painter and are set again on the way. An object with an
 * enabled canvas of its own is left out of its parent's walk.
 */
#include "base/log.h"
#include "engine/draw/painter.h"
#include "engine/ui/graphic.h"

namespace quenzel {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float InvisibleAlpha = 0.5f / 255;

Painter::Transform Flatten(const Mat4& matrix) {
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

bool IsLayer(const SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    return canvas && canvas->IsEnabled();
}

void PaintTree(Painter& painter, const SceneObject& object, const Mat4& world, float opacity) {
    opacity *= object.opacity;
    // An axis of zero length squashes the object to a line or a point, and its children with it,
    // so the whole branch is skipped.
    if (opacity < InvisibleAlpha || world[0] == Vec4(0) || world[1] == Vec4(0)) return;

    const Rect outerClip = painter.clip;
    // A clipper narrows the clip for the children only; graphics on its own object are still
    // painted with the outer one.
    Rect innerClip = outerClip;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        painter.transform = Flatten(world);
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            painter.tint = graphic->color.WithAlpha(graphic->color.a * opacity);
            painter.glow = 0;
            if (painter.tint.a >= InvisibleAlpha) Guarded([&] { graphic->Paint(painter, object.LocalRect()); });
        } else if (dynamic_cast<const Clipper*>(component.get())) {
            const Rect own = painter.ToScreen(object.LocalRect());
            innerClip = {glm::max(own.min, outerClip.min), glm::min(own.max, outerClip.max)};
        }
    }
    if (innerClip.Width() <= 0 || innerClip.Height() <= 0) return;

    painter.clip = innerClip;
    for (const auto& child : object.ChildList()) {
        if (child->IsActive() && !IsLayer(*child)) PaintTree(painter, *child, world * child->LocalMatrix(), opacity);
    }
    painter.clip = outerClip;
}

}  // namespace

void PaintCanvases(Painter& painter) {
    for (const Canvas* canvas : ActiveCanvases()) {
        const SceneObject& object = canvas->Object();
        float inherited = 1;
        // The canvas's own opacity is left out here because PaintTree multiplies it in.
        for (const SceneObject* above = object.Parent(); above; above = above->Parent()) inherited *= above->opacity;
        PaintTree(painter, object, object.WorldMatrix(), inherited);
    }
}

}  // namespace quenzel
