/*
 * Checks the arithmetic that places crossword cells and word lists on the board, and the choice of
 * a dictionary source, with plain values and no running game.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "puzzle/board/word_layout.h"
#include "puzzle/panels/dictionary_panel.h"

namespace quenzel {
namespace {

TEST(BoardLayout, ACrosswordIsCentredAndOnlyEverShrinks) {
    // Cells are 220 apart around the board's centre: with 5 columns and 3 rows the first lies 2
    // columns left and 1 row up, at (-440, 220).
    EXPECT_EQ(CrosswordPosition({0, 0}, {5, 3}), Vec2(-440, 220));
    EXPECT_EQ(CrosswordPosition({4, 2}, {5, 3}), Vec2(440, -220));
    EXPECT_EQ(BoardScale({1100, 660}, {550, 660}), 0.5f);
    EXPECT_EQ(BoardScale({1100, 660}, {2000, 2000}), 1);
}

TEST(BoardLayout, AWordListTakesTheRowsThatShowLargest) {
    using Rows = std::vector<std::vector<int>>;
    struct Case {
        /// A challenge word's length is negative.
        std::vector<int> lengths;
        Vec2 space;
        Rows rows;
        Vec2 size;
    };
    const Case cases[] = {
        {{}, {100, 100}, {}, {0, 0}},
        {{3, 4, 6, 7}, {9000, 100}, {{7}, {6}, {4}, {3}}, {1680, 960}},
        {{6, 5, 5, 4, 3}, {1000, 1000}, {{6}, {5}, {5}, {4}, {3}}, {1440, 1200}},
        {{6, 5, 5, 4, 3}, {3000, 700}, {{6}, {5, 5}, {4, 3}}, {2640, 720}},
        {{7, 3, 3, 3, 3}, {840, 9000}, {{7}, {3}, {3}, {3}, {3}}, {1680, 1200}},  // An equal fit goes to the taller.
        {{5, -3, 4}, {1000, 1000}, {{3}, {5}, {4}}, {1200, 720}},
    };
    for (const Case& expected : cases) {
        std::vector<ListedWord> words;
        for (const int length : expected.lengths) words.push_back({Count(words), std::abs(length), length < 0});
        // The arrangement with the larger scale wins. For 6, 5, 5, 4, 3 in 3000 by 700, three rows
        // of 2640 by 720 fit at 0.97, but five rows of 1440 by 1200 at 0.58.
        const WordLayoutCandidate arranged = ArrangeWords(words, expected.space);
        Rows rows;
        for (const auto& row : arranged) {
            rows.emplace_back();
            for (const ListedWord& word : row) rows.back().push_back(word.length);
        }
        EXPECT_EQ(rows, expected.rows);
        EXPECT_EQ(ComputeLayout(arranged).size, expected.size);
    }

    // Positions are listed by word index, not by row, so word 2, alone in the first row, comes
    // last.
    EXPECT_THAT(ComputeLayout({{{2, 6}}, {{0, 4}, {1, 3}}}).positions,
                testing::ElementsAre(Vec2(-600, 0), Vec2(600, 0), Vec2(0, 240)));
}

TEST(Definitions, ComeFromTheFirstOfTheSourcesThatGiveTheMost) {
    Json entry;
    for (const char* source : {"C", "A", "B", "A", "B"}) {
        // Numbers the definitions 0 to 4 before each is added. A has 1 and 3, B has 2 and 4; A
        // wins the tie because it appears first, and C has just one.
        const std::string text = std::to_string(entry["df"].size());
        entry["df"].push_back({{"src", source}, {"pos", {{"name", "noun"}}}, {"txt", text}});
    }
    EXPECT_EQ(ChooseDefinitions(entry).source, "A");
    EXPECT_THAT(ChooseDefinitions(entry).lines, testing::ElementsAre("1. (noun) 1", "2. (noun) 3"));
    EXPECT_THAT(ChooseDefinitions(Json::object()).lines, testing::IsEmpty());
}

}  // namespace
}  // namespace quenzel
