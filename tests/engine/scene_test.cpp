/*
 * Checks in which order components and routines get their turns, and when they stop getting them.
 * Witnesses and routines write into one journal of the fixture; a test changes the scene, lets
 * frames pass and compares what Taken() hands over, which also empties the journal for the next
 * stretch. Several changes take hold only while a frame runs, so where Frames() stands in a test
 * matters. Exceptions from steps and routines are collected by TakeErrors().
 */
#include "engine/scene/singleton.h"
#include "support/engine_test.h"

namespace quenzel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Notes every step that it is given.
struct Witness : Component {
    explicit Witness(Journal& journal) : journal(journal) {}
    void Note(const std::string& step) { journal.push_back(Object().name + ":" + step); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    Journal& journal;
};

struct SceneTest : test::EngineTest {
    // The engine has to go before the journal: tearing it down can still disable a Witness or
    // release a routine's frame, and both write there. Left to the base class, it would go after
    // the journal had been destroyed.
    ~SceneTest() override { engine.reset(); }
    Component& Host() { return Root().AddChild("Host").Add<Component>(); }
    Journal Taken() { return std::exchange(journal, {}); }

    // Takes its arguments by value, so that the routine's frame owns them; a reference could
    // dangle once the wait suspends it.
    Routine Note(Wait wait, std::string note) {
        co_await wait;
        journal.push_back(note);
    }

    /// Notes when its frame is released, however that comes about.
    Routine Hold(Action first) {
        // A shared_ptr calls its deleter even for a null pointer, so this notes the moment when
        // the frame's locals go, be it at the end, by an exception or while waiting.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { journal.push_back("released"); });
        co_await NextFrame();
        first();
        journal.push_back("went on");
        co_await Seconds(1);
        journal.push_back("ended");
    }

    Journal journal;
};

TEST_F(SceneTest, StepsComeInOrderAndOnlyWhileShown) {
    SceneObject& a = Root().AddChild("a");
    SceneObject& b = a.AddChild("b");
    a.Add<Witness>(journal);
    b.Add<Witness>(journal);
    Root().AddChild("hidden").SetActive(false).Add<Witness>(journal);
    Frames();
    // Awake and Enable come as a pair for each object, parent first; the later steps each go round
    // both objects before the next begins. The hidden object is not even woken.
    EXPECT_THAT(Taken(), ElementsAre("a:Awake", "a:Enable", "b:Awake", "b:Enable", "a:Start", "b:Start", "a:Update",
                                     "b:Update", "a:Late", "b:Late"));
    a.SetActive(false);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a:Disable", "b:Disable"));

    a.SetActive(true);
    // Destroying waits for the end of the frame: b still gets its updates, and a Ref to it holds
    // until then. Start is not repeated after the pause in being shown.
    b.Destroy();
    const Ref<SceneObject> stale = b;
    EXPECT_TRUE(stale);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a:Enable", "b:Enable", "a:Update", "b:Update", "a:Late", "b:Late", "b:Disable",
                                     "b:Destroy"));
    EXPECT_FALSE(stale);
    EXPECT_THROW(stale->Destroy(), std::logic_error);
}

TEST_F(SceneTest, WaitsEndAtTheirPointOfTheFrame) {
    Component& host = Host();
    bool open = false;
    host.Run(Note(Seconds(0.5f), "seconds"));
    host.Run(Note(EndOfFrame(), "end"));
    host.Run(Note(NextFrame(), "frame"));
    host.Run(Note(Until([&] { return open; }), "open"));
    host.Run(Note(Until([] { return true; }), "at once"));
    EXPECT_THAT(Taken(), ElementsAre("at once"));
    // Half a second is not over after 29 frames but is after the 30th.
    Frames(29);
    EXPECT_THAT(Taken(), ElementsAre("frame", "end"));
    open = true;
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("seconds", "open"));
}

