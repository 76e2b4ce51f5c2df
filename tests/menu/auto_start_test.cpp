/*
 * Plays the way from a finished level through the menu into the next one, and checks which
 * overlays come between, in which order, and when play must not go on by itself. Most tests bring
 * a player to the menu with Arrive, adjusting the saved state through a callback, then drive the
 * game by taps and waits. What was shown is gathered either by looking at the active overlay at
 * intervals or from the reports that the game writes, which also catch overlays that come and go
 * between two looks.
 */
#include "driver/levels.h"
#include "engine/animation/animator.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"
#include "support/menu_test.h"
#include "support/reports.h"
#include "tanks/overlays/cutscene_overlay.h"

namespace quenzel {
namespace {

using enum OverlayType;

/// A player for whom play goes on by itself from the menu.
class AutoStartTest : public test::MenuTest {
protected:
    /// Comes back to the menu as from a finished level, and answers every overlay until the next level is on screen.
    /// Gives the overlays in the order in which they came.
    std::vector<OverlayType> ReturnAndAnswerUntilTheNextLevel() {
        PuzzleAutoStart::SetAutoStart(true);
        Return();
        std::vector<OverlayType> shown;
        // Each look waits a quarter of a second, so the loop gives up after about 100 seconds of
        // waiting instead of hanging when the level never comes.
        for (int looks = 0; game.Window() != WindowType::PuzzleScene; ++looks) {
            if (looks > 400) throw DriveError("The next level never started: {}", game.Describe());
            const OverlayType overlay = game.Overlay();
            // An overlay stays up over several looks and is noted once. One that closes and comes
            // back with no other between them is not noted again either; one that returns after
            // another is.
            if (overlay != Unconfigured && (shown.empty() || shown.back() != overlay)) shown.push_back(overlay);
            if (overlay != Unconfigured) AcceptPrompt(game);
            game.Wait(0.25);
        }
        EXPECT_EQ(game.Overlay(), Unconfigured) << "Something of the menu came along into the level";
        return shown;
    }

