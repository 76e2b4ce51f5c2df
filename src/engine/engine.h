#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/clock.h"
#include "engine/service.h"

namespace quenzel {

struct EngineOptions {
    std::filesystem::path dataFolder;
    /// Laid over the shipped assets, file by file.
    std::vector<std::filesystem::path> extraAssets;
    glm::ivec2 windowPixels{540, 960};
    std::uint64_t seed = 0;
    /// When set, the calendar starts here and only frames move it, and the device is left alone: nothing is heard and
    /// no address is opened.
    std::optional<Clock::Instant> simulatedStart;
    /// The time zone of the simulated calendar, from the start on.
    std::chrono::seconds simulatedUtcOffset{0};
    /// Whether the debug buttons and screens are offered.
    bool debug = false;
};

/// Owns the engine's services and runs frames. It needs no window: the same seed, clock and touches give the same run
/// whether or not anything is drawn. Destroying it ends the game and leaves nothing behind but the data folder.
class Engine : public Service<Engine> {
public:
    /// Throws `BadInput` if the data folder or an asset that the engine needs cannot be used.
    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& Options() const { return options; }

    /// Runs one frame that stands for so many seconds.
    void Step(double seconds);

    /// Tells the game that it has gone to the background or come back.
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }

private:
    struct Services;

    EngineOptions options;
    std::unique_ptr<Services> services;
    bool paused = false;
};

}  // namespace quenzel
