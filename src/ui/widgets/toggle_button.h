#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// Shows one of two objects, for on and off.
class ToggleButton : public Component {
public:
    bool ToggleState() const { return state; }
    /// Reports a change to `cb`.
    void SetToggleState(bool on);
    void Toggle();

    void Start() override { ShowState(); }

    Ref<SceneObject> OnState, OffState;
    Callback<bool> cb;

private:
    void ShowState();

    bool state = false;
};

}  // namespace quenzel