    // Finishes a quest without playing: the progress is set directly, and the quest then has to
    // evaluate itself to count as complete. The quests must have been started before, so that the
    // slot is there.
    static void Accomplish(int slot) {
        Quests().progresses.at(slot).progress = 1000;
        Quests().progresses.at(slot).EvaluateIfComplete();
    }
};

TEST_F(AutoStartTest, APromptThatIsDueComesFirstAndLeadsOnIntoTheLevel) {
    // Just enough happiness for the first decoration of the first tank, read from the design data
    // so that the case keeps working when the numbers there change.
    const int firstDecoration = DesignInformation::Instance->FishTankConfig[0].Decorations[0].RequiredHappiness;
    const struct {
        const char* player;
        Veteran veteran;
        std::function<void()> edit;
        // The whole sequence that is expected, not a selection. An empty list means that the
        // player goes straight into the level.
        std::vector<OverlayType> prompts;
    } cases[] = {
        {"with no fish after the first level",
         {.level = 2, .fish = 0, .decorations = 0, .shells = 0},
         [] {},
         {GameIntroOverlay}},
        {"who has just met quests",
         {.level = 4, .fish = 1, .decorations = 0, .shells = 0},
         [] { Quests().status = ObjectivesStatus::Unviewed; },
         {QuestFTUE, FTUE_PlayNextLevel}},
        {"who finished a quest before meeting quests",
         {.level = 4, .fish = 1, .decorations = 0, .shells = 0},
         [] {
             // The quests are started and the first one is finished while they still count as
             // unviewed. The introduction must then come before the reward, and the reward before
             // the prompt to play.
             Quests().status = ObjectivesStatus::Unviewed;
             Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false);
             Accomplish(0);
         },
         {QuestFTUE, QuestRewardOverlay, FTUE_PlayNextLevel, CutsceneOverlay}},
        {"at the fifth level", {.level = 5, .fish = 1, .decorations = 0, .shells = 0}, [] {}, {FTUE_PlayNextLevel}},
        {"who can grow the reef",
         {.level = 20, .decorations = 0, .shells = 0},
         [firstDecoration] { User().EarnedHappiness.currency = firstDecoration; },
         {BuyDecoOverlay, CutsceneOverlay}},
        {"with nothing to be told", {.level = 20, .shells = 0}, [] {}, {}},
    };
    for (const auto& [player, veteran, edit, prompts] : cases) {
        SCOPED_TRACE(player);
        Arrive(veteran, edit);
        // The first arrival, before any play, only waits for a tap.
        game.WaitUntil([] { return !UI().IsShowingOverlay(); });
        const std::vector<OverlayType> shown = ReturnAndAnswerUntilTheNextLevel();
        // Compares names instead of enum values, so that a failure tells which overlays came.
        std::vector<std::string> names;
        for (const OverlayType overlay : shown) names.emplace_back(NameOf(overlay));
        std::vector<std::string> expected;
        for (const OverlayType overlay : prompts) expected.emplace_back(NameOf(overlay));
        EXPECT_EQ(names, expected);
    }
}

TEST_F(AutoStartTest, AQuestsHappinessIsCountedUpBeforeTheNextLevelAndNeverOverAPopUp) {
    const struct {
        const char* player;
        Veteran veteran;
        std::function<void()> edit;
        std::vector<std::string> prompts;
    } cases[] = {
        {"past the guides", {.level = 20, .shells = 0}, [] {}, {"QuestRewardOverlay", "CutsceneOverlay"}},
        {"whom a guide leads into the next level",
         {.level = 4, .fish = 1, .decorations = 0, .shells = 0},
         [] {},
         {"QuestRewardOverlay", "FTUE_PlayNextLevel", "CutsceneOverlay"}},
        {"who is to meet the daily puzzle, which the next level opens",
         {.level = 12, .shells = 0},
         [] { User().HasSeenDailyPuzzleFTUE = false; },
         {"QuestRewardOverlay", "DailyPuzzleQuestIntro", "FTUE_PlayDailyPuzzle", "CutsceneOverlay"}},
    };
    for (const auto& [player, veteran, edit, prompts] : cases) {
        SCOPED_TRACE(player);
        // The first quest takes the words of one level, and its reward is happiness.
        Arrive(veteran, [edit] {
            // The case's own edit comes first and the quests are reset after it, so each case
            // starts with the first quest whatever its level.
            edit();
            Quests().completedObjectivesCount = 0;
            Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false);
        });
        // A guide may lead into the level.
        game.WaitUntil([] { return UI().IsShowingOverlay(); }, 1);
        // Accepting a guide's prompt already leads into the level; Play is tapped only where there
        // was no prompt to accept.
        if (!AcceptPrompt(game)) game.Tap("Play");
        SolveLevel(game);
        test::Reports reports(game.Options().dataFolder);
        // Discards the reports of the arrival and of the level just solved, so that the later
        // Take() begins with the way back to the menu.
        reports.Take();

        // Frame by frame until the next level is on screen: whether an overlay lay over a pop-up of the menu, and where
        // the cutscene's bar stood.
        bool overAPopUp = false;
        std::vector<float> bar;
        // Gives false each time on purpose: WaitUntil then runs for its full time and calls this
        // at each frame, which is what gathers the readings.
        const auto watch = [&] {
            const auto* menu = dynamic_cast<const MainMenu*>(UI().ActiveScene.Get());
            // Once true it stays true, so a single frame with an overlay over the pop-up is enough
            // to fail the case.
            overAPopUp |= menu && menu->dailyPuzzle->IsPopupOpen() && UI().IsShowingOverlay();
            // The qualified name means the class; without it the enumerator of the same name,
            // brought in by the using above, would be found first.
            const auto* count = dynamic_cast<const quenzel::CutsceneOverlay*>(UI().OverlayManager->ActiveOverlay.Get());
            if (count) bar.push_back(count->HappinessProgressBar->Percent());
            return false;
        };
        // The menu has to be awaited first. The game is still on the solved level's screen here,
        // which is a PuzzleScene too, so waiting for that alone would end at once.
        for (const WindowType window : {WindowType::MainMenuScene, WindowType::PuzzleScene}) {
            for (int looks = 0; game.Window() != window || UI().IsSwitchingScreens(); ++looks) {
                if (looks > 400) throw DriveError("{} never came: {}", NameOf(window), game.Describe());
                // The cutscene is left alone so that its count runs to the end; accepting it could
                // cut the bar's movement short.
                if (game.Overlay() != OverlayType::CutsceneOverlay) AcceptPrompt(game);
                game.WaitUntil(watch, 0.25);
            }
        }
        EXPECT_FALSE(overAPopUp);

        std::vector<std::string> shown;
        for (const Json& report : reports.Take()) {
            const Json& properties = report["properties"];
            // The reports are in order, so the first view of a level ends the visit to the menu.
            // Pop-ups from then on belong to the next level.
            if (report["event"] == "windowViewed" && properties["windowID"] == "PuzzleScene") break;
            if (report["event"] == "popupViewed" && properties["windowID"] == "MainMenuScene")
                shown.push_back(properties["popupID"].get<std::string>());
        }
        EXPECT_EQ(shown, prompts);
        // Without readings there is no first or last one to compare. Each case lists the cutscene
        // among its prompts, so its absence from the reports has already failed above.
        if (bar.empty()) continue;
        // The reef's bar has moved on to the happiness that the quest brought.
        const auto needed = static_cast<float>(Tanks().CurrentTank().FishTankConfig().RequiredHappiness);
        const auto nextNeeds = static_cast<float>(Tanks().NextTankConfig()->RequiredHappiness);
        const auto happiness = static_cast<float>(Tanks().GetTotalHappiness(false));
        EXPECT_LT(bar.front(), bar.back());
        // The bar shows the way from this tank's requirement to the next one's. With requirements
        // of 100 and 300, for example, a happiness of 150 gives 50 / 200 = 0.25.
        EXPECT_FLOAT_EQ(bar.back(), (happiness - needed) / (nextNeeds - needed));
    }
}