TEST_F(SceneTest, GameTimeFollowsTheScaleAndPassesOverAHitchButRealTimeDoesNot) {
    Component& host = Host();
    Clock::Get().timeScale = 0.5f;
    host.Run(Note(Seconds(1), "game"));
    host.Run(Note(RealSeconds(1), "real"));
    // At half speed 1.1 real seconds are 0.55 of the game's; the game's second is over only in the
    // next stretch, at 1.05.
    RunFor(1.1);
    EXPECT_THAT(Taken(), ElementsAre("real"));
    EXPECT_FLOAT_EQ(FrameTime(), 0.5f * FrameSeconds);
    RunFor(1);
    EXPECT_THAT(Taken(), ElementsAre("game"));

    const double before = Clock::Get().Time();
    engine->Step(10);
    EXPECT_FLOAT_EQ(FrameTime(), 0.5f * Clock::MaxFrameTime);
    EXPECT_NEAR(Clock::Get().Time() - before, 0.5f * Clock::MaxFrameTime, 1e-6);
}

TEST_F(SceneTest, ARoutineStopsWithItsHostEvenFromWithin) {
    for (const auto end :
         {+[](SceneObject& host) { host.Destroy(); }, +[](SceneObject& host) { host.SetActive(false); }}) {
        Component& host = Host();
        // Ending the host does not cut the routine off in mid-run: it goes on to its next wait,
        // and is released there without noting that it ended.
        const RoutineHandle handle = host.Run(Hold({host, [&] { end(host.Object()); }}));
        RunFor(2);
        EXPECT_THAT(Taken(), ElementsAre("went on", "released"));
        EXPECT_FALSE(handle.IsRunning());
    }
    Root().AddChild("hidden").SetActive(false).Add<Component>().Run(Note(Until([] { return true; }), "ran"));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsRoutine) {
    Component& host = Host();
    const RoutineHandle failing = host.Run(Hold([] { throw std::runtime_error("oops"); }));
    // The handle and the test are parameters, not captures, because the lambda is gone after this
    // statement while the routine's frame keeps its parameters.
    host.Run([](SceneTest& test, RoutineHandle other) -> Routine {
        co_await other;
        co_await test.Note(NextFrame(), "carried on");
    }(*this, failing));
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("released", "carried on"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

/// Fails in every step it is given.
struct Faulty : Component {
    void Update() override { throw std::runtime_error("faulty update"); }
    void LateUpdate() override { throw std::runtime_error("faulty late update"); }
    void OnPause(bool) override { throw std::runtime_error("faulty pause"); }
};

TEST_F(SceneTest, AnExceptionInAStepEndsOnlyThatStep) {
    Root().AddChild("a").Add<Faulty>();
    Root().AddChild("b").Add<Witness>(journal);
    Frames();
    engine->SetPaused(true);
    EXPECT_THAT(Taken(), ElementsAre("b:Awake", "b:Enable", "b:Start", "b:Update", "b:Late"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("faulty update"), HasSubstr("faulty late update"), HasSubstr("faulty pause")));
    engine->SetPaused(false);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("b:Update", "b:Late"));
    // Resuming calls OnPause too, and a component that threw keeps getting its steps, which makes
    // three again.
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SceneTest, ACallbackMayDropItselfAndIsSkippedOnceItsOwnerIsGone) {
    Component& owner = Host();
    Action action = {owner, [&, note = std::string(40, 'x')] {
                         // The closure must outlive the action that held it, as its note is still
                         // read on the next line.
                         action = nullptr;
                         journal.push_back(note.substr(0, 1));
                     }};
    const Action copy = action;
    // The owner lasts until the frame ends, so the first call runs and the copy, called after
    // that, does not.
    owner.Object().Destroy();
    action();
    Frames();
    copy();
    EXPECT_THAT(journal, ElementsAre("x"));
}

struct Keeper : Singleton<Keeper> {
    void Awake() override { BecomeInstance(); }
};

TEST_F(SceneTest, ALoadKeepsOnlySurvivorsAndTheFirstSingleton) {
    World::Get().AddScene("First", [](SceneObject& root) {
        root.AddChild("Keeper").Add<Keeper>();
        root.AddChild("Prop");
    });
    World::Get().LoadScene("First");
    EXPECT_FALSE(Keeper::Instance);
    Frames();
    const Ref<Keeper> first = Keeper::Instance;
    const Ref<SceneObject> prop = Root().FindChild("Prop");

    World::Get().LoadScene("First");
    Frames();
    EXPECT_TRUE(first && first == Keeper::Instance);
    EXPECT_FALSE(prop);
    // The surviving Keeper and the new Prop; a second Keeper would make three.
    EXPECT_EQ(Root().Children().size(), 2u);

    RestartEngine();
    EXPECT_FALSE(Keeper::Instance);
}

}  // namespace
}  // namespace quenzel
