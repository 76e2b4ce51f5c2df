/*
 * Drives the overlay manager inside a running game and checks the order in which overlays open,
 * close and call back. The fixture registers small templates of its own and moves the game to a
 * bare window, which writes the overlay events it hears into a journal. Callbacks write into the
 * same journal, so a single list shows how events and callbacks interleave. The tests show
 * overlays through the UI, let game time pass where something has to animate, and then compare the
 * journal or the overlay that is up.
 */
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "state/ux_state.h"
#include "support/game_test.h"
#include "ui/overlays/generic_message_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Types that the game has no use for, and so no templates.
constexpr OverlayType A = OverlayType::L1_1, B = OverlayType::L1_2, C = OverlayType::GachaFTUE;
constexpr OverlayType Fleeting = OverlayType::GachaFTUE2, Question = OverlayType::GachaForced;
constexpr OverlayType TapAway = OverlayType::NotificationPermission;
constexpr WindowType Bare = WindowType::PuzzleGroupsList;

/// A screen that notes what it hears, and takes a moment to leave.
struct Listener : OrvWindow, ScreenReporter {
    // Entries carry the name of the scene object rather than the overlay type, so Question, whose
    // template sets no name here, is noted as "Overlay".
    void OnShowOverlay(FTUEOverlay* overlay) override { journal->push_back("shown " + overlay->Object().name); }
    void OnCloseOverlay(FTUEOverlay* overlay) override { journal->push_back("closed " + overlay->Object().name); }
    // The half second keeps a screen switch open long enough for a second request to arrive in the
    // middle of it.
    void TransitionOut(Action cb) override { RunAfter(0.5f, cb); }
    void TrackOverlaySuppressed(quenzel::WindowType, OverlayType showing, OverlayType suppressed) override {
        journal->push_back(NameOf(showing) + " suppressed " + NameOf(suppressed));
    }
    // Points into the fixture, which sets it whenever the scene is built, so a reloaded window
    // carries on with the same journal.
    Journal* journal;
};

// Closes from inside its own Show, so the manager has to cope with an overlay that is done before
// the call to show it returns.
struct FleetingOverlay : FTUEOverlay {
    void Show(FTUEOverlays& manager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override {
        FTUEOverlay::Show(manager, cb, cfg);
        Close();
    }
};

/// Closes at a tap anywhere, and has an intro of half a second.
FTUEOverlay& BuildTapAway(SceneObject& parent) {
    FTUEOverlay& overlay = theme::BareOverlay(parent);
    overlay.Object().AddChild("Anywhere").Fill().Add<Button>().OnClick(overlay, &FTUEOverlay::Close);
    overlay.Animator = overlay.Object().Add<Animator>();
    overlay.Animator->AddState("Hidden");
    overlay.Animator->AddState("Intro", Clip(0.5f)).On("PlayAnimation");
    return overlay;
}

struct OverlaysTest : test::GameTest {
    OverlaysTest() {
        // The builder runs again at every load of the window, which is what `loads` counts.
        World::Get().AddScene(NameOf(Bare), [this](SceneObject& root) {
            Listener& window = theme::Window<Listener>(root, Bare).window;
            window.journal = &journal;
            UI().reporter.Connect(window);
            ++loads;
        });
        auto& registry = UI().OverlayManager->OverlaysConfig;
        // Existing entries for these four types go first, so that the templates added below are
        // the ones left for them.
        std::erase_if(registry, [](const auto& config) {
            return config.overlayType == A || config.overlayType == B || config.overlayType == Question ||
                   config.overlayType == TapAway;
        });
        for (const auto& [type, name] : {std::pair(A, "A"), {B, "B"}, {C, "C"}}) {
            // The capture copies a pointer to a literal, so the template still has its name once
            // the loop is over.
            registry.push_back({type, [name = name](SceneObject& parent) -> FTUEOverlay& {
                                    FTUEOverlay& overlay = theme::Dialog(parent, name).overlay;
                                    overlay.Object().name = name;
                                    return overlay;
                                }});
        }
        registry.push_back({Fleeting, theme::BareOverlay<FleetingOverlay>});
        registry.push_back({TapAway, BuildTapAway});
        registry.push_back(
            {Question, [](SceneObject& parent) -> FTUEOverlay& { return BuildTwoButtonOverlay(parent, "?", "?"); }});
        game.Wait(2);
        UI().ShowScreen(Bare);
        game.Await(Bare);
    }

    // Captures the fixture, so the action must not run after the test has ended.
    Action Note(std::string note) {
        return Action::Unowned([this, note] { journal.push_back(note); });
    }
    Action Opens(OverlayType type) {
        return Action::Unowned([type] { UI().ShowOverlay(type); });
    }
    // Empties the journal as it reads it, so the next expectation sees just what happened since.
    Journal Taken() { return std::exchange(journal, {}); }

