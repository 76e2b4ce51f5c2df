/*
 * Plays scripted turns on the puzzle screen and takes pictures at chosen moments. ExhibitPuzzle
 * registers the scenes by name, and the gallery hands a scene the Stage it acts on. A scene sets
 * the player's state first, then opens a puzzle or match, then spells, taps and waits. The waits
 * decide what a picture catches, so a changed wait changes the picture even where the steps stay
 * the same.
 */
#include "driver/levels.h"
#include "driver/test_data.h"
#include "driver/view.h"
#include "engine/input/input.h"
#include "gallery/exhibits.h"
#include "puzzle/flights.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"
#include "services/ads/orv_ads_manager.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

// ShowWordList spells fixed words on this level, so another number needs words that its letters
// can spell.
constexpr int WordListLevel = 714;
constexpr int LargestBoardLevel = 900;

// The player's state has to be in place before the puzzle opens, since it decides which level that
// is.
void Open(Stage& stage, Veteran veteran) {
    Become(stage, veteran);
    OpenPuzzle(stage);
}

// No time passes between the words; the two seconds at the end are for the last word's effects.
void SpellAll(Stage& stage, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) stage.Spell(word);
    stage.Wait(2);
}

// The wait comes first, and 0 suits a caller whose last step has already waited, as after
// SpellAll. The name gains a prefix: "guide" is saved as "puzzle-guide".
void PictureAfter(Stage& stage, double seconds, const std::string& name) {
    stage.Wait(seconds);
    stage.Picture("puzzle-" + name);
}

// Neither this scene nor the next calls Open; both start from the state in which the stage
// arrives.
void ShowFirstLevel(Stage& stage) {
    PictureAfter(stage, 2.5, "guide");
    SolveLevel(stage);
    PictureAfter(stage, 2.4, "first-end");
}

void ShowFirstLevelRefusal(Stage& stage) {
    stage.Wait(2.5);
    stage.Spell("CT");
    PictureAfter(stage, 0.2, "first-refused");
}

void ShowWords(Stage& stage) {
    Open(stage, {});
    SpellAll(stage, {"BACK", "BALK", "CALK"});

    const auto tiles = view::PuzzleScreen()->Wheel().GetLettersForWord("LACK");
    // The drag is made by hand, because Spell would finish the word and this picture needs the
    // finger still down.
    Input::Get().Press(PlaceOf(*tiles[0]));
    // The last point lies 60% of the way from the third tile to the fourth, so the trail ends
    // between tiles: from x = 100 to x = 200 it would stop at 160.
    for (const Vec2 point :
         {PlaceOf(*tiles[1]), PlaceOf(*tiles[2]), Lerp(PlaceOf(*tiles[2]), PlaceOf(*tiles[3]), 0.6f)}) {
        stage.Step(6);
        Input::Get().Move(point);
    }
    PictureAfter(stage, 0.05, "dragging");
    // Ends the press before the next Spell starts a drag of its own.
    Input::Get().Cancel();

    stage.Spell("BLACK");
    PictureAfter(stage, 0.3, "found");
    // BACK was spelled in the first batch, so it is a repeat here and again below, where the
    // picture is taken.
    SpellAll(stage, {"BACK"});
    stage.Spell("BACK");
    PictureAfter(stage, 0.4, "repeated");
    stage.Wait(2);
    stage.Spell("KLB");
    PictureAfter(stage, 0.4, "invalid");

    for (const std::string panel : {"Bonus", "Loot", "Dictionary"}) {
        stage.Tap(panel);
        PictureAfter(stage, 0.5, "panel-" + panel);
        stage.Tap("Close");
    }
}

void ShowHints(Stage& stage) {
    Open(stage, {.level = 30, .bucks = 500});
    UserState::Instance->HasDailyRocketHint = true;
    UserState::Instance->AddCurrency(3, CurrencyType::BasicHint);
    // No word has been spelled yet, which is what the picture of the empty panel needs.
    stage.Tap("Dictionary");
    PictureAfter(stage, 0.5, "panel-no-words");
    stage.Tap("Close");
    stage.Tap("Rocket");
    PictureAfter(stage, 1.1, "rockets");
    stage.Wait(2);
    stage.Tap("Bullseye");
    PictureAfter(stage, 0.5, "bullseye");
}

