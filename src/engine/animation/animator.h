#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace quenzel {

/// A clip in an animator, with the ways into it and out of it. `from` limits a way in to the states named there.
class AnimatorState {
public:
    AnimatorState(std::string name, Clip clip) : name(std::move(name)), clip(std::move(clip)) {}

    /// Entered, or begun again, on this trigger. A trigger that the present state cannot take waits for one that can.
    AnimatorState& On(std::string trigger, std::vector<std::string> from = {});
    /// Entered from another state while a flag or whole-number parameter has this value.
    AnimatorState& When(std::string parameter, int value, std::vector<std::string> from = {});
    /// The state that follows when the clip ends. Without one, and without `Loop`, the last pose is kept.
    AnimatorState& Then(std::string state);
    AnimatorState& Loop();
    /// Eases from wherever the tracks' targets stand on entry into the clip.
    AnimatorState& BlendIn(float seconds);
    /// Plays at the speed in this parameter, once that has been set.
    AnimatorState& SpeedFrom(std::string parameter);
    /// Begins at the fraction of the clip that is in this parameter.
    AnimatorState& OffsetFrom(std::string parameter);

    std::string name;
    Clip clip;

private:
    friend class Animator;

    struct Entrance {
        std::string parameter;
        /// None for a trigger.
        std::optional<int> value;
        std::vector<std::string> from;
    };

    std::vector<Entrance> entrances;
    std::string next, speedParameter, offsetParameter;
    float blendSeconds = 0;
    bool loops = false;
};

/// An animation state machine. The first state of each layer is where that layer begins; layers run side by side and
/// share the parameters. Triggers are taken in the order set, in the frame's animation step.
///
///     auto& animator = object.Add<Animator>();
///     animator.AddState("Rest");
///     animator.AddState("Shake", Clip(0.2f).ShiftX(object, {{0, 0}, {0.1f, 20}, {0.2f, 0}})).On("Shake").Then("Rest");
class Animator : public Component {
public:
    struct StateInfo {
        /// Differs between the states of one animator.
        int id = -1;
        std::string_view name;
        /// 1 at the clip's end. It stops there, unless the state loops.
        float normalizedTime = 0;
        bool loops = false;
    };

    /// Adds to the newest layer.
    AnimatorState& AddState(std::string name, Clip clip = Clip());
    /// States added from now on form another layer.
    Animator& NewLayer();
    /// A state that was added before, to give it more tracks, events or ways in.
    AnimatorState& State(std::string_view name);

    /// A trigger that no state knows is logged as an error.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name, float fallback = 0) const;

    /// Jumps to the beginning of a state and shows it at once.
    void Play(std::string_view state);
    StateInfo CurrentState(int layer = 0) const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    float speed = 1;
    /// Normally an animator pauses while it is hidden. With this it begins afresh each time it is shown.
    bool restartsWhenShown = false;

private:
    struct Layer {
        std::deque<AnimatorState> states;
        std::vector<std::string> triggers;
        int current = -1;
        /// Seconds into the clip's present lap.
        float time = 0;
        int laps = 0;
        std::size_t nextEvent = 0;
        std::vector<float> blendFrom;
        float blendTime = 0;
        bool finished = false;
        bool parametersChanged = true;
        /// Counts entries, so that an event that jumps elsewhere can be noticed.
        int visit = 0;
    };

    std::pair<Layer*, int> Locate(std::string_view name);
    void Step(float seconds);
    void StepLayer(Layer& layer, float seconds);
    int Destination(Layer& layer) const;
    void Enter(Layer& layer, int state);
    void Advance(Layer& layer, float seconds);
    bool FireEvents(Layer& layer);

    std::deque<Layer> layers{1};
    std::map<std::string, float, std::less<>> parameters;
};

}  // namespace quenzel
