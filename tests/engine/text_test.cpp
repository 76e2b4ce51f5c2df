/*
 * Checks how text is measured, wrapped, shrunk and stripped of its tags. Expected widths come from
 * measuring other texts with WidthOf, not from fixed numbers, so the tests hold to the fonts' real
 * letters; heights are turned into rows by RowsOf.
 */
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace quenzel::test {
namespace {

class TextTest : public EngineTest {
protected:
    Text& Add(std::string text, TextStyle style = {}, Vec2 room = Vec2(0)) {
        return Root().AddChild("Text").SetSize(room).Add<Text>(std::move(text), style);
    }

    float WidthOf(std::string text) { return Add(std::move(text)).PreferredSize().x; }

    // With a line spacing of 1 a row is as high as the font size, so height divided by size is the
    // number of rows.
    float RowsOf(std::string text, float width) {
        return Add(std::move(text), {.wraps = true, .lineSpacing = 1}, {width, 0}).PreferredSize().y / TextStyle().size;
    }
};

TEST_F(TextTest, WrapsAtBlanksAndNewlines) {
    const float twoWords = WidthOf("reef reef");
    EXPECT_EQ(RowsOf("reef reef reef reef", twoWords), 2);
    // Slightly less room than two words need puts each word on its own row.
    EXPECT_EQ(RowsOf("reef reef reef reef", twoWords - 5), 4);
    EXPECT_EQ(RowsOf("reef\n\nreef", twoWords), 3);
    EXPECT_EQ(RowsOf("reefreefreef", twoWords), 2) << "a word that fits no row is cut";
    EXPECT_EQ(RowsOf("", twoWords), 0);
}

TEST_F(TextTest, ACentredParagraphEndsInNoLoneWord) {
    const float fourWords = WidthOf("reef reef reef reef");
    const auto widthOf = [&](Vec2 alignment) {
        // Four words fit, so filling the rows would leave 4 + 1. Centred text becomes 3 + 2 and is
        // as wide as three words; left-aligned text stays at 4 + 1.
        return Add("reef reef reef reef reef", {.alignment = alignment, .wraps = true}, {fourWords, 0}).PreferredSize();
    };
    EXPECT_EQ(widthOf(Anchor::Center), Vec2(WidthOf("reef reef reef"), 2 * 1.25f * TextStyle().size));
    EXPECT_EQ(widthOf(Anchor::Left).x, fourWords) << "ragged text keeps its rows full";
}

TEST_F(TextTest, WrappedRowsComeOutEven) {
    // Four words in room for three would leave one alone on the last row; two rows of two are as few.
    const float twoWords = WidthOf("reef reef"), room = WidthOf("reef reef reef") + 10;
    const Vec2 size = Add("reef reef reef reef", {.wraps = true, .lineSpacing = 1}, {room, 0}).PreferredSize();
    EXPECT_EQ(size.y / TextStyle().size, 2);
    EXPECT_NEAR(size.x, twoWords, 1);
    EXPECT_EQ(RowsOf("reef reef reef reef reef", room), 2) << "evening out adds no row";
    EXPECT_EQ(RowsOf("reef\nreef reef", room), 2) << "a newline still breaks";
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    const float width = WidthOf("Clownfish");
    Text& text = Add("Clownfish", {}, {width, 100});
    EXPECT_EQ(text.FittedSize(), 60);

    text.Object().SetWidth(width * 0.75f);
    // Three quarters of the width takes the size from 60 to 45. The longer name would need less
    // than 40, where shrinking stops, so it overflows.
    EXPECT_NEAR(text.FittedSize(), 45, 0.5);
    EXPECT_FALSE(text.Overflows());

    text.text = "Electric Blue Clownfish";
    EXPECT_EQ(text.FittedSize(), 40);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, PairsAreKerned) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST_F(TextTest, BoldIsSetInTheHeadingFont) {
    const TextStyle body{.font = Font::Body};
    EXPECT_EQ(Add("<b>Clownfish</b>", body).PreferredSize().x, WidthOf("Clownfish"));
    // Shows that the two fonts differ in width, without which the line above would prove nothing.
    EXPECT_NE(Add("Clownfish", body).PreferredSize().x, WidthOf("Clownfish"));
}

TEST_F(TextTest, OnlyKnownTagsAreTakenOut) {
    EXPECT_EQ(Add("<b>a</b><color=#ff0000>b</color><icon=icons/coin>c").PlainText(), "abc");
    // A closing tag goes even without its opening one, while an unknown tag, a colour that is not
    // in hex digits and a bare bracket stay as text.
    EXPECT_EQ(Add("1 < 2 <i>x</b> <color=red> <").PlainText(), "1 < 2 <i>x <color=red> <");
}

}  // namespace
}  // namespace quenzel::test
