#pragma once

#include <map>

#include "base/json_fwd.h"
#include "puzzles/crossword.h"
#include "puzzles/plan.h"
#include "puzzles/vocabulary.h"

namespace quenzel {

/// Makes puzzles one after another, never two of the same letters, and rests the words that it has just used.
class PuzzleGenerator {
public:
    PuzzleGenerator(Vocabulary vocabulary, std::uint64_t seed);

    /// Keeps the letters of a hand-picked word from every plan but the one that names it.
    void Reserve(std::string_view keyWord);

    /// The puzzle as the puzzle files hold it. Throws `BadInput` when no letters are left that suit the plan.
    Json Make(const PuzzlePlan& plan);

private:
    /// The tiles of a puzzle.
    struct Rack {
        /// The plainest target that uses every tile.
        std::string keyWord;
        /// The other targets that the tiles spell.
        std::vector<std::string> targets;
        bool isTaken = false;
    };

    struct Choice {
        Rack* rack = nullptr;
        /// The key word, then the others from best to worst.
        std::vector<std::string> words;
        int cost = 0;
    };

    int Cost(const std::string& word) const;
    std::optional<Choice> Consider(Rack& rack, const PuzzlePlan& plan);
    std::vector<Choice> Choices(const PuzzlePlan& plan);
    Json Write(const PuzzlePlan& plan, const std::string& keyWord, std::vector<Placement> targets);
    std::string ShuffledTiles(std::string tiles);

    Vocabulary vocabulary;
    Random random;
    /// Both by their letters in alphabetical order.
    std::map<std::string, Rack> racks;
    std::map<std::string, std::vector<std::string>> anagrams;
    /// The number of the puzzle that last asked for a word.
    std::map<std::string, int> lastUsed;
    int made = 0;
};

}  // namespace quenzel