TEST_F(AutoStartTest, AnOverlayThatCutsTheCountShortShowsAndTheCountAndTheLevelFollowIt) {
    Arrive({.level = 20, .shells = 0}, [] {
        Quests().completedObjectivesCount = 0;
        Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false);
    });
    game.Tap("Play");
    SolveLevel(game);
    test::Reports reports(game.Options().dataFolder);
    reports.Take();
    game.Tap("Continue");
    game.Await(FeedFishOverlay);
    game.Tap("Continue");
    game.Await(QuestRewardOverlay);
    game.Tap("Collect");
    game.WaitUntil([] { return UI().OverlayManager->ActiveType == CutsceneOverlay; }, 30);
    // Lets the count get under way, so that the refill interrupts it instead of coming before it.
    game.Wait(0.5);
    // As an offer that the store's start brings can.
    bool refillClosed = false;
    UI().ShowOverlay(RefillStamina, {UI().Object(), [&refillClosed] { refillClosed = true; }});
    game.Wait(1);
    EXPECT_EQ(game.Overlay(), RefillStamina);
    // The refill must stay until the player closes it; the cutscene beneath may neither close nor
    // replace it.
    EXPECT_FALSE(refillClosed);
    game.Tap("Close");
    game.Await(WindowType::PuzzleScene);

    std::vector<std::string> shown;
    for (const Json& report : reports.Take()) {
        if (report["event"] == "popupViewed" && report["properties"]["windowID"] == "MainMenuScene")
            shown.push_back(report["properties"]["popupID"].get<std::string>());
    }
    // The cutscene is reported twice because it is shown again after the refill that cut it short,
    // and the level starts only after that.
    EXPECT_THAT(shown,
                testing::ElementsAre("QuestRewardOverlay", "CutsceneOverlay", "RefillStamina", "CutsceneOverlay"));
}