// Runs once for the usual window and once for the tall one, so the name must differ or the
// pictures would share theirs.
void ShowLargestBoard(Stage& stage, const std::string& name) {
    Open(stage, {.level = LargestBoardLevel, .adFree = false});
    OrvAdsManager::Instance->LoadBannerAd();
    SpellAll(stage, {"SEVERAL", "SERVE", "ERASE"});
    PictureAfter(stage, 0, name);
    // Added before the level is solved, so that the end screen has a reward of 30 to show.
    UserState::Instance->AccumulatedPuzzleClusterRewards.emplace_back(Reward::Type::Gem, 30);
    SolveLevel(stage);
    PictureAfter(stage, 4.9, name + "-end");
}

void ShowWordList(Stage& stage) {
    Open(stage, {.level = WordListLevel});
    SpellAll(stage, {"SEED", "SEVERE", "RED"});
    PictureAfter(stage, 0, "word-list");
}

void ShowMinimumLength(Stage& stage) {
    Open(stage, {.level = 52});
    PictureAfter(stage, 0, "minimum-length");
}

void ShowPrompts(Stage& stage) {
    using enum OverlayType;
    Open(stage, {.level = 5});
    // Must be cleared before FREE is spelled, as that word brings up the prompt.
    UserState::Instance->HasSeenDictionaryFTUE = false;
    SpellAll(stage, {"FREE"});
    stage.Picture("overlay-FTUE_Dictionary");
    stage.Tap("Okay");
    stage.Tap("Close");

    // These amounts are set ahead of the loop for the overlays that show them.
    UserState::Instance->Coins.currency = 400;
    DesignInformation::Instance->NumberOfFreeCoins = 50;
    for (const OverlayType overlay : {Bonus, Challenge, Shuffle, BasicHintFTUE, RocketUse, BullseyeUse, AdsFree, Survey,
                                      FreeCoins, RateUs, OpponentPuzzleFTUE, TransitionToVersion2}) {
        stage.PictureOf(overlay);
    }
}

void ShowMatch(Stage& stage) {
    Become(stage, {});
    // Cleared before the match starts, or the guide would not appear.
    UserState::Instance->HasSeenOpponentPuzzleFTUE = false;
    StartMatch(stage, 2);
    stage.Tap("Okay");
    PictureAfter(stage, 1, "match-guide");
    UserPuzzleState& state = *view::PuzzleScreen()->state;
    for (BoardFish& fish : state.OpponentFish) fish.Value = 2;

    stage.Spell("AIR");
    PictureAfter(stage, 1.4, "match-scoring");
    // Waits for the text and not for a set time, so it holds however long the scoring takes.
    stage.WaitUntil([&] { return stage.Shows("Their turn"); });
    stage.Tap("You");
    PictureAfter(stage, 0.5, "match-fish");
    stage.Tap(Vec2(720, 1000));
    PictureAfter(stage, 0.5, "match-thinking");
    // Nothing is touched since the last picture, so this one comes 0.5 + 2.9 = 3.4 seconds after
    // the tap.
    PictureAfter(stage, 2.9, "match-opponent");
}

}  // namespace

void ExhibitPuzzle(Gallery& gallery) {
    gallery.Exhibit("puzzle-first-level", ShowFirstLevel);
    gallery.Exhibit("puzzle-first-refused", ShowFirstLevelRefusal);
    gallery.Exhibit("puzzle-words", ShowWords);
    gallery.Exhibit("puzzle-hints", ShowHints);
    gallery.Exhibit("puzzle-largest", [](Stage& stage) { ShowLargestBoard(stage, "largest"); });
    gallery.Exhibit("puzzle-tall", [](Stage& stage) { ShowLargestBoard(stage, "tall"); }, {.windowPixels = TallWindow});
    gallery.Exhibit("puzzle-word-list", ShowWordList);
    gallery.Exhibit("puzzle-minimum-length", ShowMinimumLength);
    gallery.Exhibit("puzzle-prompts", ShowPrompts);
    gallery.Exhibit("puzzle-match", ShowMatch, {.extraAssets = {test::DataPath("match")}});
}

}  // namespace quenzel
