/*
 * Checks every shipped puzzle, daily ones included, against its crossword grid, the word lists and
 * the definitions. The helpers turn a grid into the words it spells and erase connected letters,
 * while sorted letters serve to compare racks and to find the words that a rack can form. The last
 * test looks at the progression levels as a whole.
 */
#include <set>

#include "base/text.h"
#include "content/shipped_content.h"
#include "driver/test_data.h"
#include "puzzles/crossword.h"
#include "puzzles/vocabulary.h"

namespace quenzel::test {
namespace {

// The result holds pointers, not copies, so the puzzles stay with `PuzzleManager` and must outlive
// it.
std::vector<const Puzzle*> AllPuzzles() {
    std::vector<const Puzzle*> all = {&PuzzleManager::GetStarterDailyPuzzle()};
    for (const Puzzle& puzzle : PuzzleManager::PROGRESSION_PUZZLES()) all.push_back(&puzzle);
    for (const Puzzle& puzzle : PuzzleManager::DAILY_PUZZLES()) all.push_back(&puzzle);
    return all;
}

// Gives anagrams the same text: "TEA" and "EAT" both become "AET".
std::string Sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

/// Every run of two or more letters, across and down.
std::vector<std::string> Runs(const Grid<std::string>& grid) {
    std::vector<std::string> lines(grid.size() + grid[0].size());
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            // An empty cell becomes a space, which ends a run when the lines are split.
            const std::string letter = grid[row][column].empty() ? " " : grid[row][column];
            lines[row] += letter;
            lines[grid.size() + column] += letter;
        }
    }
    // The space between the lines keeps a run at the end of one from growing into the next.
    std::vector<std::string> runs = Split(Join(lines, " "), ' ');
    // Drops the empty parts between neighbouring spaces, and single letters, which belong to a
    // word in the other direction only.
    std::erase_if(runs, [](const std::string& run) { return run.size() < 2; });
    return runs;
}

// Clears the letter at the cell and all that hang together with it through their sides. The grid
// is changed in place, so it must be read before.
void EraseConnected(Grid<std::string>& grid, Cell cell) {
    // This has to precede the access to the cell, as the steps below also leave the grid.
    if (cell.y < 0 || cell.y >= Count(grid) || cell.x < 0 || cell.x >= Count(grid[0])) return;
    // Emptying the cell marks it as visited. Without that, two neighbours would call each other
    // for ever.
    if (std::exchange(grid[cell.y][cell.x], "").empty()) return;
    for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) EraseConnected(grid, cell + step);
}

TEST_F(ShippedContent, EveryPuzzleIsSoundAndHasLettersOfItsOwn) {
    EXPECT_EQ(PuzzleManager::GetPuzzleCount(), 1000);
    EXPECT_EQ(PuzzleManager::GetDailyPuzzleCount(), 366);
    std::set<std::string> racks;
    for (const Puzzle* puzzle : AllPuzzles()) {
        SCOPED_TRACE(puzzle->config);
        puzzle->Check();
        EXPECT_FALSE(puzzle->HasOpponent);
        // The insertion fails if an earlier puzzle has the same letters in whatever order, whether
        // it is a level or a daily puzzle.
        EXPECT_TRUE(racks.insert(Sorted(Join(puzzle->Letters, ""))).second);
    }
}

TEST_F(ShippedContent, CrosswordsAreConnectedCompactAndSpellOnlyTheirTargets) {
    for (const Puzzle* puzzle : AllPuzzles()) {
        if (!puzzle->CrossModePuzzleConfig) continue;
        SCOPED_TRACE(puzzle->config);
        Grid<std::string> grid = puzzle->CrossModePuzzleConfig->GetGrid();
        EXPECT_LE(Count(grid), MostRows);
        EXPECT_LE(Count(grid[0]), MostColumns);
        // The order is free but the number is not: a target that is missing or laid twice fails,
        // and so does a word formed by accident where letters touch.
        EXPECT_THAT(Runs(grid), testing::UnorderedElementsAreArray(puzzle->Targets));
        // The erasing starts at a cell of the first target and must reach all the others. A run
        // that is left belongs to a separate part of the grid.
        EraseConnected(grid, puzzle->CrossModePuzzleConfig->TargetLocations[0].LastPos());
        EXPECT_THAT(Runs(grid), testing::IsEmpty());
    }
}

TEST_F(ShippedContent, TargetsAreEverydayWordsWithDefinitionsAndEveryOtherWordIsABonus) {
    const Vocabulary vocabulary = ReadVocabulary(DataPath("../../assets/words"));
    std::vector<std::pair<std::string, std::string>> dictionary;
    // The letters of each word are sorted once here, not anew for each puzzle.
    for (const std::string& word : vocabulary.accepted) dictionary.emplace_back(word, Sorted(word));

    for (const Puzzle* puzzle : AllPuzzles()) {
        SCOPED_TRACE(puzzle->config);
        for (const std::string& word : puzzle->Targets) {
            EXPECT_TRUE(vocabulary.targets.contains(word)) << word;
            EXPECT_TRUE(Design().GetDefinition(word)) << word;
        }
        const std::string tiles = Sorted(Join(puzzle->Letters, ""));
        WordSet formable;
        for (const auto& [word, letters] : dictionary) {
            // Both sides must be sorted for `includes`, which respects repeated letters: the tiles
            // "AET" hold "EAT" but not "TEE", which needs a second E.
            if (std::ranges::includes(tiles, letters)) formable.insert(word);
        }
        WordSet listed(puzzle->Targets.begin(), puzzle->Targets.end());
        listed.insert(puzzle->OtherWords.begin(), puzzle->OtherWords.end());
        // Equality works both ways: an accepted word that the tiles can form must be listed, and a
        // listed word must be accepted and formable.
        EXPECT_EQ(listed, formable);
    }
}

TEST_F(ShippedContent, LevelsGrowGentlyAndVary) {
    const PuzzleList& levels = PuzzleManager::PROGRESSION_PUZZLES();
    EXPECT_THAT(levels.front().Letters, testing::SizeIs(3));
    EXPECT_THAT(levels.front().Targets, testing::SizeIs(2));
    EXPECT_THAT(levels.back().Letters, testing::SizeIs(7));

    int mostWords = 2;
    for (const Puzzle& level : levels) {
        // A level may exceed the highest count so far by one at most. After a level with 5
        // targets, 6 or fewer pass and 7 fail.
        EXPECT_LE(Count(level.Targets), mostWords + 1) << level.DebugTitle();
        mostWords = std::max(mostWords, Count(level.Targets));
    }
    EXPECT_GE(mostWords, 12);

    const auto count = [&](auto holds) { return std::ranges::count_if(levels, holds); };
    // Of 1000 levels, this and the next check leave room for 751 to 949 crosswords.
    EXPECT_GT(count([](const Puzzle& level) { return level.CrossModePuzzleConfig.has_value(); }), 750);
    EXPECT_GT(count([](const Puzzle& level) { return !level.CrossModePuzzleConfig; }), 50);
    EXPECT_GT(count([](const Puzzle& level) { return level.MinimumLetterWord == 4; }), 50);
    EXPECT_GT(count([](const Puzzle& level) { return !level.ChallengeWords.empty(); }), 50);
}

}  // namespace
}  // namespace quenzel::test
