#include <benchmark/benchmark.h>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "state/design/design_information.h"
#include "state/game_data.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

/// An engine with no window, on the shipped assets.
struct Headless {
    TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.Path(), .simulatedStart = Clock::Instant(std::chrono::years(55))}};
};

void LoadDesignAndPuzzles(benchmark::State& run) {
    const Headless game;
    for (auto _ : run) benchmark::DoNotOptimize(LoadGameData());
}
BENCHMARK(LoadDesignAndPuzzles)->Unit(benchmark::kMillisecond);

/// The argument is the number of fish owned.
void JudgeAndSaveAWord(benchmark::State& run) {
    const Headless game;
    AddStateSingletons(World::Get().Root(), LoadGameData());
    World::Get().StartPending();
    UserState& user = *UserState::Instance;
    while (user.UserTanksState.NumberOfFish() < run.range(0)) {
        user.UserTanksState.AddFish(std::make_shared<Fish>(DesignInformation::Instance->GetRandomFishConfig()));
    }
    user.SetCurrentLevel(PuzzleManager::GetPuzzleCount() - 1);

    for (auto _ : run) {
        user.ResetCurrentLevel();
        user.AccumulatedPuzzleClusterRewards.clear();
        user.Shells.AddCurrency(1);  // A save that has not changed would not reach the disk.
        user.currentProgressionLevel->SubmitWord(user.currentProgressionLevel->Puzzle->Targets.front());
    }
}
BENCHMARK(JudgeAndSaveAWord)->Arg(5)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quenzel
