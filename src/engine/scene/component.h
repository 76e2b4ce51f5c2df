#pragma once

#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace quenzel {

class SceneObject;

/// A piece of behaviour or appearance on a scene object, made by `SceneObject::Add`.
///
/// A template wires its components after adding them, so a component wakes later: at `SceneObject::Wake` or, failing
/// that, before the next step of the frame. A constructor only stores its arguments. No step runs while the object is
/// hidden, and an exception in a step is logged and ends only that step.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    /// A disabled component is neither updated, drawn nor touched. Its routines go on.
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return enabled && shown; }

    /// Takes the routine's first step now and the others in later frames. The routine stops when this component's
    /// object is hidden or destroyed, and does not start on a hidden one.
    RoutineHandle Run(Routine routine);
    /// Calls the action after some seconds, on the same terms.
    RoutineHandle RunAfter(float seconds, Action action);
    void StopRoutines();

    /// Once, before every other step.
    virtual void Awake() {}
    /// After waking, and whenever the component becomes active and enabled again.
    virtual void OnEnable() {}
    /// Once, after all that was built with it has woken and before its first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    /// Each frame, after routines and animations.
    virtual void LateUpdate() {}
    /// After an animation has written this component's fields.
    virtual void OnAnimated() {}
    /// On going to the background (true) and on coming back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. All that is destroyed with it still exists.
    virtual void OnDestroy() {}

private:
    friend SceneObject;
    friend class World;

    /// Calls `OnEnable` or `OnDisable` if one is due.
    void SyncEnabled();
    void Wake();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool shown = false;
    bool awake = false;
    bool toldEnabled = false;
    bool started = false;
};

}  // namespace quenzel
