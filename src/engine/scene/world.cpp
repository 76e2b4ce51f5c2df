/*
 * Runs the frame and keeps the queues that feed it. New components enter `asleep`, StartPending
 * wakes and starts them, and RunJobs calls only those that are started, active and enabled. Scene
 * loads and destruction are deferred: LoadScene leaves a name for the next Step, and `doomed` is
 * emptied by DestroyDoomed through Release. Callbacks may grow these lists, so the loops over them
 * go by index or over a swapped-out batch.
 */
#include "engine/scene/world.h"

#include "base/log.h"
#include "engine/clock.h"

namespace quenzel {

World::World() = default;

World::~World() {
    // Sends the objects through Release while the queues still exist.
    Clear();
}

void World::AddScene(std::string name, SceneBuilder builder) {
    scenes[std::move(name)] = std::move(builder);
}

void World::LoadScene(std::string_view name) {
    if (HasScene(name)) {
        nextScene = name;
    } else {
        Log::Error("There is no scene named {}", name);
    }
}

void World::SwitchScene(const std::string& name) {
    for (SceneObject* object : root.Children()) {
        if (!object->survivor) object->Destroy();
    }
    // The old objects are gone, their OnDestroy included, before the builder runs.
    DestroyDoomed();
    sceneName = name;
    sceneLoadTime = Clock::Get().Time();
    Guarded([&] { scenes.at(name)(root); });
}

void World::Step(const std::function<void()>& deliverInput) {
    isStepping = true;
    // Cleared before the switch, so a scene that the builder asks for waits until the next frame.
    if (const auto name = std::exchange(nextScene, std::nullopt)) SwitchScene(*name);
    StartPending();
    deliverInput();
    RunJobs(updateJobs);
    ResumeRoutines(false);
    RunJobs(animateJobs);
    RunJobs(lateJobs);
    RunJobs(layoutJobs);
    ResumeRoutines(true);
    // What the end of the frame built or removed must not be drawn out of place.
    if (!asleep.empty() || !doomed.empty()) {
        DestroyDoomed();
        RunJobs(layoutJobs);
    }
    isStepping = false;
}

void World::StartPending() {
    while (!asleep.empty() || !unstarted.empty()) {
        while (!asleep.empty()) {
            for (const Ref<Component>& component : std::exchange(asleep, {})) {
                if (component) component->Wake();
            }
        }
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // A hidden or disabled component leaves the queue with `started` still false, so
            // RunJobs passes it over. The flag is set before the call, which rules out a second
            // Start.
            if (!component || !component->IsActiveAndEnabled() || std::exchange(component->started, true)) continue;
            Guarded([&] { component->Start(); });
        }
    }
}

void World::NotifyPause(bool paused) {
    for (Component* component : root.FindAllBelow<Component>()) {
        if (component->awake && component->shown) Guarded([&] { component->OnPause(paused); });
    }
}

void World::Clear() {
    while (!root.children.empty()) Release(*root.children.back());
    // Comes last, to drop a request made by an OnDestroy as well.
    nextScene.reset();
}

void World::Join(EngineStep step, Component& component, void (*work)(Component&)) {
    (step == EngineStep::Animate ? animateJobs : layoutJobs).push_back({component, work});
}

void World::Register(Component& component, bool updates, bool lateUpdates) {
    asleep.emplace_back(component);
    if (updates) updateJobs.push_back({component, [](Component& self) { self.Update(); }});
    if (lateUpdates) lateJobs.push_back({component, [](Component& self) { self.LateUpdate(); }});
}

void World::RunJobs(std::vector<Job>& jobs) {
    StartPending();
    bool anyGone = false;
    // By index, since a job may add more.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Component* component = jobs[i].component.Get();
        // Dead entries are erased after the pass, as erasing here would shift the indices.
        anyGone |= !component;
        if (component && component->started && component->IsActiveAndEnabled()) {
            Guarded([&] { jobs[i].work(*component); });
        }
    }
    if (anyGone) std::erase_if(jobs, [](const Job& job) { return !job.component; });
}

void World::ResumeRoutines(bool endOfFrame) {
    StartPending();
    // Those that are started along the way have had their step for now.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(endOfFrame);
    std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
}

void World::DestroyDoomed() {
    // An OnDestroy may doom further objects, hence the outer loop. A Ref in the batch is empty if
    // its object already went with a doomed ancestor.
    while (!doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
            if (object) Release(*object);
        }
    }
}

void World::Release(SceneObject& object) {
    // Hiding comes first, so routines have stopped before OnDestroy runs.
    object.SetActive(false);
    for (Component* component : object.FindAllBelow<Component>()) {
        // A farewell may have moved a part of the subtree to safety.
        if (component->awake && component->object->IsWithin(object)) Guarded([&] { component->OnDestroy(); });
    }
    // Collected anew, since OnDestroy may have changed the subtree: what has moved away must not
    // expire.
    for (Component* component : object.FindAllBelow<Component>()) component->Expire();
    object.Expire();
    object.Detach().reset();
}

}  // namespace quenzel
