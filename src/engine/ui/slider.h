#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// A value that is picked by pressing or dragging across the width of its object.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float Value() const { return value; }
    /// Limits the value to the range, moves the handle, and reports a change.
    void SetValue(float newValue);

    void Start() override { PlaceHandle(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    /// A child, whose anchor follows the value. Optional.
    Ref<SceneObject> handle;
    Callback<float> onChanged;

private:
    void PlaceHandle();

    float value = 0;
};

}  // namespace quenzel
