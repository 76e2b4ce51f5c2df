/*
 * Plays the game as a player would, by spelling words, tapping named buttons and letting game time
 * pass, then checks the screen, the balances and the user state. The tests first set flags and
 * levels on User() and DesignInformation, because these decide which guide or prompt is due, and
 * only then open a puzzle or spell the word that brings it up. Waits between steps matter, since
 * overlays, banners and messages come and go with time. Where a flag has to outlive the session,
 * the test restarts the game before reading it.
 */
#include "base/files.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/resources/localisation.h"
#include "engine/screen.h"
#include "puzzle/tutorials/first_level_guide.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/puzzle_test.h"
#include "ui/widgets/feel_good_message.h"

namespace quenzel::test {
namespace {

using enum CurrencyType;
using Tutorials = PuzzleTest;

TEST_F(Tutorials, TheFirstLevelLeadsThroughItsTwoWords) {
    game.Wait(2);
    EXPECT_TRUE(game.Shows("spell CAT"));
    Play("ACT");
    // ACT is on this board but is the guide's second word, so spelling it early must leave its
    // cells empty and the guide on CAT.
    EXPECT_EQ(OnBoard("ACT"), "...");
    EXPECT_TRUE(game.Shows("spell CAT"));
    Play("CAT");
    EXPECT_TRUE(game.Shows("spell ACT"));
    // None of the helpers may be tapped while the guide leads, or the player could leave its path.
    for (const char* button : {"Hint", "Rocket", "Bullseye", "Bonus"}) EXPECT_FALSE(game.CanTap(button)) << button;

    game.Spell("ACT");
    EXPECT_FALSE(game.Shows("spell"));
    game.Tap("Continue");
    game.Await(OverlayType::FeedFishOverlay, 0);
    EXPECT_EQ(User().CurrentLevelNumber(), 2);
}

// A tap on a single letter has to go through the same refusal as a dragged word: sound, banner
// text and animator state, with the guide still on its first step.
TEST_F(Tutorials, TheFirstLevelRefusesATappedLetterAsItRefusesAWord) {
    game.Wait(2);
    game.Spell("C");
    EXPECT_TRUE(Heard("InvalidWord"));
    EXPECT_EQ(Scene().InvalidWordText->text, "C");
    EXPECT_EQ(Scene().animator->CurrentState().name, "InvalidWord");
    EXPECT_TRUE(game.Shows("spell CAT"));
}

TEST_F(Tutorials, TheFirstLevelShowsTheWordsItTurnsDownClearOfItsGuideAndItsBoard) {
    game.Wait(2);
    const PuzzleScene& scene = Scene();
    const SceneObject& bubble = *scene.guide->FtuePopupBackground;
    float boardTop = 0;
    for (const auto& cell : scene.board->GetAllTargetLetters()) {
        // World y grows upwards, so the largest max.y over all target cells is the upper edge of
        // the board.
        boardTop = std::max(boardTop, cell->Object().WorldRect().max.y);
    }
    // The guide hides while the player drags, but the word spelled stays where its popup will come back.
    const float bubbleTop = bubble.WorldRect().max.y;
    // Presses the first tile and moves to the second without letting go, so the spelled letters
    // are still on show while they are measured. Cancel then ends the drag.
    const auto tiles = view::Tiles();
    Input::Get().Press(tiles.at(0).point);
    game.Step(2);
    Input::Get().Move(tiles.at(1).point);
    game.Step(2);
    const SceneObject& spelled = *scene.SelectedWordBackground;
    ASSERT_TRUE(spelled.IsActiveInScene());
    EXPECT_GT(spelled.WorldRect().min.y, std::max(bubbleTop, boardTop));
    EXPECT_THAT(view::Texts(), testing::Contains(scene.SelectedWordText.Get()));
    Input::Get().Cancel();
    game.Wait(2);

    // A tapped letter and two letters that make no word in the guide's first step; in its second, a found word
    // repeated, and repeated again, which is also said in a message.
    const struct {
        // The rows build on each other and must stay in order. Where found is not empty it is
        // played first, so row three finds CAT and then repeats it, and row four repeats it once
        // more without finding anything new.
        std::string found, word;
        const SceneObject& banner;
        const Text& text;
        // Whether the message is expected next to the banner. Only the second repeat of CAT brings
        // it up.
        bool says;
    } cases[] = {
        {"", "C", *scene.InvalidWordBackground, *scene.InvalidWordText, false},
        {"", "CT", *scene.InvalidWordBackground, *scene.InvalidWordText, false},
        {"CAT", "CAT", *scene.DupeWordBackground, *scene.DupeWordText, false},
        {"", "CAT", *scene.DupeWordBackground, *scene.DupeWordText, true},
        {"", "TC", *scene.InvalidWordBackground, *scene.InvalidWordText, false},
    };
    const SceneObject& message = scene.MessageAnimator->Object();
    for (const auto& [found, word, banner, text, says] : cases) {
        SCOPED_TRACE(word);
        if (!found.empty()) Play(found);
        game.Spell(word);
        game.Wait(0.2);
        ASSERT_TRUE(bubble.IsActiveInScene());
        // Measured anew in each row, because the bubble's text changes once CAT is found and its
        // size may change with it.
        const float below = std::max(bubble.WorldRect().max.y, boardTop);
        EXPECT_GT(banner.WorldRect().min.y, below);
        EXPECT_LT(banner.WorldRect().max.y, Screen::Get().Size().y);
        EXPECT_EQ(text.text, word);
        EXPECT_THAT(view::Texts(), testing::Contains(&text));
        ASSERT_EQ(message.IsActiveInScene(), says);
        if (says) {
            // Three things share the space here: from the bottom up they are the guide or board,
            // the message and the banner, and none may overlap.
            EXPECT_GT(message.WorldRect().min.y, below);
            EXPECT_LT(message.WorldRect().max.y, banner.WorldRect().min.y);
            EXPECT_EQ(scene.MessageText->text, Tr("FoundTarget"));
            EXPECT_THAT(view::Texts(), testing::Contains(scene.MessageText.Get()));
        }
        // Lets the banner and message run out. The last row expects no message, so the one from
        // the row before must be gone by then.
        game.Wait(2.5);
    }

    // And the praise that a found word may earn.
    scene.feelGoodMessage->Show();
    game.Wait(0.4);
    const Text& praise = *scene.feelGoodMessage->text;
    EXPECT_GT(praise.Object().WorldRect().min.y, std::max(bubble.WorldRect().max.y, boardTop));
    EXPECT_THAT(view::Texts(), testing::Contains(&praise));
}

TEST_F(Tutorials, PromptsComeOneWithEachWordAndHintsAreTriedForFree) {
    using enum OverlayType;
    Become(game, {.level = 900});
    UserState& user = User();
    user.HasSeenBonusFTUE = user.HasRatedUs = user.HasSeenChallengeFTUE = user.HasFreeCoins = false;
    user.HasSeenBasicHintFTUE = user.HasSeenRocketFTUE = user.HasSeenBullseyeFTUE = user.HasSeenSurveyPopup = false;
    DesignInformation& design = *DesignInformation::Instance;
    // Both levels are set to the one being played, so that the free coins and the survey fall due
    // in this same puzzle.
    design.FreeCoinsLevelNumber = design.SurveyLevel = 900;
    design.NumberOfFreeCoins = 25;
    design.SurveyUrl = "https://example.org/survey";
    OpenPuzzle(game);

    // The list is in the order in which the prompts must come. Each round answers one prompt and
    // then does what brings up the next.
    for (const OverlayType due : {RateUs, Challenge, BasicHintFTUE, RocketUse, BullseyeUse, FreeCoins, Survey}) {
        game.Await(due, 0);
        game.Tap(due == RateUs || due == Survey ? "NotNow" : "Okay");
        game.Wait(3.5);
        // The free bullseye cannot be cancelled, so a cell must be picked before play goes on.
        if (due == BullseyeUse) {
            EXPECT_FALSE(game.CanTap("Cancel"));
            game.Tap("Pick");
            game.Wait(1);
        } else if (due != RocketUse) {  // The last rocket brings up the next prompt, as the bullseye does.
            game.Spell(game.Unfound().front());
        }
    }
    game.Await(Unconfigured, 0);
    // Declining at level 900 puts the next asking at level 1000.
    EXPECT_EQ(user.RateUsReaskLevel, 1000);
    EXPECT_EQ(Balance(Coin), 25);
    EXPECT_EQ(Balance(Buck), 85);
    EXPECT_TRUE(user.HasDailyBasicHint && user.HasDailyRocketHint && user.HasDailyBullseyeHint);

    // Outside its tutorial the bullseye can be backed out of, unlike in the loop above. EEL then
    // brings up the Bonus prompt, which was still unseen because none of the seven prompts before
    // it was that one.
    game.Tap("Bullseye");
    game.Tap("Cancel");
    game.Spell("EEL");
    game.Await(Bonus, 0);
}

TEST_F(Tutorials, TheDictionaryIsShownOnItsWord) {
    Open({.level = 5});
    User().HasSeenDictionaryFTUE = false;
    Play("REEF");
    game.Await(OverlayType::FTUE_Dictionary, 0);
    game.Tap("Okay");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("coral"));
    // The flag is read after a restart, which shows that it was saved and not just set in memory.
    game.Restart();
    EXPECT_TRUE(User().HasSeenDictionaryFTUE);
}

TEST_F(Tutorials, TheDictionaryWaitsForAnOverlayThatIsShowing) {
    Open({.level = 5});
    User().HasSeenDictionaryFTUE = false;
    game.Spell("REEF");
    // Put up right after the word, before any waiting, so that it is already showing when the
    // dictionary falls due. Two seconds later it must still be there, and only closing it lets the
    // dictionary in.
    UI().ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, "A message", "It came first.");
    game.Wait(2);
    EXPECT_EQ(game.Overlay(), OverlayType::GernericSingleButtonOverlay);
    game.Tap("Okay");
    game.Await(OverlayType::FTUE_Dictionary);
}

