#include <benchmark/benchmark.h>

#include "frames.h"

#include "driver/driver.h"
#include "driver/players.h"
#include "engine/device/display.h"
#include "engine/draw/pictures.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/art/aquarium_art.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// Long enough for the fish to get up to speed and find their schools.
constexpr double SettleSeconds = 10;

/// Gives the player so many fish, taking the design's species in turn.
void Stock(Driver& game, std::int64_t count) {
    const std::vector<FishConfig>& species = DesignInformation::Instance->FishConfigs;
    FishList& owned = UserState::Instance->UserTanksState.Fish;
    owned.clear();
    while (Count(owned) < count) owned.push_back(std::make_shared<Fish>(species[owned.size() % species.size()]));
    FishTankPlayArea::Kept()->ShowFish();
    FishTankPlayArea::Kept()->Tanks.front()->ForceEnableAllDecorations();
    UIManager::Instance->ActiveScene->Object().SetActive(false);
    game.Wait(SettleSeconds);
}

/// A whole frame of the game, undrawn, with so many fish.
void StepFish(benchmark::State& state) {
    Driver game;
    Stock(game, state.range(0));
    for (auto _ : state) game.Step();
}
BENCHMARK(StepFish)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A frame with 50 fish in the fully decorated tank of this index, drawn to its last pixel at 540×960.
void DrawTank(benchmark::State& state) {
    Driver game;
    Stock(game, 50);
    FishTankPlayArea& area = *FishTankPlayArea::Kept();
    area.ShowTank(static_cast<int>(state.range(0)));
    game.Step();
    area.Tanks[state.range(0)]->ForceEnableAllDecorations();

    DrawFrames(state, game);
}
BENCHMARK(DrawTank)
    ->DenseRange(0, 3)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// A player with 50 fish and the first tank fully decorated, on the main menu with nothing over it.
void BecomeRichInFish(Driver& game) {
    const int decorations = Count(DesignInformation::Instance->FishTankConfig.front().Decorations);
    BecomeRegular(game, {.level = 60, .fish = 50, .decorations = decorations});
}

/// The main menu over the fish, drawn.
void DrawMenu(benchmark::State& state) {
    Driver game;
    BecomeRichInFish(game);
    DrawFrames(state, game);
}
BENCHMARK(DrawMenu)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The puzzle screen over the fish, drawn, waiting for a word.
void DrawPuzzle(benchmark::State& state) {
    Driver game;
    BecomeRichInFish(game);
    game.Tap("Play");
    game.Await(WindowType::PuzzleScene);
    game.Wait(2);
    DrawFrames(state, game);
}
BENCHMARK(DrawPuzzle)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// What a species costs the first time that its picture is shown, its skin included.
void DevelopFishPicture(benchmark::State& state) {
    const Driver game;
    Display display;
    for (auto _ : state) {
        state.PauseTiming();
        AquariumArt::Load();
        state.ResumeTiming();
        display.Develop(*Pictures::Get().Find("fish/Clownfish"));
    }
}
BENCHMARK(DevelopFishPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// From nothing to the first screen's first frame.
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        Display().Draw();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quenzel
