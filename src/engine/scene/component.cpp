/*
 * Wakes components, tells them when they become active or inactive, and starts their routines. The
 * world's list keeps each run alive, while the component and the caller hold only handles to it.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace quenzel {
namespace {

Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enable) {
    enabled = enable;
    SyncEnabled();
}

RoutineHandle Component::Run(Routine routine) {
    if (!shown) return {};
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });

    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    // Listed before the first step, so that a `StopRoutines` during that step reaches this run
    // too.
    routines.emplace_back(run);
    World::Get().routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

RoutineHandle Component::RunAfter(float seconds, Action action) {
    return Run(CallAfter(seconds, std::move(action)));
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::SyncEnabled() {
    if (!awake || toldEnabled == IsActiveAndEnabled()) return;
    // Flipped before the call, so that a `SetEnabled` inside `OnEnable` or `OnDisable` is compared
    // with the new state.
    toldEnabled = !toldEnabled;
    Guarded([this] { toldEnabled ? OnEnable() : OnDisable(); });
    if (toldEnabled && !started) World::Get().unstarted.emplace_back(this);
}

void Component::Wake() {
    if (awake || !shown) return;
    awake = true;
    Guarded([this] { Awake(); });
    SyncEnabled();
}

}  // namespace quenzel
