#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace quenzel::test {

/// A running engine with an empty scene, a simulated clock and a data folder of its own.
/// An error that is logged and not claimed with `TakeErrors` fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// Noon UTC on Monday, 3 March 2025.
    static constexpr std::chrono::sys_seconds StartTime{std::chrono::seconds(1'741'003'200)};

    EngineTest();
    ~EngineTest() override;

    /// Quits and starts the engine again with `options`, at the time it had reached.
    void RestartEngine();
    void Frames(int count = 1);
    void RunFor(double seconds);
    SceneObject& Root() { return World::Get().Root(); }
    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

    Log::Recorder log;
    TemporaryFolder folder;
    EngineOptions options;
    std::optional<Engine> engine;
};

}  // namespace quenzel::test
