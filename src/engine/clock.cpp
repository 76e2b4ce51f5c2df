/*
 * Advances scaled frame time and unscaled real time together, and moves the simulated calendar, if
 * there is one, by the same real seconds.
 */
#include "engine/clock.h"

#include <ctime>

#include "base/maths.h"

namespace quenzel {

using namespace std::chrono;

void Clock::BeginFrame(double elapsedSeconds) {
    constexpr float Smoothing = 0.2f;
    Skip(elapsedSeconds);
    // The limit applies before the scale: half a second at `timeScale` 2 gives about 0.67, not 1.
    deltaTime = std::min(static_cast<float>(elapsedSeconds), MaxFrameTime) * timeScale;
    smoothDeltaTime = Lerp(smoothDeltaTime, deltaTime, Smoothing);
    time += deltaTime;
    ++frameCount;
}

void Clock::Skip(double seconds) {
    realTime += seconds;
    if (simulated) *simulated += round<microseconds>(duration<double>(seconds));
}

Clock::Instant Clock::UtcNow() const {
    return simulated ? *simulated : floor<microseconds>(system_clock::now());
}

seconds Clock::UtcOffset() const {
    if (simulated) return simulatedUtcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

}  // namespace quenzel