TEST_F(Tutorials, AnyRatingEndsTheAskingAndOnlyTheBestOpensTheStorePage) {
    for (const int stars : {3, 5}) {
        Become(game, {.level = 45});
        User().HasRatedUs = false;
        OpenPuzzle(game);
        game.Tap(fmt::format("Star{}", stars));
        // Three stars come first, so the expected count goes from 0 to 1 whether or not the list
        // is emptied between rounds.
        EXPECT_EQ(Device::Get().OpenedAddresses().size(), stars == 5 ? 1u : 0u);
        game.Restart();
        EXPECT_TRUE(User().HasRatedUs);
    }
}

TEST_F(Tutorials, AnOldSavesCoinsAndGemsAreConverted) {
    UserState& user = User();
    // Coins become as many shells, plus a hint for every 80 and a rocket and a bullseye for every
    // 150, rounded up: 81 coins give 2 hints and 1 rocket, 151 give 2 and 2. The last row lies
    // above 2^24, where single precision cannot hold odd numbers: 16,777,281 becomes 16,777,280,
    // exactly 209,716 times 80, while whole-number arithmetic would round up to 209,717.
    for (const auto& [coins, hints, rockets] :
         {std::tuple(0, 0, 0), {1, 1, 1}, {80, 1, 1}, {81, 2, 1}, {151, 2, 2}, {16'777'281, 209'716, 111'849}}) {
        // The rows share one user, so what the row before paid out is cleared first.
        for (const CurrencyType kind : {Shell, Buck, BasicHint, RocketHint, BullseyeHint}) {
            user.GetUserCurrency(kind)->currency = 0;
        }
        user.Coins.currency = coins;
        user.Gems.currency = 5;
        user.SaveVersion = 1;
        UI().ShowOverlay(OverlayType::TransitionToVersion2);
        game.Wait(0.5);
        // The hints are mentioned only if there were coins. The 5 gems, which turn into 5 bucks,
        // do not count for this.
        EXPECT_EQ(game.Shows("some hints"), coins > 0);
        game.Tap("Okay");

        std::vector<int> balances;
        for (const CurrencyType kind : {Coin, Gem, Shell, Buck, BasicHint, RocketHint, BullseyeHint}) {
            balances.push_back(Balance(kind));
        }
        EXPECT_THAT(balances, testing::ElementsAre(0, 0, coins, 5, hints, rockets, rockets));
        EXPECT_EQ(user.SaveVersion, 2);
    }
}

