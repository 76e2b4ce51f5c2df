/*
 * Starts, restarts and steps an engine in fixed frames, and on teardown requires that no logged
 * error is left unclaimed.
 */
#include "support/engine_test.h"

namespace quenzel::test {

EngineTest::EngineTest() : options{.dataFolder = folder.Path(), .simulatedStart = StartTime} {
    engine.emplace(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are still counted.
    engine.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void EngineTest::RestartEngine() {
    auto utcOffset = std::chrono::seconds(0);
    if (engine) {
        // Time and offset are read first, because emplace destroys the old engine.
        options.simulatedStart = Clock::Get().UtcNow();
        utcOffset = Clock::Get().UtcOffset();
    }
    engine.emplace(options);
    Clock::Get().simulatedUtcOffset = utcOffset;
}

void EngineTest::Frames(int count) {
    while (count-- > 0) engine->Step(FrameSeconds);
}

void EngineTest::RunFor(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

}  // namespace quenzel::test
