/*
 * Fits canvases to the screen and lists the active ones in drawing order.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/world.h"
#include "engine/screen.h"

namespace quenzel {

void Canvas::FitScreen() {
    SceneObject& object = Object();
    object.anchorMin = object.anchorMax = Anchor::Center;
    object.sizeDelta = Screen::Get().Size();
    // A position is that of the pivot, so this puts the bottom left corner at the origin: a width
    // of 1000 with a pivot of 0.5 gives x = 500.
    object.SetWorldPosition(object.sizeDelta * object.pivot);
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, int order) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<Canvas>(order).FitScreen();
    return object;
}

std::vector<Canvas*> ActiveCanvases() {
    auto canvases = World::Get().Root().FindAllBelow<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsActiveAndEnabled(); });
    // Stable, so canvases of equal order stay as the search found them.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

}  // namespace quenzel
