#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// Tracks and events on a time line in seconds. A track whose target is gone is skipped.
///
///     Clip(0.3f).Scale(panel, {{0, 0.7f}, {0.3f, 1, Ease::OutBack}}).Event(0.3f, {menu, &MainMenu::EnableButtons})
class Clip {
public:
    explicit Clip(float length = 0) : length(length) {}

    Clip& Scale(SceneObject& object, Curve curve);
    Clip& ScaleX(SceneObject& object, Curve curve) { return Track(object, object.scale.x, std::move(curve)); }
    Clip& ScaleY(SceneObject& object, Curve curve) { return Track(object, object.scale.y, std::move(curve)); }
    Clip& ShiftX(SceneObject& object, Curve curve) { return Track(object, object.shift.x, std::move(curve)); }
    Clip& ShiftY(SceneObject& object, Curve curve) { return Track(object, object.shift.y, std::move(curve)); }
    Clip& Angle(SceneObject& object, Curve curve) { return Track(object, object.angle, std::move(curve)); }
    Clip& Opacity(SceneObject& object, Curve curve) { return Track(object, object.opacity, std::move(curve)); }
    /// Writes any number that lives as long as `owner`.
    Clip& Track(const Tracked& owner, float& number, Curve curve);
    /// Writes a field of a component and then calls its `OnAnimated`.
    Clip& Field(Component& component, float& field, Curve curve);
    /// Calls `pose` with the clip's time whenever the tracks are written.
    Clip& Drive(Callback<float> pose);

    /// Events happen when an animator plays past their time, in order of time, and never when a clip is sampled.
    Clip& Event(float time, Action action);
    Clip& Sound(float time, std::string name);
    Clip& Show(float time, SceneObject& object);
    Clip& Hide(float time, SceneObject& object);

    float Length() const { return length; }
    /// Writes every track's value at that time.
    void Sample(float time) const { Blend(time, {}, 1); }

private:
    friend class Animator;

    struct NumberTrack {
        Lifetime owner;
        float* number;
        Curve curve;
    };
    struct TimedEvent {
        float time;
        Action action;
    };

    std::vector<float> PresentValues() const;
    /// Writes values that lie `weight` of the way from `from` to the tracks' own.
    void Blend(float time, const std::vector<float>& from, float weight) const;

    float length;
    std::vector<NumberTrack> tracks;
    std::vector<Callback<float>> poses;
    std::vector<TimedEvent> events;
};

}  // namespace quenzel
