#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/service.h"

namespace quenzel {

/// The steps of a frame in which the engine's own components work, between those that every component has.
enum class EngineStep { Animate, Layout };

/// The scene tree, the scenes that can fill it, and the frame that runs it.
class World : public Service<World> {
public:
    /// Adds a scene's top-level objects to the root.
    using SceneBuilder = std::function<void(SceneObject& root)>;

    World();
    ~World();

    /// The parent of all top-level objects. It has no size and no transform.
    SceneObject& Root() { return root; }

    void AddScene(std::string name, SceneBuilder builder);
    /// At the start of the next frame, replaces every top-level object but the survivors with the named scene.
    void LoadScene(std::string_view name);
    bool HasScene(std::string_view name) const { return scenes.contains(name); }
    const std::string& SceneName() const { return sceneName; }
    /// The game time at which the present scene was loaded.
    double SceneLoadTime() const { return sceneLoadTime; }

    /// One frame: scene load, input, `Update`, routines, animation, `LateUpdate`, layout, end-of-frame routines,
    /// destruction. What is built along the way wakes and starts before the next of these.
    void Step(const std::function<void()>& deliverInput);
    /// Whether a frame is running: what happens outside one is done to the game from outside it.
    bool IsStepping() const { return isStepping; }
    /// Wakes and starts every component that is waiting for it.
    void StartPending();
    void NotifyPause(bool paused);
    /// Destroys every object, the oldest last.
    void Clear();

    /// Has `work` called in that step of every frame in which the component is active and enabled.
    void Join(EngineStep step, Component& component, void (*work)(Component&));

private:
    friend Component;
    friend SceneObject;

    struct Job {
        Ref<Component> component;
        void (*work)(Component&);
    };

    void Register(Component& component, bool updates, bool lateUpdates);
    void SwitchScene(const std::string& name);
    void RunJobs(std::vector<Job>& jobs);
    void ResumeRoutines(bool endOfFrame);
    void DestroyDoomed();
    void Release(SceneObject& object);

    SceneObject root{"Root"};
    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::string sceneName;
    std::optional<std::string> nextScene;
    double sceneLoadTime = 0;
    bool isStepping = false;

    std::vector<Ref<Component>> asleep;
    std::vector<Ref<Component>> unstarted;
    std::vector<Job> updateJobs, animateJobs, lateJobs, layoutJobs;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<Ref<SceneObject>> doomed;
};

}  // namespace quenzel
