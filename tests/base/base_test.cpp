/*
 * Pins down the edge cases of the base helpers: enum names, lenient JSON reading, text handling
 * and the random numbers.
 */
#include <gmock/gmock.h>

#include "base/bad_input.h"
#include "base/enum.h"
#include "base/json.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/text.h"

namespace quenzel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The values are out of order on purpose of the tests below: Clubs follows Spades as 11, and Joker
// is negative though it comes last.
QUENZEL_ENUM(Suit, Hearts, Spades = 10, Clubs, Joker = -1);

struct Card {
    QUENZEL_NESTED_ENUM(Face, Up, Down);
};

TEST(Enum, ValuesKnowTheirNames) {
    // The values come in the order of declaration, not of size.
    EXPECT_THAT(ValuesOf<Suit>(), ElementsAre(Suit::Hearts, Suit::Spades, Suit::Clubs, Suit::Joker));
    EXPECT_EQ(NameOf(Suit::Clubs), "Clubs");
    // A value without a name is given as its number.
    EXPECT_EQ(NameOf(static_cast<Suit>(7)), "7");
    EXPECT_EQ(ParseEnum<Card::Face>("Down"), Card::Face::Down);
    EXPECT_EQ(ParseEnum<Suit>("hearts"), std::nullopt);
}

TEST(Json, ReadingIsLenient) {
    const Json json = ParseJson(R"({"text": "12", "huge": 1e40, "half": -2.5, "yes": "True", "list": [1]})", "test");
    EXPECT_EQ(AsInt(Member(json, "text")), 12);
    // A number too large for an int is held at the largest int.
    EXPECT_EQ(AsInt(Member(json, "huge")), MaxInt);
    // The fraction is dropped towards zero; rounding down would give -3.
    EXPECT_EQ(AsInt(Member(json, "half")), -2);
    EXPECT_EQ(AsInt(Member(json, "list")), 0);
    EXPECT_TRUE(AsBool(Member(json, "yes")));
    // Asking a list for a named member is no error and reads as empty text.
    EXPECT_EQ(AsText(Member(Member(json, "list"), "missing")), "");
    EXPECT_TRUE(AsArray(Member(json, "text")).empty());
}

TEST(Json, BadTextIsNamed) {
    // The first text is cut short. The second is balanced but 100,000 levels deep, and must be
    // refused with the same kind of error.
    for (const std::string& text : {std::string("{\"a\":"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THAT([&] { ParseJson(text, "fish.json"); }, ThrowsMessage<BadInput>(HasSubstr("fish.json")));
    }
    // Brackets inside a string are no nesting, even after an escaped quote, which does not end the
    // string.
    EXPECT_NO_THROW(ParseJson("\"\\\"" + std::string(100, '[') + "\"", "brackets in a text"));
}

TEST(Text, SplitsGroupsAndCountsCharacters) {
    // Empty parts are kept, also the one after a closing separator.
    EXPECT_THAT(Split("a::b:", ':'), ElementsAre("a", "", "b", ""));
    // The search goes on behind the inserted text, or a replacement that contains the pattern
    // would never end.
    EXPECT_EQ(ReplaceAll("{0} and {0}", "{0}", "{0}!"), "{0}! and {0}!");
    EXPECT_EQ(WithThousands(-123'456), "-123,456");
    // Characters are counted, not bytes: these two take five bytes in UTF-8.
    EXPECT_EQ(FirstCharacters("é…x", 2), "é…");
    // The two bytes begin a three-byte character that the x cuts off. They become one replacement
    // character, and the x survives.
    EXPECT_EQ(DecodeUtf8("é\xE2\x80x"), U"é\uFFFDx");
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
}

TEST(Text, AnArticleFollowsTheFirstSoundOfTheName) {
    // The first letter is not enough: "Unicornfish" and "European" take "a", "Hour" takes "an",
    // and a tag in front is passed over.
    for (const auto& [name, expected] : {std::pair("Electric Blue Clownfish", "an Electric Blue Clownfish"),
                                         {"Angelfish", "an Angelfish"},
                                         {"octopus", "an octopus"},
                                         {"Pufferfish", "a Pufferfish"},
                                         {"Shark Pup", "a Shark Pup"},
                                         {"Unicornfish", "a Unicornfish"},
                                         {"Urchin", "an Urchin"},
                                         {"European Eel", "a European Eel"},
                                         {"Hour Glass", "an Hour Glass"},
                                         {"Hermit Crab", "a Hermit Crab"},
                                         {"<b>Eel</b>", "an <b>Eel</b>"}}) {
        EXPECT_EQ(WithIndefiniteArticle(name), expected) << name;
    }
}

TEST(Random, StaysInRangeAndRepeatsWithItsSeed) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Int(-2, 2);
        EXPECT_EQ(value, second.Int(-2, 2));
        seen.insert(value);
    }
    // The upper bound is left out, so 2 never comes up. The set is sorted, which allows a
    // comparison in order.
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
    // Equal bounds give that bound.
    EXPECT_EQ(first.Int(3, 3), 3);
}

}  // namespace
}  // namespace quenzel
