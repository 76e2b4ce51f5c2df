#include "puzzle/praise.h"

#include "base/maths.h"
#include "base/random.h"

namespace quenzel {

LongWords LongWordStatus(const std::vector<std::string>& targets) {
    /// The longest words are few if they are no more than this share of the puzzle's.
    constexpr float FewLongWords = 0.251f;
    LongWords status;
    for (const std::string& word : targets) status.length = std::max(status.length, Count(word));
    const auto longWords = std::ranges::count(targets, status.length, Count<std::string>);
    status.areFew = static_cast<float>(longWords) <= FewLongWords * static_cast<float>(targets.size());
    return status;
}

bool TakePraise(int& wordsSinceFeelgood, bool isRareFind) {
    constexpr int Tenths = 10;
    if (wordsSinceFeelgood > 0 && (isRareFind || RandomInt(0, Tenths) < wordsSinceFeelgood)) {
        wordsSinceFeelgood = 0;
        return true;
    }
    ++wordsSinceFeelgood;
    return false;
}

}  // namespace quenzel
