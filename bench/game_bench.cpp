#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/game.h"
#include "base/files.h"
#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/levels.h"
#include "driver/view.h"
#include "engine/device/display.h"
#include "engine/device/main_loop.h"
#include "engine/input/input.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

using namespace std::chrono_literals;

/// The processor time of the whole process, all of its threads included.
std::chrono::duration<double> ProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The real main loop over a window that no one sees, on the real clock. Once the game has settled it goes to the
/// background, and the share of one processor that the process then takes is reported as `cpu_percent`.
void BackgroundProcessorUse(benchmark::State& state) {
    constexpr auto Settle = 3s;
    constexpr auto Measured = 10s;
    // A sound device that plays to no one, unless a real one is chosen.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    for (auto _ : state) {
        const TemporaryFolder folder;
        Game game({.dataFolder = folder.Path()});
        Display display;
        std::chrono::duration<double> used{};
        std::jthread away([&used, Settle, Measured] {
            const auto push = [](Uint32 type) {
                SDL_Event event{.type = type};
                SDL_PushEvent(&event);
            };
            std::this_thread::sleep_for(Settle);
            push(SDL_APP_WILLENTERBACKGROUND);
            std::this_thread::sleep_for(1s);
            const auto before = ProcessorTime();
            std::this_thread::sleep_for(Measured);
            used = ProcessorTime() - before;
            push(SDL_QUIT);
        });
        RunMainLoop(game.engine, display);
        away.join();
        state.SetIterationTime(std::chrono::duration<double>(Measured).count());
        state.counters["cpu_percent"] = 100 * used / Measured;
    }
}
BENCHMARK(BackgroundProcessorUse)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// Runs a program of the build with these arguments and environment, and returns what `wait4` says of it. With a
/// time, it is asked to quit by SIGTERM once that has passed, as a closed window asks it.
rusage RunProgram(const std::string& name, std::vector<std::string> arguments, const std::vector<std::string>& extra,
                  std::optional<std::chrono::seconds> quitAfter = std::nullopt, const std::string& input = {}) {
    arguments.insert(arguments.begin(), (ProgramFolder() / name).string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = extra;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[0]);
    if (failed) throw std::runtime_error(fmt::format("{} cannot be started", name));
    if (!input.empty() && write(pipe[1], input.data(), input.size()) < 0) throw std::runtime_error("No input");
    close(pipe[1]);
    if (quitAfter) {
        std::this_thread::sleep_for(*quitAfter);
        kill(child, SIGTERM);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(fmt::format("{} failed", name));
    return usage;
}

double Megabytes(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The largest resident sizes, in `peak_MB` and `puzzle_MB`, of the game with a window that no one sees and a sound
/// device that plays to no one, for a player with 50 fish and a decorated tank. `peak_MB` is the real program, shown
/// the menu for ten seconds. `puzzle_MB` is the same game in a process of its own that also opens a puzzle, so that
/// both tracks of music have been heard. `drive_MB` is quenzel-drive taking pictures of the menu, a puzzle that it
/// solves, and the shop.
void PeakMemory(benchmark::State& state) try {
    const TemporaryFolder folder;
    const std::string data = (folder.Path() / "data").string();
    const auto shot = [&](std::string_view name) { return fmt::format("shot {}\n", (folder.Path() / name).string()); };
    RunProgram("quenzel-drive", {"--data-dir", data}, {}, {}, "veteran 60 50 8\n");
    const std::vector<std::string> unseen = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (auto _ : state) {
        const rusage game = RunProgram("quenzel", {"--data-dir", data, "--size", "540x960"}, unseen, 10s);
        state.counters["peak_MB"] = Megabytes(game);
    }
    std::vector<std::string> child = unseen;
    child.push_back("QUENZEL_BENCH_DATA=" + data);
    state.counters["puzzle_MB"] = Megabytes(RunProgram("quenzel-bench", {"--benchmark_filter=^MenuAndPuzzle/"}, child));
    const std::string script = "veteran 60 50 8\ntap Collect\nwait 2\n" + shot("menu.png") + "tap Play\nwait 3\n" +
                               shot("puzzle.png") + "solve\nwait 3\noverlay ShopScreen\nwait 2\n" + shot("shop.png");
    state.counters["drive_MB"] = Megabytes(RunProgram("quenzel-drive", {"--size", "540x960"}, {}, {}, script));
} catch (const std::runtime_error& fault) {
    state.SkipWithError(fault.what());
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// The game on the real clock, in the data folder that `PeakMemory` names, plays its menu and, once Play has been
/// tapped, a puzzle, drawing every frame. It exists only in the process of its own that `PeakMemory` runs.
void MenuAndPuzzle(benchmark::State& state, const char* data) {
    constexpr double FrameSeconds = 1.0 / 30;
    for (auto _ : state) {
        Game game({.dataFolder = data});
        Display display;
        const auto play = [&](double seconds) {
            for (double played = 0; played < seconds; played += FrameSeconds) {
                game.engine.Step(FrameSeconds);
                display.Draw();
            }
        };
        play(5);
        for (const std::string_view name : {"Collect", "Play"}) {
            const auto buttons = view::Buttons();
            const view::Target* button = FindBy(buttons, &view::Target::name, name);
            if (!button) throw std::runtime_error(fmt::format("The menu has no button {}", name));
            Input::Get().Press(button->point);
            play(0.1);
            Input::Get().Release(button->point);
            play(3);
        }
        play(5);
        const Ref<OrvWindow>& window = UIManager::Instance->ActiveScene;
        if (!window || window->WindowType() != WindowType::PuzzleScene) throw std::runtime_error("No puzzle opened");
    }
}
[[maybe_unused]] const bool menuAndPuzzle = [] {
    const char* data = std::getenv("QUENZEL_BENCH_DATA");
    if (data) benchmark::RegisterBenchmark("MenuAndPuzzle", MenuAndPuzzle, data)->Iterations(1);
    return data != nullptr;
}();

/// A new player's first hundred levels, with every prompt on the way, on the simulated clock and undrawn.
void PlayHundredLevels(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        PlayOn(game, 100);
    }
}
BENCHMARK(PlayHundredLevels)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace quenzel
