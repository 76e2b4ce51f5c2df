/*
 * Drives an animator by hand through short clips and compares what came of it: the notes that clip
 * events took, the pose left on the scene object, and the current state. Each test builds its
 * states on the fixture's one animator, sets parameters, then lets frames or seconds pass. Errors
 * that a test provokes are collected and matched by a word that they contain.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace quenzel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct AnimatorTest : test::EngineTest {
    Action Note(std::string note) {
        return {object, [this, note] { notes.push_back(note); }};
    }

    // Must stay above the animator, whose initializer uses it: members are initialized in the
    // order of their declaration.
    SceneObject& object = Root().AddChild("Thing");
    Animator& animator = object.Add<Animator>();
    std::vector<std::string> notes;
};

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndEndsOnTheLastPose) {
    animator.AddState("Rest");
    animator.AddState("Wait", Clip(1)).On("Go").SpeedFrom("Haste").Then("Move");
    animator.AddState("Move", Clip(0.2f)
                                  .ShiftX(object, {{0, 0}, {0.2f, 10}})
                                  .Event(0.2f, Note("end"))
                                  .Event(0, Note("start"))
                                  .Event(0.1f, Note("middle")));
    // At this speed the one-second Wait is over within a frame. The time left over must not run on
    // into Move, where just the event at 0 has fired after two frames.
    animator.SetFloat("Haste", 9999);
    animator.SetTrigger("Go");
    Frames(2);
    EXPECT_THAT(notes, ElementsAre("start"));
    engine->Step(5);
    Frames(5);
    EXPECT_THAT(notes, ElementsAre("start", "middle", "end"));
    EXPECT_EQ(object.shift.x, 10);
    EXPECT_EQ(animator.CurrentState().normalizedTime, 1);
}

TEST_F(AnimatorTest, TriggersWaitForAStateThatTakesThemAndFlagsHold) {
    animator.AddState("Intro", Clip(0.5f)).Then("Idle");
    animator.AddState("Idle").When("Spinning", false, {"Spin"});
    animator.AddState("Spin", Clip(0.1f).Event(0.1f, Note("lap"))).When("Spinning", true, {"Idle"}).Loop();
    animator.AddState("Bow", Clip(0.1f).Event(0, Note("bow"))).On("Bow", {"Idle"}).Then("Idle");
    // Set during Intro, the trigger is kept until Idle, the one state that Bow may follow. Spin
    // could follow Idle too, but Bow goes first. Intro and Bow take 0.6 s of the 0.85, which
    // leaves time for two laps of 0.1 s and not for a third, due at 0.9 s.
    animator.SetTrigger("Bow");
    animator.SetBool("Spinning", true);
    RunFor(0.85);
    EXPECT_THAT(notes, ElementsAre("bow", "lap", "lap"));
    animator.SetBool("Spinning", false);
    Frames();
    EXPECT_EQ(animator.CurrentState().name, "Idle");

    animator.SetTrigger("Typo");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Typo")));
}

/// A component with a field of its own that an animation writes.
struct Gauge : Component {
    void OnAnimated() override { shown.push_back(level); }

    float level = 0;
    std::vector<float> shown;
};

TEST_F(AnimatorTest, AFieldIsWrittenAndAnnouncedAndASampledClipFiresNoEvent) {
    Gauge& gauge = object.Add<Gauge>();
    const Clip fill = Clip(1).Field(gauge, gauge.level, {{0, 0}, {1, 10, Ease::Linear}}).Event(0.5f, Note("half"));
    fill.Sample(0.25f);
    EXPECT_EQ(gauge.level, 2.5f);
    EXPECT_THAT(gauge.shown, ElementsAre(2.5f));
    EXPECT_TRUE(notes.empty());

    animator.AddState("Fill", fill).SpeedFrom("Speed");
    animator.SetFloat("Speed", 2);
    // At double speed 0.3 s reaches 0.6 of the clip, past the event at 0.5. The next 0.3 s would
    // reach 1.2 and is held at the end, so the level is exactly 10.
    RunFor(0.3);
    EXPECT_THAT(notes, ElementsAre("half"));
    RunFor(0.3);
    EXPECT_EQ(gauge.level, 10);
    EXPECT_EQ(gauge.shown.back(), 10);
}

TEST_F(AnimatorTest, AnEventThatThrowsEndsOnlyItself) {
    animator
        .AddState("Wave", Clip(0.2f)
                              .ShiftX(object, {{0, 0}, {0.2f, 10, Ease::Linear}})
                              .Event(0.1f, {object, [] { throw std::runtime_error("cramp"); }})
                              .Event(0.1f, Note("after"))
                              .Event(0.2f, Note("end")))
        .Then("Rest");
    animator.AddState("Rest");
    RunFor(0.5);
    EXPECT_THAT(notes, ElementsAre("after", "end"));
    EXPECT_EQ(animator.CurrentState().name, "Rest");
    EXPECT_EQ(object.shift.x, 10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cramp")));
}

TEST_F(AnimatorTest, HidingPausesAClipAndItsLaterEvents) {
    // The animator sits on the object that its clip hides, so it stops there, with the event of
    // the same moment still to come.
    animator.AddState("Only", Clip(0.1f).Hide(0.05f, object).Event(0.05f, Note("after")));
    RunFor(1);
    EXPECT_TRUE(notes.empty());
    object.SetActive(true);
    Frames();
    EXPECT_THAT(notes, ElementsAre("after"));
}

}  // namespace
}  // namespace quenzel