TEST_F(AutoStartTest, DecliningTheRefillThatAPromptLedToLeavesThePlayerOnTheMenu) {
    Arrive({.level = 5, .fish = 1, .decorations = 0, .shells = 0});
    game.Await(FTUE_PlayNextLevel);
    game.Tap("Continue");
    game.Await(WindowType::PuzzleScene);
    // Takes away exactly what the player has. With no stamina and the level not marked as paid
    // for, Continue leads to the refill and not into the level.
    User().AddCurrency(-User().Stamina.Currency(), CurrencyType::Stamina);
    User().HasSpentStaminaForCurrentLevel = false;

    Return();
    game.Await(FTUE_PlayNextLevel);
    game.Wait(1);
    game.Tap("Continue");
    game.Await(RefillStamina);
    game.Tap("Close");
    // Time enough for a prompt or a level to come back by itself, which is what must not happen
    // after the refill is declined.
    game.Wait(3);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    EXPECT_EQ(game.Overlay(), Unconfigured) << "The prompt and the refill come back one after the other";
}

TEST_F(AutoStartTest, AFinishedDailyPuzzleStaysOnTheMenuUntilPlayIsTapped) {
    Arrive({.shells = 0});
    PuzzleAutoStart::SetAutoStart(true);
    game.Tap("DailyPuzzle");
    game.Await(WindowType::PuzzleScene);
    SolveLevel(game);
    game.Tap("Continue");
    game.Await(WindowType::MainMenuScene);
    // Auto start is switched on, so a wait is needed to show that it does not act after a daily
    // puzzle.
    game.Wait(5);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    EXPECT_TRUE(game.Shows("1/2"));

    game.Tap("Play");
    game.Await(WindowType::PuzzleScene);
    // Play leads to the level that the player has reached, not to another daily puzzle.
    EXPECT_EQ(UI().PuzzleOnScreen(), User().CurrentProgressionLevel()->Puzzle);
}

TEST_F(AutoStartTest, TheDailyGiftsLeadOnToADecorationThatIsDue) {
    const int firstDecoration = DesignInformation::Instance->FishTankConfig[0].Decorations[0].RequiredHappiness;
    Arrive({.decorations = 0, .shells = 0}, [firstDecoration] { User().EarnedHappiness.currency = firstDecoration; });
    game.Await(BuyDecoOverlay);
    // A whole day away makes the gifts due at the restart. The decoration was left unbought
    // before, so it is due again once they are collected.
    game.Away(ZotTime::SecondsPerDay);
    game.Restart();
    game.Await(DailyCatchRewardOverlay);
    game.Tap("Collect");
    game.Await(BuyDecoOverlay);
}

TEST_F(AutoStartTest, ThePlayButtonShinesOnceAVisitAndNothingWigglesBesideATooltip) {
    const auto shone = [] { return Menu().PlayAnimators.at(0)->CurrentState(1).name == "Sheen"; };
    // One animator in any of the three groups is enough, so a false result means that the whole
    // row is still.
    const auto wiggling = [] {
        const MainMenu& menu = Menu();
        for (const auto* group : {&menu.DailyCatchAnimators, &menu.GachaAnimators, &menu.PlayAnimators}) {
            for (const auto& animator : *group) {
                if (animator->GetBool("Wiggle")) return true;
            }
        }
        return false;
    };
    // At the eighth level nothing else calls for attention, and the chain then points at play with a tooltip.
    Arrive({.level = 8, .fish = 2, .decorations = 0, .shells = 0});
    EXPECT_TRUE(shone());
    // Stops the test if there is no tooltip, since the check for stillness would then say nothing
    // about it.
    ASSERT_TRUE(Menu().IsTooltipActive());
    EXPECT_FALSE(wiggling());

    // Past the guided levels there is no tooltip, and the play button calls attention to itself.
    Arrive({.level = 12, .fish = 2, .decorations = 0, .shells = 0},
           [] { User().LastDailyBoxDate = UserState::CurrentDailyBoxDate(); });
    EXPECT_TRUE(shone());
    EXPECT_FALSE(Menu().IsTooltipActive());
    EXPECT_TRUE(wiggling());
}

}  // namespace
}  // namespace quenzel
