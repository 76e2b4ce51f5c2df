/*
 * Builds the cells of a puzzle as a crossword or a word list, fits them to the available space and
 * runs the animations that span the board. Build fills one of two collections, and the rest of the
 * code reaches words through Word, which hides the difference. Positions are laid out at a natural
 * size, kept in extent, and the parent of the cells is then scaled to fit. LateUpdate repeats the
 * fitting when the space changes.
 */
#include "puzzle/board/puzzle_board.h"

#include "engine/audio/audio.h"
#include "puzzle/puzzle_scene.h"
#include "state/helpers/lists.h"
#include "ui/root/frame_rate.h"

namespace quenzel {

void PuzzleBoard::Build(PuzzleScene& scene, const UserPuzzleState& progress) {
    WordsList->DestroyChildren();
    CrossTargetLetters.clear();
    CrossTargetWords.clear();
    TargetWords.clear();

    const Puzzle& puzzle = *progress.Puzzle;
    puzzle.CrossModePuzzleConfig ? BuildCrossword(*puzzle.CrossModePuzzleConfig) : BuildWordList(puzzle);
    // Cells pass their taps to the scene, so they need it before the player can touch them.
    for (const auto& cell : GetAllTargetLetters()) cell->ContainingScene = scene;

    for (int word = 0; word < WordCount(); ++word) {
        if (progress.FoundWords[word]) Word(word).ShowLetters();
    }
    for (const LetterIndex hint : progress.HintIndexes) {
        // A found word already shows its letters, so hints inside it are skipped.
        if (!progress.FoundWords[hint.word]) Word(hint.word).HintLetter(hint.letter);
    }
    // Called directly because a new puzzle needs a layout even when the space is unchanged, which
    // LateUpdate would not notice.
    LayoutWords();
}

void PuzzleBoard::BuildCrossword(const CrossModePuzzleConfig& layout) {
    const glm::ivec2 dims = layout.GetBoardDims();
    const Grid<std::string> letters = layout.GetGrid();
    const Grid<bool> challenges = layout.GetChallengeGrid();
    extent = Vec2(dims) * CrosswordPitch;

    // The grid is indexed by row and then column, so y comes first. Squares that the loop skips
    // keep an empty reference.
    CrossTargetLetters.assign(dims.y, std::vector<Ref<TargetLetter>>(dims.x));
    for (Cell at(0); at.y < dims.y; ++at.y) {
        for (at.x = 0; at.x < dims.x; ++at.x) {
            if (letters[at.y][at.x].empty()) continue;
            TargetLetter& cell = BuildTargetLetter(*WordsList);
            cell.Init(LetterState::Blank, letters[at.y][at.x], challenges[at.y][at.x]);
            cell.Object().At(Anchor::Center, CrosswordPosition(at, dims));
            CrossTargetLetters[at.y][at.x] = cell;
        }
    }

    for (const TargetLocation& location : layout.TargetLocations) {
        std::vector<Ref<TargetLetter>> cells;
        // Crossing words look up the same square and so share one cell: words of 5 and 4 letters
        // that cross once have 8 cells, and a reveal in one shows in the other.
        for (int i = 0; i < Count(location.Word); ++i) cells.emplace_back(CellAt(location.LetterIndexPos(i)));
        CrossTargetWords.emplace_back(std::move(cells));
    }
}

void PuzzleBoard::BuildWordList(const Puzzle& puzzle) {
    for (const std::string& word : puzzle.Targets) {
        TargetWord& row = BuildTargetWord(*WordsList);
        row.SetWord(word, LetterState::Blank, puzzle.IsChallengeWord(word));
        // Rows are kept in the order of the targets, so that a row's index is its word's index
        // wherever it is displayed.
        TargetWords.emplace_back(row);
    }
}

void PuzzleBoard::LateUpdate() {
    if (Object().Size() != fittedSpace) LayoutWords();
}

// A list is arranged first, because that sets the extent from which the scale is computed. A
// crossword keeps its positions and only changes scale.
void PuzzleBoard::LayoutWords() {
    fittedSpace = Object().Size();
    if (!TargetWords.empty()) LayoutWordsList();
    WordsList->SetScale(BoardScale(extent, fittedSpace));
}

void PuzzleBoard::LayoutWordsList() {
    std::vector<ListedWord> words;
    // Count(words) is the size before the push, so the entries are numbered 0, 1, 2 and so on. The
    // number lets a word be traced back to its row after the arranging.
    for (const auto& row : TargetWords) words.push_back({Count(words), row->NumLetters(), row->IsChallenge()});
    DisplayedWords = ArrangeWords(std::move(words), fittedSpace);

    const WordListLayout layout = ComputeLayout(DisplayedWords);
    extent = layout.size;
    for (int word = 0; word < Count(TargetWords); ++word) {
        TargetWords[word]->Object().SetLocalPosition(layout.positions[word]);
    }
}

// An empty word list means that the board is a crossword. An index out of range throws, as at()
// checks it.
WordCells& PuzzleBoard::Word(int wordIndex) {
    if (TargetWords.empty()) return CrossTargetWords.at(wordIndex);
    return *TargetWords.at(wordIndex);
}

std::vector<Ref<TargetLetter>> PuzzleBoard::GetAllTargetLetters() {
    std::vector<Ref<TargetLetter>> cells;
    for (int word = 0; word < WordCount(); ++word) {
        for (const auto& cell : GetTargetLetters(word)) AddOnce(cells, cell);
    }
    return cells;
}

std::vector<LetterIndex> PuzzleBoard::Locate(const TargetLetter& cell) {
    std::vector<LetterIndex> places;
    for (int word = 0; word < WordCount(); ++word) {
        // A negative index means that the word lacks the cell. A crossing might yield {0, 2} and
        // {3, 0}: the third letter of word 0 and the first of word 3.
        if (const int letter = IndexIn(GetTargetLetters(word), &cell); letter >= 0) places.push_back({word, letter});
    }
    return places;
}

void PuzzleBoard::HighlightCrosswordLetters(const TargetLocation& coords, bool doHighlight) {
    for (const auto& cell : GetTargetLetters(coords.TargetIndex)) cell->SetHighlight(doHighlight);
}

void PuzzleBoard::Settle() {
    for (const auto& cell : GetAllTargetLetters()) cell->Settle();
}

void PuzzleBoard::AnimateShowWords() {
    PlaySound("LevelPopulate");
    // Backwards, so that a shared cell comes with the earlier of its words.
    for (int word = Count(CrossTargetWords) - 1; word >= 0; --word) CrossTargetWords[word].StartBloops(word);
    for (int row = 0; row < Count(DisplayedWords); ++row) {
        // Words displayed side by side share a delay, so the list appears line by line. The stored
        // index leads from the displayed place to the word.
        for (const ListedWord& word : DisplayedWords[row]) Word(word.index).StartBloops(row);
    }
    Run(HighFrameBloop(Count(CrossTargetWords) + Count(DisplayedWords)));
}

Routine PuzzleBoard::HighFrameBloop(int steps) {
    const HoldFrameRate smooth("LetterBloop");
    // The hold is a local of the coroutine and lasts until this wait ends. Six steps give 6 * 0.1
    // + 0.2 = 0.8 seconds, so the last word, which starts after 0.5, has time to appear.
    co_await Seconds(static_cast<float>(steps) * 0.1f + 0.2f);
}

void PuzzleBoard::Cheer() {
    constexpr float StepsAcross = 3.5f;
    for (const auto& cell : GetAllTargetLetters()) {
        // Converting to the list's own space removes the board's scale, so that dividing by extent
        // gives a fraction of the board, measured from its center.
        const Vec2 place = Vec2(WordsList->ToLocal(cell->Object().WorldPosition())) / extent;
        // The wave runs along a diagonal. A place of (-0.5, 0.5) gives 0 steps, the center 1.75
        // and (0.5, -0.5) the full 3.5, or 0.35 seconds.
        cell->StartCheer((place.x - place.y + 1) / 2 * StepsAcross);
    }
}

void PuzzleBoard::TransitionWordsOut() {
    // A crossword has no rows here, so this does nothing for it.
    for (const auto& row : TargetWords) row->StartTransitionsOut();
}

}  // namespace quenzel
