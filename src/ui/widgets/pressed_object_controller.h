#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// Makes its object give way under the finger: it shrinks, and its children sink.
class PressedObjectController : public Component, public PressHandler {
public:
    void OnPressed();
    void OnUnpressed();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnDisable() override { OnPointerUp({}); }

    float offsetY = 20;
    float pressedScale = 1;

private:
    Vec3 initialScale{1};
    /// The children that have sunk, once for each press that is not undone.
    std::vector<Ref<SceneObject>> sunk;
    int numDown = 0;
    bool pressed = false;
};

}  // namespace quenzel
