// Plays the shipped game as players who never pay, and prints the tables of docs/pacing.md.

#include "base/bad_input.h"
#include "base/maths.h"
#include "pacing/simulated_player.h"

namespace quenzel {
namespace {

using Kind = Milestone::Kind;

// An upper limit: a playthrough also ends when the game has no more levels.
constexpr int Levels = 1000;
// The players share one seed, so a run can be repeated and the rows differ through their habits
// and not through another seed.
constexpr std::uint64_t Seed = 1;

// Prints one row of ten columns, which must match the header in PrintTables. A fish of a new
// species counts twice, once under fish and once under species, because it is noted as both.
void PrintSummary(std::string_view player, const Playthrough& game) {
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} / {} / {} | {} | {} |\n", player, game.days,
               fmt::join(game.LevelsOf(Kind::Tank), ", "), Count(game.LevelsOf(Kind::Fish)),
               Count(game.LevelsOf(Kind::NewSpecies)), Count(game.LevelsOf(Kind::Quest)), game.LongestLull(),
               game.freeHints, game.boughtHints, game.missedHints, game.coinsLeft, game.gemsLeft);
}

void PrintMilestones(const Playthrough& game) {
    fmt::print("| after level | day | fish owned | what is new |\n|---|---|---|---|\n");
    int fish = 0;
    for (const auto& [kind, name, level, day] : game.milestones) {
        // Fish get no row but are counted, so a later row shows how many are owned by then. A fish
        // is noted just before its species: if the third fish is a new species, that row says 3.
        if (kind == Kind::Fish) ++fish;
        if (kind == Kind::Fish || kind == Kind::Quest) continue;
        const std::string_view label = kind == Kind::Tank         ? "**tank**"
                                       : kind == Kind::Decoration ? "decoration"
                                                                  : "species";
        fmt::print("| {} | {} | {} | {}: {} |\n", level, day, fish, label, name);
    }
}

void PrintTables() {
    // The habits left at their defaults make the regular player. The result is kept because both
    // tables use it.
    const Playthrough regular = SimulatePlayer({}, Levels, Seed);
    fmt::print(
        "| player | days | new tanks after levels | fish | species | quests | longest lull "
        "| hints free / bought / too dear | Coins left | Gems left |\n|---|---|---|---|---|---|---|---|---|---|\n");
    PrintSummary("casual",
                 SimulatePlayer({.levelsPerDay = 4, .bonusWordsPerLevel = 1, .levelsPerHint = 2}, Levels, Seed));
    PrintSummary("regular", regular);
    PrintSummary(
        "keen", SimulatePlayer({.levelsPerDay = 50, .secondsPerLevel = 70, .bonusWordsPerLevel = 5, .levelsPerHint = 4},
                               Levels, Seed));
    fmt::print("\n");
    PrintMilestones(regular);
}

}  // namespace
}  // namespace quenzel

int main() {
    try {
        quenzel::PrintTables();
        return 0;
    } catch (const quenzel::BadInput& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
