#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "state/player/reward.h"
#include "state/puzzles/opponent_info.h"
#include "state/puzzles/puzzle.h"
#include "state/tanks/fish.h"

namespace quenzel {

/// One letter of one target word.
struct LetterIndex {
    int word = 0;
    int letter = 0;

    bool operator==(const LetterIndex&) const = default;
};

QUENZEL_ENUM(SubmitWordResultType, NewTargetWord, DupeTargetWord, NewBonusWord, DupeBonusWord, EmptyWord, SingleLetter,
             InvalidWord, WordTooShort);

struct SubmitWordResult {
    SubmitWordResultType ResultType = SubmitWordResultType::EmptyWord;
    /// The free letter that a new target word reveals in a word-list puzzle.
    std::optional<LetterIndex> NewHintIndex;
    std::optional<Reward> reward;
};

/// The player's progress in one puzzle. It is held by `std::shared_ptr`.
class UserPuzzleState {
public:
    /// Board cells by the fish's index in its side's list.
    using FishCells = std::map<int, Cell>;

    explicit UserPuzzleState(const quenzel::Puzzle& puzzle);
    /// Judges the saved words again. What no longer fits the puzzle falls away.
    UserPuzzleState(const quenzel::Puzzle& puzzle, const Json& saved);

    Json AsJSONObject() const;
    bool DidPuzzleChangeChecksum() const;

    // Words

    /// Plays a word: judges and records it, draws its reward, passes the turn and saves.
    SubmitWordResult SubmitWord(const std::string& word);
    /// Judges and records a word. One that is not `tracked` is neither reported nor catches fish.
    SubmitWordResultType RegisterWord(const std::string& word, bool tracked);
    void MarkPuzzleComplete();
    void AddRewards() { IsRewarded = true; }

    int FoundWordsCount() const;
    int OtherFoundWordsCount() const;
    bool HasStarted() const;
    bool HasOpponent() const { return Puzzle->HasOpponent; }
    bool IsWordFound(std::string_view word) const;
    /// Target and bonus words, in lower case and alphabetical order.
    std::vector<std::string> GetAllFoundWords() const;
    /// The longest target word still to be found.
    std::optional<std::string> GetIncompleteWord() const;

    // Hints. A purchase that reveals nothing costs nothing. Callers test the balance first.

    std::optional<LetterIndex> BuyBasicHint(bool useFreeHint, bool payCharges);
    std::vector<LetterIndex> BuyRocketHint(bool useFreeHint, bool payCharges);
    bool BuyBullseyeHint(bool useFreeHint, bool payCharges, LetterIndex letter);
    bool CanBuyHint() const;
    /// The hinted letters of words not yet found.
    int NumHints() const;

    /// Reveals one letter; a word's last hidden one only when `mayCompleteWord`.
    std::optional<LetterIndex> AddRandomHint(bool mayCompleteWord);
    /// Reveals a letter in every unfound word; a word's last hidden one only when `paid`.
    std::vector<LetterIndex> AddRocketHints(bool paid);
    /// Whether a crossword shows this letter already, counting `extraHints` as given.
    bool AlreadyRevealed(int wordIndex, int letterIndex, std::span<const LetterIndex> extraHints = {}) const;
    bool AlreadyRevealed(Cell cell, std::span<const LetterIndex> extraHints = {}) const;
    static bool IsConsonant(char letter);

    // The fish on a match's board

    /// Gives every fish that has no cell a free one, and seeds the starting hints.
    void UpdateBoardFishCoordinates();
    void TryInitializeOpponentFish();
    void TryInitializePlayerFishPositions();
    /// The word's first letter that is neither revealed nor under one of the player's fish.
    std::optional<LetterIndex> TryGetSeededFishHint(const TargetLocation& location) const;

    /// Reorders the list at random so that no element keeps its place.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = Count(list) - 1; i > 0; --i) std::swap(list[i], list[RandomInt(0, i)]);
    }

    /// Never null.
    const quenzel::Puzzle* Puzzle;
    /// One flag for each target word.
    std::vector<bool> FoundWords;
    std::vector<std::string> OtherFoundWords;
    std::vector<LetterIndex> HintIndexes;
    /// The letters revealed by `AddRandomHint`, which is also the position of the next design override.
    int HintsFound = 0;
    int OthersCount = 0;
    bool IsComplete = false;
    bool IsRewarded = false;
    /// Whether `UserState::PuzzleIsComplete` has paid for it.
    bool IsPaid = false;
    /// The day on which it was begun, which ties a daily puzzle to its day.
    int StartDay;
    std::vector<Reward> EarnedRewards;
    int TimeSpentMS = 0;
    /// Free basic hints from the player's fish.
    int FreeFishHints = 0;

    float Score = 0;
    float OpponentScore = 0;
    float PointsForLastWord = 0;
    /// Indexes `UserState::ActiveBoardFish`.
    FishCells BoardFishCoordinates;
    std::vector<BoardFish> OpponentFish;
    FishCells OpponentFishCoordinates;
    bool isPlayersTurn = true;
    std::optional<OpponentInfo> Opponent;

    /// The puzzle's checksum text when this progress began.
    std::string SavedPuzleConfig;

private:
    using WeightedLetters = std::vector<std::pair<int, LetterIndex>>;

    bool IsScriptedFirstLevel() const;
    SubmitWordResultType RegisterScriptedWord(const std::string& word, bool tracked);
    bool IsOpeningWord(const std::string& word) const;
    bool PassesMatchTutorial(const std::string& word) const;
    std::optional<SubmitWordResultType> RegisterTargetWord(const std::string& word, bool tracked);
    std::optional<SubmitWordResultType> RegisterBonusWord(const std::string& word, bool tracked);
    void RewardWord(const std::string& word, SubmitWordResult& result);
    /// The target words found, in target order, and then the bonus words.
    std::vector<std::string> PlayedWords() const;
    void RestoreWords(const Json& saved);
    void RestoreHints(const Json& saved);

    /// Whether it is a letter of an unfound word that no hint has revealed.
    bool CanHint(LetterIndex letter) const;
    WeightedLetters HiddenLetters(int wordIndex, int weightFactor, std::span<const LetterIndex> extraHints = {}) const;
    std::optional<LetterIndex> NextHintOverride() const;
    void PayForHint(HintType type, bool useFreeHint, bool payCharges);

    void CatchBoardFish(int wordIndex);
    /// Takes the fish that a newly found word uncovers off the board, and gives their points.
    int CatchFish(FishCells& cells, const std::vector<BoardFish>& fish, int wordIndex) const;
    bool IsOnFoundWord(Cell cell, int exceptWordIndex = -1) const;
    std::vector<Cell> FreeCells() const;
    void SeedStartingHints();
};

}  // namespace quenzel
