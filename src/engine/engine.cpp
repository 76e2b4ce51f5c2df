/*
 * Owns the engine's services and runs them frame by frame. The constructor seeds the shared random
 * numbers and then creates the services; Step advances the clock, steps the world, which is handed
 * the delivery of input as a callback, and then saves the settings. SetPaused passes on changes of
 * state only.
 */
#include "engine/engine.h"

#include "base/random.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/draw/pictures.h"
#include "engine/input/input.h"
#include "engine/resources/assets.h"
#include "engine/resources/localisation.h"
#include "engine/resources/settings.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/space/physics.h"
#include "engine/text/fonts.h"

namespace quenzel {
namespace {

std::vector<std::filesystem::path> AssetFolders(const EngineOptions& options) {
    std::vector folders{Assets::ShippedFolder()};
    folders.insert(folders.end(), options.extraAssets.begin(), options.extraAssets.end());
    return folders;
}

}  // namespace

/// In order of dependence. The world comes last so that its objects can use all the rest while they are destroyed.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : clock(options.simulatedStart),
          screen(options.windowPixels),
          assets(AssetFolders(options)),
          settings(options.dataFolder),
          device(options.simulatedStart.has_value()),
          audio(!options.simulatedStart) {
        clock.simulatedUtcOffset = options.simulatedUtcOffset;
        // Capturing `this` works because the services stay at one place on the heap, and `physics`
        // is declared before `input` and so outlives it.
        input.pickInSpace = [this](Vec2 point) { return physics.Pick(point); };
    }

    // Members are created in this order, whatever the constructor's list says, and destroyed in
    // reverse.
    Clock clock;
    Screen screen;
    Assets assets;
    Localisation localisation{"text/en.json"};
    Settings settings;
    Device device;
    Audio audio;
    Pictures pictures;
    Fonts fonts;
    Physics physics;
    Input input;
    World world;
};

Engine::Engine(EngineOptions options) : options(std::move(options)) {
    // `this->` is needed because the parameter of the same name has been moved from. Seeding comes
    // first, so that services drawing shared random numbers while they are created follow the
    // seed.
    Random::Shared() = Random(this->options.seed);
    services = std::make_unique<Services>(this->options);
}

// Defined here, where Services is complete, as `unique_ptr` needs to delete it.
Engine::~Engine() = default;

void Engine::Step(double seconds) {
    // The clock goes first so that the whole frame sees the new time.
    services->clock.BeginFrame(seconds);
    services->world.Step([this] { services->input.Deliver(); });
    services->settings.Save();
}

void Engine::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    if (pause) services->input.Cancel();
    services->audio.SetPaused(pause);
    services->world.NotifyPause(pause);
    // Comes last, so that settings changed in answer to the pause are included.
    if (pause) services->settings.Sync();
}

}  // namespace quenzel