    Journal journal;
    int loads = 0;
};

TEST_F(OverlaysTest, ShowingOneClosesTheOtherFirst) {
    UI().ShowOverlay(A, Note("A's callback"));
    UI().ShowOverlay(B, Opens(C));
    EXPECT_THAT(Taken(), ElementsAre("shown A", "A's callback", "closed A", "shown B"));

    // Closing B runs its callback, which opens C. C is therefore up when A's turn comes, so A is
    // suppressed, yet A's callback still runs although A was not shown this time.
    UI().ShowOverlay(A, Note("dropped"));
    EXPECT_THAT(Taken(), ElementsAre("shown C", "closed B", "GachaFTUE suppressed L1_1", "dropped"));
    EXPECT_EQ(game.Overlay(), C);
}

TEST_F(OverlaysTest, ClosingTwiceOrDuringShowLeavesTheNextOverlayVisible) {
    UI().ShowOverlay(A, Opens(B));
    FTUEOverlay& first = *UI().OverlayManager->ActiveOverlay;
    first.Close();
    // A's callback has opened B, so neither this second Close nor the null one below may touch B.
    // The tap on "Close" needs B to be still there.
    first.Close();
    UI().OverlayManager->CloseOverlay(nullptr);
    game.Tap("Close");
    game.Await(OverlayType::Unconfigured);

    journal.clear();
    UI().ShowOverlay(Fleeting, Opens(C));
    // The overlay that closed itself is reported neither as shown nor as closed, and the C opened
    // by its callback stays up.
    EXPECT_THAT(journal, ElementsAre("shown C"));
    game.Tap("Close");
}

TEST_F(OverlaysTest, OnlyTheFirstAnswerCountsAndNoAnswerIsNo) {
    for (const bool answered : {true, false}) {
        UXState::Instance->YesAction = Note("yes");
        UXState::Instance->NoAction = Note("no");
        UI().ShowOverlay(Question);
        // Closing without an answer runs NoAction. After "Yes", the closing that follows must not
        // add a "no".
        game.Tap(answered ? "Yes" : "Close");
        game.Await(OverlayType::Unconfigured);
        EXPECT_THAT(Taken(), ElementsAre("shown Overlay", answered ? "yes" : "no", "closed Overlay"));
    }

    UI().ShowGenericOverlay(OverlayType::GenericMultiButtonOverlay, "Title", "Message", Opens(A), Note("no"), "Sure");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Sure"));
    // Taps go by the name of the button's object, "Yes", while its label reads "Sure".
    game.Tap("Yes");
    EXPECT_EQ(game.Overlay(), A);
}

TEST_F(OverlaysTest, OneThatComesUpByItselfTakesNoTapUntilItsIntroHasPlayed) {
    // Under the overlay, a tap anywhere on the screen opens it.
    UI().ActiveScene->Object().AddChild("Open").Fill().Add<Button>().OnClick(Opens(TapAway));
    const Vec2 anywhere = Screen::Get().Size() / 2.0f;
    const struct {
        const char* way;
        std::function<void()> open;
        bool takesATapAtOnce;
    } cases[] = {
        {"at a tap", [&] { game.Tap(anywhere); }, true},
        {"by itself", [&] { UI().ActiveScene->RunAfter(0.1f, Opens(TapAway)); }, false},
    };
    for (const auto& [way, open, takesATapAtOnce] : cases) {
        SCOPED_TRACE(way);
        open();
        game.Await(TapAway, 1);
        // This tap falls within the intro's half second. It closes an overlay that a tap opened,
        // and is ignored by one that came up by itself.
        game.Tap(anywhere);
        EXPECT_EQ(game.Overlay(), takesATapAtOnce ? OverlayType::Unconfigured : TapAway);
        game.Wait(0.5);
        // If the overlay has already closed, another tap would hit the button beneath and open it
        // again.
        if (game.Overlay() == TapAway) game.Tap(anywhere);
        EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    }
}

TEST_F(OverlaysTest, TheFrameRateIsUpOnlyWhileAnOverlayMoves) {
    UI().ShowOverlay(A);
    game.Step(3);
    EXPECT_EQ(Clock::Get().FrameRate(), 60);
    game.Wait(1);
    EXPECT_THAT(UI().FrameRateManager.Requests(), IsEmpty());
    EXPECT_EQ(Clock::Get().FrameRate(), 30);
}

TEST_F(OverlaysTest, ADoubleSwitchLoadsOnceAndCarriesWhatIsOpen) {
    UI().ShowUpdate = true;
    UI().OfferUpdate(*UI().ActiveScene);
    UI().ShowOverlay(A);
    UI().ShowScreen(Bare);
    // Arrives while the switch to Bare is under way and has no effect: the window ends as Bare,
    // and the loads go from the fixture's 1 to 2.
    UI().ShowScreen(WindowType::MainMenuScene);
    game.Wait(3);
    EXPECT_EQ(game.Window(), Bare);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(game.CanTap("Close"));

    UI().OfferUpdate(*UI().ActiveScene);
    game.Tap("No");
    EXPECT_FALSE(UI().ShowUpdate);
}

}  // namespace
}  // namespace quenzel
