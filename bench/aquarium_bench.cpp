#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/players.h"
#include "engine/device/display.h"
#include "engine/draw/pictures.h"
#include "state/design/design_information.h"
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

void DrawFrames(benchmark::State& state, Driver& game) {
    constexpr int WarmUpFrames = 60;
    Display display;
    const auto frame = [&] {
        game.Step();
        display.Draw();
    };
    // Shaders and skins are made as they are first needed.
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    for (auto _ : state) frame();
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
BENCHMARK(DrawTank)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The main menu over a fully decorated tank with a dozen fish.
void DrawMenu(benchmark::State& state) {
    Driver game;
    Become(game, {.fish = 12, .decorations = 6});
    // With the day's gift taken, nothing covers the menu.
    game.RestartWith([] { UserState::Instance->TryHintRefresh(); });
    DrawFrames(state, game);
}
BENCHMARK(DrawMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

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
