#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/driver.h"
#include "engine/device/display.h"

namespace quenzel {

/// Runs a frame each iteration and reports, beside the mean, the median and the 99th percentile in milliseconds: a
/// frame rate is spoiled by its slowest frames.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame) {
    using Timer = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const Timer::time_point start = Timer::now();
        frame();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
    }
    if (milliseconds.empty()) return;
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
        return milliseconds[static_cast<std::size_t>(share * static_cast<double>(milliseconds.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
}

/// Steps and draws whole frames at 540×960, after a warm-up in which the shaders and skins are made as they are first
/// needed. `step_ms` is the mean share of a frame that the game's step takes; the rest is drawing.
inline void DrawFrames(benchmark::State& state, Driver& game) {
    using Timer = std::chrono::steady_clock;
    constexpr int WarmUpFrames = 60;
    Display display;
    Timer::duration stepping{};
    const auto frame = [&] {
        const Timer::time_point start = Timer::now();
        game.Step();
        stepping += Timer::now() - start;
        display.Draw();
    };
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    stepping = {};
    TimeFrames(state, frame);
    state.counters["step_ms"] = benchmark::Counter(std::chrono::duration<double, std::milli>(stepping).count(),
                                                   benchmark::Counter::kAvgIterations);
}

}  // namespace quenzel
