#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/service.h"

namespace quenzel {

/// Frame time and calendar time.
class Clock : public Service<Clock> {
public:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    /// The value of `targetFrameRate` that asks for `DefaultFrameRate`.
    static constexpr int PlatformFrameRate = -1;
    static constexpr int DefaultFrameRate = 30;
    /// A frame that took longer counts as this many seconds, so that a hitch does not throw things across the screen.
    static constexpr float MaxFrameTime = 1.0f / 3;

    /// Reads the device's calendar, or, given a start, simulates one that only frames and `Skip` move.
    explicit Clock(std::optional<Instant> simulatedStart = std::nullopt) : simulated(simulatedStart) {}

    void BeginFrame(double elapsedSeconds);
    /// Lets seconds pass without a frame, as in the background.
    void Skip(double seconds);

    /// The seconds that this frame stands for, times the time scale.
    float DeltaTime() const { return deltaTime; }
    float SmoothDeltaTime() const { return smoothDeltaTime; }
    /// The sum of all frame times.
    double Time() const { return time; }
    /// Seconds since the start, neither scaled nor limited.
    double RealTime() const { return realTime; }
    std::int64_t FrameCount() const { return frameCount; }
    /// The frames a second that the main loop aims for.
    int FrameRate() const { return targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate; }

    Instant UtcNow() const;
    /// What the local time is ahead of UTC just now.
    std::chrono::seconds UtcOffset() const;

    float timeScale = 1;
    int targetFrameRate = PlatformFrameRate;
    /// The time zone of a simulated calendar.
    std::chrono::seconds simulatedUtcOffset{0};

private:
    std::optional<Instant> simulated;
    float deltaTime = 0;
    float smoothDeltaTime = 1.0f / DefaultFrameRate;
    double time = 0;
    double realTime = 0;
    std::int64_t frameCount = 0;
};

inline float FrameTime() {
    return Clock::Get().DeltaTime();
}

}  // namespace quenzel
