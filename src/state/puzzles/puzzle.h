#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/json_fwd.h"
#include "state/events/event_id.h"
#include "state/puzzles/crossword_layout.h"

namespace quenzel {

struct PuzzleGroup;

QUENZEL_ENUM(PuzzleMode, BasicPuzzle = 0, CrosswordPuzzle = 2);

/// One level of the word game. The catalogue's puzzles last for the whole run and are told apart by address.
struct Puzzle {
    QUENZEL_NESTED_ENUM(CheckErrorType, TARGET_WORD_UNFORMABLE, BONUS_WORD_UNFORMABLE, TARGET_WORD_IN_BONUS,
                        DUPE_TARGET, DUPE_BONUS, TOO_SHORT_WORD, CHALLENGE_WORD_NOT_IN_LIST, SHOULD_BE_FOURPLUS_PUZZLE);

    /// Throws `BadInput` for a malformed puzzle object.
    Puzzle(int index, const Json& object);
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    int PuzzleNumber() const { return PuzzleIndex + 1; }
    int DailyPuzzleNumber() const { return DailyPuzzleIndex + 1; }
    std::string Title() const;
    /// "L12: CATS"
    std::string DebugTitle() const;
    bool IsProgressionPuzzle() const { return !IsDailyPuzzle && !IsEventPuzzle; }
    bool IsFake() const;
    /// The shells paid for finishing it.
    int CoinsForCompletion() const;
    /// Changes whenever the words or the layout do.
    std::string GetPuzzleConfigChecksumString() const;

    /// -1 for a word that is not in the list.
    int GetTargetWordIndex(std::string_view word) const;
    int GetBonusWordIndex(std::string_view word) const;
    bool IsChallengeWord(std::string_view word) const;
    /// Empty for a word-list puzzle.
    std::span<const TargetLocation> TargetLocations() const;

    /// Logs every fault in the puzzle's word lists.
    void Check() const;
    void LogCheckError(CheckErrorType type, std::string_view detail, bool isWarning = false) const;

    /// The tiles of the wheel.
    std::vector<std::string> Letters;
    std::vector<std::string> Targets;
    /// The bonus words.
    std::vector<std::string> OtherWords;
    std::vector<std::string> ChallengeWords;
    int MinimumLetterWord = 0;
    /// Its position in its group.
    int PuzzleIndex = 0;
    const quenzel::PuzzleGroup* PuzzleGroup = nullptr;
    std::string image;
    bool IsEventPuzzle = false;
    bool IsDailyPuzzle = false;
    /// Whether it is the starter daily puzzle.
    bool IsFTUEDailyPuzzle = false;
    int DailyPuzzleIndex = 0;
    /// Seconds that an event's map waits before it can be played.
    int EventCooldown = 0;
    quenzel::EventId EventId{};
    std::string config;
    std::string DebugPuzzleType;
    /// Present exactly for a crossword puzzle.
    std::optional<quenzel::CrossModePuzzleConfig> CrossModePuzzleConfig;
    quenzel::PuzzleMode PuzzleMode = quenzel::PuzzleMode::BasicPuzzle;
    bool HasOpponent = false;
};

}  // namespace quenzel