/// The shipped puzzles, with a group that no event names whose first puzzle has one word only.
class OneWordFirstPuzzle : public testing::Test {
protected:
    // Puts the new group in front of the shipped ones by replacing the opening of the Groups list.
    // The match is literal, so the shipped file must contain exactly this text, without spaces.
    OneWordFirstPuzzle() {
        const std::string shipped = ReadFile(ProgramFolder() / "assets/puzzles/daily.json");
        WriteFile(assets.Path() / "puzzles/daily.json",
                  ReplaceAll(shipped, R"({"Groups":[)",
                             R"({"Groups":[{"Id":"DolphinStart","Puzzles":[{"P":"T.C.A:CAT:"}]},)"));
    }

    // Belongs to the fixture, so the folder outlives the Driver that each test creates and that
    // reads from it.
    TemporaryFolder assets;
};

TEST_F(OneWordFirstPuzzle, IsPlayedOnTheScreenWithoutASecondWord) {
    Driver game({.extraAssets = {assets.Path()}});
    Become(game, {.level = 24});
    OpenPuzzle(game, &PuzzleManager::GetPuzzleGroup(PuzzleGroupId::DolphinStart).at(0));
    // Exchanging the log for an empty one makes each check see only the errors since the check
    // before.
    EXPECT_THAT(std::exchange(game.log.errors, {}), testing::IsEmpty()) << "as it opens";
    // ACT uses the same letters but is not a word of this puzzle, so it is refused.
    game.Spell("ACT");
    EXPECT_THAT(std::exchange(game.log.errors, {}), testing::IsEmpty()) << "on a refused first word";
    game.Spell("CAT");
    game.Wait(2);
    EXPECT_TRUE(Ref(view::PuzzleScreen())->state->IsComplete);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace quenzel::test
