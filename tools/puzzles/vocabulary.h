#pragma once

#include <map>

#include "words/word_lists.h"

namespace quenzel {

struct Vocabulary {
    /// Every word that the game accepts.
    WordSet accepted;
    /// Those that a puzzle may ask for, with how much of a stretch each is: 0 for the plainest.
    std::map<std::string, int> targets;
};

/// SCOWL, less and plus the lists in the folder. A word without a definition is never a target.
Vocabulary ReadVocabulary(const std::filesystem::path& listsFolder);

}  // namespace quenzel
