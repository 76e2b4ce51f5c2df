/*
 * Looks words up in WordNet and checks base forms, the order of senses and which senses are left
 * out.
 */
#include <gmock/gmock.h>

#include "definitions/definitions.h"

namespace quenzel {
namespace {

using testing::HasSubstr;

TEST(WordNet, FindsBaseWordsPutsCommonSensesFirstAndDropsOffensiveOnes) {
    // The word given here is one whose senses must not appear, which the look at CAT below relies
    // on.
    const WordNet wordNet({"FELINE"});

    // HOPED and HOPPED must be told apart, while SEED, NUMBER and BOSS only look inflected and
    // stay whole.
    const std::pair<const char*, const char*> baseWords[] = {{"MICE", "mouse"},    {"HOPED", "hope"}, {"HOPPED", "hop"},
                                                             {"BOXES", "box"},     {"ARE", "be"},     {"SEED", "seed"},
                                                             {"NUMBER", "number"}, {"BOSS", "boss"}};
    for (const auto& [word, base] : baseWords) EXPECT_EQ(wordNet.Senses(word).at(0).lemma, base) << word;

    EXPECT_THAT(wordNet.Senses("DOG").at(0).gloss, HasSubstr("domesticated"));
    EXPECT_THAT(wordNet.Senses("WHO"), testing::IsEmpty()) << "an abbreviation is not the word";
    EXPECT_THAT(wordNet.Senses("FAIRY"), testing::SizeIs(1));
    for (const Sense& sense : wordNet.Senses("CAT")) EXPECT_THAT(sense.gloss, testing::Not(HasSubstr("feline")));
    EXPECT_THAT(wordNet.Senses("YEAST"), testing::Contains(testing::Field(&Sense::gloss, HasSubstr("asexually"))))
        << "a word is not what it contains";

    // SAW is both the past of see and a noun: the verb comes first, but the choice must not crowd
    // out the tool.
    const std::vector<Sense> shown = ChooseSenses(wordNet.Senses("SAW"), "SAW");
    EXPECT_EQ(shown.at(0).lemma, "see");
    EXPECT_THAT(shown, testing::Contains(testing::Field(&Sense::gloss, HasSubstr("toothed blade"))));
}

}  // namespace
}  // namespace quenzel
