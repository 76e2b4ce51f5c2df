#include <gmock/gmock.h>

#include "puzzle/praise.h"

namespace quenzel {
namespace {

TEST(Praise, TheLongestWordsAreFewUpToAQuarterOfThePuzzle) {
    struct Case {
        std::vector<std::string> targets;
        int length;
        bool areFew;
    };
    const Case cases[] = {
        {{"CORAL", "CAROL", "ARC", "CAR", "OAR", "COAL", "ORAL", "ORCA"}, 5, true},
        {{"CORAL", "CAROL", "CLARO", "ARC", "CAR", "OAR", "COAL", "ORAL"}, 5, false},
        {{"CORAL", "CAROL", "ARC", "CAR", "OAR", "COAL", "ORAL"}, 5, false},
        {{"CAT", "ACT"}, 3, false},
    };
    for (const Case& expected : cases) {
        const LongWords status = LongWordStatus(expected.targets);
        EXPECT_EQ(status.length, expected.length) << expected.targets.size();
        EXPECT_EQ(status.areFew, expected.areFew) << expected.targets.size();
    }
}

TEST(Praise, NeverComesTwiceInARowAndIsCertainAfterTenWordsWithout) {
    struct Case {
        int wordsSinceFeelgood;
        bool isRareFind;
        bool praised;
        int after;
    };
    const Case cases[] = {
        {0, true, false, 1},   // Just praised: not even a rare find.
        {0, false, false, 1},  //
        {1, true, true, 0},    // A rare find needs no luck.
        {10, false, true, 0},  // Ten tenths.
    };
    for (const Case& expected : cases) {
        int words = expected.wordsSinceFeelgood;
        EXPECT_EQ(TakePraise(words, expected.isRareFind), expected.praised) << expected.wordsSinceFeelgood;
        EXPECT_EQ(words, expected.after) << expected.wordsSinceFeelgood;
    }

    // Between the two, praise comes sooner or later and the chance grows by a tenth with each word that goes without.
    int words = 1, unpraised = 0;
    while (!TakePraise(words, false)) EXPECT_EQ(words, 1 + ++unpraised);
    EXPECT_LT(unpraised, 10);
    EXPECT_EQ(words, 0);
}

}  // namespace
}  // namespace quenzel
