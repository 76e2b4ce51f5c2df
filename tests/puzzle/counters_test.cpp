/*
 * Checks how a number on screen counts up to the values set on it, by running simulated time
 * between them and reading back the text.
 */
#include "puzzle/turns/tickup_text.h"
#include "support/engine_test.h"

namespace quenzel {
namespace {

struct CounterTest : test::EngineTest {
    CounterTest() {
        counter.text = shown;
        counter.animatedSpeed = 1;
        Frames();
    }

    int Shown() const { return std::stoi(shown.text); }

    // Declared before the two references, since members are initialised in order and both
    // components are added to this object.
    SceneObject& object = Root().AddChild("Score");
    Text& shown = object.Add<Text>();
    TickupText& counter = object.Add<TickupText>();
};

TEST_F(CounterTest, TheFirstValueShowsAtOnceAndEachLaterOneIsCountedTo) {
    counter.SetText(10);
    EXPECT_EQ(Shown(), 10);

    counter.SetText(30);
    RunFor(0.5);
    EXPECT_GT(Shown(), 10);
    EXPECT_LT(Shown(), 30);
    const int halfway = Shown();
    // Setting the target it is already counting to must not start the count over or drop below the
    // number shown.
    counter.SetText(30);
    Frames();
    EXPECT_GE(Shown(), halfway);
    RunFor(0.6);
    EXPECT_EQ(Shown(), 30);

    // A new value in mid-count counts on from the value set last, not from the number on show.
    counter.SetText(40);
    RunFor(0.5);
    EXPECT_LT(Shown(), 40);
    counter.SetText(50);
    Frames();
    EXPECT_EQ(Shown(), 40);
    RunFor(1.1);
    EXPECT_EQ(Shown(), 50);
}

TEST_F(CounterTest, AHiddenCounterShowsItsValueAtOnce) {
    counter.SetText(5);
    counter.SetText(25);
    RunFor(0.3);
    object.SetActive(false);
    EXPECT_EQ(Shown(), 25);

    counter.SetText(45);
    // No frame runs before this check, so a hidden counter has to write its text within SetText.
    EXPECT_EQ(Shown(), 45);
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(Shown(), 45);
}

}  // namespace
}  // namespace quenzel
