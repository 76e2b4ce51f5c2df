/*
 * Plays clips through layers of states, each layer with its own current state and time. The
 * builder methods describe states and the ways into them; SetTrigger, SetFloat and Play then steer
 * them. In a step, StepLayer advances the current state, then follows Destination or the state's
 * next until nothing opens or the limit is reached. Enter and Advance pose the clip and fire its
 * events, whose actions may call back into the animator, so visit is raised at each entry for
 * FireEvents to notice. parametersChanged marks a layer whose entrances have to be looked at
 * again.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/clock.h"
#include "engine/scene/world.h"

namespace quenzel {
namespace {

/// Bounds a frame's work when states of no length lead round in a circle.
constexpr int MaxMovesPerFrame = 8;

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

AnimatorState& AnimatorState::On(std::string trigger, std::vector<std::string> from) {
    entrances.push_back({std::move(trigger), std::nullopt, std::move(from)});
    return *this;
}

AnimatorState& AnimatorState::When(std::string parameter, int value, std::vector<std::string> from) {
    entrances.push_back({std::move(parameter), value, std::move(from)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    loops = true;
    return *this;
}

AnimatorState& AnimatorState::BlendIn(float seconds) {
    blendSeconds = seconds;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::OffsetFrom(std::string parameter) {
    offsetParameter = std::move(parameter);
    return *this;
}

AnimatorState& Animator::AddState(std::string name, Clip clip) {
    // Goes to the newest layer, so NewLayer has to come before the states meant for it.
    return layers.back().states.emplace_back(std::move(name), std::move(clip));
}

Animator& Animator::NewLayer() {
    layers.emplace_back();
    return *this;
}

AnimatorState& Animator::State(std::string_view name) {
    const auto [layer, index] = Locate(name);
    return layer->states[index];
}

// Searches the layers in order, so of two states with one name the first is found.
std::pair<Animator::Layer*, int> Animator::Locate(std::string_view name) {
    for (Layer& layer : layers) {
        const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
        if (found != layer.states.end()) return {&layer, static_cast<int>(found - layer.states.begin())};
    }
    throw std::logic_error(fmt::format("The animator of {} has no state \"{}\"", Object().name, name));
}

void Animator::SetTrigger(std::string_view name) {
    const auto listens = [name](const AnimatorState& state) {
        return std::ranges::count(state.entrances, name, &AnimatorState::Entrance::parameter) > 0;
    };
    bool known = false;
    for (Layer& layer : layers) {
        // Each listening layer gets its own copy and uses it up independently; setting a trigger
        // twice before that counts once.
        if (std::ranges::none_of(layer.states, listens)) continue;
        known = layer.parametersChanged = true;
        if (!Contains(layer.triggers, name)) layer.triggers.emplace_back(name);
    }
    if (!known) Log::Error("The animator of {} has no trigger \"{}\"", Object().name, name);
}

void Animator::ResetTrigger(std::string_view name) {
    for (Layer& layer : layers) std::erase(layer.triggers, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
    for (Layer& layer : layers) layer.parametersChanged = true;
}

float Animator::GetFloat(std::string_view name, float fallback) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : fallback;
}

void Animator::Play(std::string_view state) {
    const auto [layer, index] = Locate(state);
    Enter(*layer, index);
}

Animator::StateInfo Animator::CurrentState(int layerIndex) const {
    const Layer& layer = layers.at(layerIndex);
    if (layer.current < 0) return {};
    const AnimatorState& state = layer.states[layer.current];
    // The whole part of the result counts laps: half a second into a 2-second clip after 2 laps
    // gives 2.25. A clip of no length counts as complete.
    const float fraction = state.clip.length > 0 ? layer.time / state.clip.length : 1;
    return {layer.current, state.name, static_cast<float>(layer.laps) + fraction, state.loops};
}

void Animator::Awake() {
    World::Get().Join(EngineStep::Animate, *this,
                      [](Component& self) { static_cast<Animator&>(self).Step(FrameTime()); });
}

void Animator::Start() {
    Step(0);
}

void Animator::OnDisable() {
    if (!restartsWhenShown) return;
    for (Layer& layer : layers) {
        layer.triggers.clear();
        layer.current = -1;
        // Lets a FireEvents still under way see that its state is gone, even if the action that
        // hid the animator shows it again.
        ++layer.visit;
    }
}

void Animator::Step(float seconds) {
    for (Layer& layer : layers) {
        const bool atRest = layer.current >= 0 && layer.finished && !layer.parametersChanged;
        if (!atRest && !layer.states.empty()) StepLayer(layer, seconds * speed);
    }
}

// A frame's time goes to the state that the frame finds; one that is entered during it shows its first pose.
void Animator::StepLayer(Layer& layer, float seconds) {
    if (layer.current < 0) {
        Enter(layer, 0);
    } else {
        Advance(layer, seconds);
    }
    // An event fired on entry may hide the animator or reset the layer, hence the fresh checks
    // before each move.
    for (int moves = 0; moves < MaxMovesPerFrame && IsActiveAndEnabled() && layer.current >= 0; ++moves) {
        const std::string& next = layer.states[layer.current].next;
        if (const int destination = Destination(layer); destination >= 0) {
            Enter(layer, destination);
        } else if (layer.finished && !next.empty()) {
            Play(next);
        } else {
            return;
        }
    }
}

// Triggers come first, in the order set, then values; among a layer's states the first added wins.
// A trigger that opens nothing now stays queued for a later state.
int Animator::Destination(Layer& layer) const {
    if (!layer.parametersChanged) return -1;
    const auto firstState = [&](const auto& opens) {
        for (int index = 0; index < Count(layer.states); ++index) {
            for (const auto& entrance : layer.states[index].entrances) {
                const bool reachable =
                    entrance.from.empty() || Contains(entrance.from, layer.states[layer.current].name);
                if (reachable && opens(index, entrance)) return index;
            }
        }
        return -1;
    };

    for (auto trigger = layer.triggers.begin(); trigger != layer.triggers.end(); ++trigger) {
        const int found = firstState([&](int, const auto& way) { return !way.value && way.parameter == *trigger; });
        if (found < 0) continue;
        layer.triggers.erase(trigger);
        return found;
    }
    // A trigger may restart the current state, but a value may not, or it would enter it again on
    // each pass. The cast drops fractions, so 2.7 matches 2.
    const int found = firstState([&](int index, const auto& way) {
        return index != layer.current && way.value == static_cast<int>(GetFloat(way.parameter));
    });
    // When nothing opens, the search rests until a parameter, a trigger or an entry sets this
    // again.
    layer.parametersChanged = found >= 0;
    return found;
}

void Animator::Enter(Layer& layer, int index) {
    const AnimatorState& state = layer.states[index];
    const Clip& clip = state.clip;
    layer.current = index;
    layer.time = Clamp01(GetFloat(state.offsetParameter)) * clip.length;
    layer.laps = 0;
    // Events before the starting time are skipped, one exactly at it still fires: with an offset
    // of 0.25 a 2-second clip starts at 0.5.
    layer.nextEvent =
        std::ranges::lower_bound(clip.events, layer.time, {}, &Clip::TimedEvent::time) - clip.events.begin();
    layer.blendTime = 0;
    // Taken before the clip poses anything, so the blend starts from what is shown now.
    if (state.blendSeconds > 0) layer.blendFrom = clip.PresentValues();
    layer.finished = false;
    // Waiting triggers and values may open a way from the new state.
    layer.parametersChanged = true;
    ++layer.visit;
    Advance(layer, 0);
}

void Animator::Advance(Layer& layer, float seconds) {
    if (layer.finished) return;
    const AnimatorState& state = layer.states[layer.current];
    const float length = state.clip.length;
    layer.blendTime += seconds;
    layer.time += state.speedParameter.empty() ? seconds : seconds * std::max(GetFloat(state.speedParameter, 1), 0.0f);

    const bool loops = state.loops && length > 0;
    if (loops && layer.time >= length) {
        // Fires what is left of the lap before time wraps: at 2.5 in a 2-second clip, events up to
        // 2 fire here and those up to 0.5 below.
        if (!FireEvents(layer)) return;
        layer.time = std::fmod(layer.time, length);
        layer.nextEvent = 0;
        ++layer.laps;
    }
    layer.time = std::min(layer.time, length);

    // 0.05 seconds into a blend of 0.2 gives 0.25 before easing. Without a blend the comparison
    // fails, which also avoids dividing by zero.
    const float weight = layer.blendTime < state.blendSeconds ? layer.blendTime / state.blendSeconds : 1;
    state.clip.Blend(layer.time, layer.blendFrom, Eased(Ease::Out, weight));
    // A clip shorter than its blend stays unfinished until the blend is done. After a false result
    // the layer may be in another state, so finished is left alone.
    if (FireEvents(layer)) layer.finished = !loops && layer.time >= length && weight >= 1;
}

/// False if an event has taken the layer elsewhere or hidden the animator.
bool Animator::FireEvents(Layer& layer) {
    const auto& events = layer.states[layer.current].clip.events;
    const int visit = layer.visit;
    while (layer.nextEvent < events.size() && events[layer.nextEvent].time <= layer.time) {
        // The index moves on before the action runs, so an action that throws is logged and not
        // repeated.
        Guarded(events[layer.nextEvent++].action);
        // Comparing visits rather than states also notices an action that enters the same state
        // again.
        if (layer.visit != visit || !IsActiveAndEnabled()) return false;
    }
    return true;
}

}  // namespace quenzel
