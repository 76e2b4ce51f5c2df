#pragma once

#include <string>
#include <vector>

// When a found word earns the praise banner.

namespace quenzel {

struct LongWords {
    int length = 0;
    /// Few enough that finding one is always worth praise.
    bool areFew = false;
};

LongWords LongWordStatus(const std::vector<std::string>& targets);

/// Whether a word is praised. The chance is `wordsSinceFeelgood` tenths: praise sets it to 0, so that the next word
/// goes without, and each word that goes without raises it by a tenth. A rare find is praised unless one just was.
bool TakePraise(int& wordsSinceFeelgood, bool isRareFind);

}  // namespace quenzel
