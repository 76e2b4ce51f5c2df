/*
 * Checks the building blocks of the UI: number and time formats, carousel arithmetic, and widgets
 * that animate on a canvas in a running game. The plain tests call a function and compare its
 * result. The fixture tests build a widget on a shared canvas, let game time pass, and read back
 * texts, sizes and offsets, often in the middle of an animation. Callbacks and routines are tied
 * to a host component on that canvas, so they belong to something that lives as long as the
 * widgets do.
 */
#include "engine/draw/pictures.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "state/helpers/zot_time.h"
#include "support/game_test.h"
#include "ui/cells/loot_button.h"
#include "ui/cells/loot_cell.h"
#include "ui/cells/reward_cells.h"
#include "ui/motion/coroutine_container.h"
#include "ui/motion/ui_utils.h"
#include "ui/root/safe_area.h"
#include "ui/scroller/carousel.h"
#include "ui/theme/theme.h"
#include "ui/widgets/idle_animator.h"
#include "ui/widgets/image_effects.h"
#include "ui/widgets/modify_text.h"
#include "ui/widgets/sprite_loader.h"

namespace quenzel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Formats, AmountsAndTimes) {
    // Digits are cut, not rounded: 999'999 stays "999k", and MaxInt, 2'147'483'647, gives "2.14b"
    // rather than "2.15b". Only an exact 10'000 drops the decimal, since 10'001 reads "10.0k".
    // Below that, the number is written out with a comma.
    const std::pair<int, const char*> amounts[] = {{-5, "-5"},        {9999, "9,999"},   {10'000, "10k"},
                                                   {10'001, "10.0k"}, {999'999, "999k"}, {1'234'567, "1.23m"},
                                                   {MaxInt, "2.14b"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(AutomaticText::GetCurrencyAbbreviation(amount), text);

    // A unit is left only once its limit is passed, so 60 is "60s" and 3600 is "60m". Units that
    // are zero are skipped, as the minutes in 3601. With 3 as the limit, 90'061 loses its last
    // second: "1d 1h 1m". One second beyond 3650 days gives an empty text.
    const std::pair<int, const char*> times[] = {{60, "60s"},          {3600, "60m"},         {3601, "1h 1s"},
                                                 {90'061, "1d 1h 1m"}, {2'592'000, "4wk 2d"}, {315'360'001, ""}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(LimitedTimeFormatter::formatTime(seconds, 3), text);
    // Hours do not roll over into days: 90'005 is 25 hours and 5 seconds.
    EXPECT_EQ(LimitedTimeFormatter::formatTimeColons(90'005), "25:00:05");
}

TEST(Formats, TruncationCountsTheEllipsis) {
    ModifyText modify;
    modify.caseModificationEnabled = modify.truncationEnabled = true;
    modify.truncation = Truncation::Elipses;
    // The ellipsis takes one of the five places, so "Seahorse" keeps four letters, while "Tang"
    // fits as it is.
    modify.maxLength = 5;
    EXPECT_EQ(modify.DoModification("Seahorse"), "SEAH…");
    EXPECT_EQ(modify.DoModification("Tang"), "TANG");
}

TEST(Carousel, FindsTheNearestCopyOfAnItem) {
    // Copies of an item lie 10 apart. Item 3 near -21 could be at -27 or -17, and -17 is closer.
    // On a tie the higher copy wins: from 8, both 3 and 13 are 5 away, and the answer is 13.
    const std::array<float, 3> cases[] = {{3, -21, -17}, {3, -2, 3}, {3, 8, 13}, {5, -24, -25},
                                          {5, 16, 15},   {9, 3, -1}, {0, 5, 10}, {2, 4.5f, 2}};
    for (const auto& [item, current, nearest] : cases)
        EXPECT_EQ(Carousel::findNearestVisualIndex(item, current, 10), nearest) << item << " near " << current;
}

TEST(Carousel, ItsSelfTestPassesAndNamesACaseThatFails) {
    Log::Recorder log;
    Carousel::testFindNearestVisualIndices();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // The expected 13 is wrong on purpose. From -2.5 the copy at -7 is 4.5 away and the one at 3
    // is 5.5 away, so the check has to return false and log -7.
    EXPECT_FALSE(Carousel::testFindNearestVisualIndex(3, -2.5f, 10, 13));
    EXPECT_THAT(log.errors, ElementsAre("FAILED: findNearestVisualIndex(3, -2.5, 10) != 13( got: -7)"));
}

struct WidgetsTest : test::GameTest {
    WidgetsTest() { canvas.Add<Box>(); }

    SceneObject& canvas = AddCanvas(World::Get().Root(), "Widgets", theme::Layer::Debug);
    // Must be declared after the canvas, because members are initialized in order and this one is
    // added to it.
    Component& host = canvas.Add<Component>();
};

TEST_F(WidgetsTest, ABalanceCountsWhileShownAndIsCurrentAfterBeingHidden) {
    auto [counter, icon, amount] = theme::CurrencyCounter(canvas, "Counter", CurrencyType::Xp);
    const Text& text = amount.Object().Get<Text>();
    game.Step();
    User().AddCurrency(100, CurrencyType::Xp);
    game.Wait(0.5);
    // Half the amount after half a second: the count is still running. Hiding the counter below
    // makes it jump to the full 100.
    EXPECT_NEAR(ParseInt(text.text).value(), 50, 3);

    counter.SetActive(false);
    EXPECT_EQ(text.text, "100");
    // The balance is now 12'345. The hidden counter takes it on at once, without any game time
    // passing.
    User().AddCurrency(12'245, CurrencyType::Xp);
    EXPECT_EQ(text.text, "12.3k");
}

TEST_F(WidgetsTest, ACountdownReportsEachEndOnce) {
    Text& text = theme::Label(canvas, "");
    LimitedTimeFormatter& countdown = theme::Countdown(text, "In {time}");
    int ends = 0;
    countdown.OnTimerExpired.Add({host, [&](Text&) { ++ends; }});
    for (int round = 0; round < 2; ++round) {
        game.Step();
        // A countdown without an end time reports nothing, and one that has run out does not
        // report again. Setting a new EndTime arms it for the next round.
        EXPECT_EQ(ends, round);
        countdown.EndTime = ZotTime::SecondsFromNow(2);
        game.Wait(3);
    }
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(text.text, "In Expired");
}

TEST_F(WidgetsTest, ABarKeepsItsEndsRoundAndHidesWhenEmpty) {
    ProgressBarController& bar = theme::ProgressBar(canvas, {320, 100}).controller;
    const SceneObject& fill = bar.fillImage->Object();
    EXPECT_FALSE(fill.IsActive());
    bar.SetFill(0.01f);
    // One percent of the full 300 would be 3, but the fill does not get narrower than 80.
    EXPECT_EQ(fill.Size().x, 80);
    host.Run(bar.FillAnim(1.5f, 0.5f));
    game.Wait(1);
    // The fill stops at its full width of 300, while Percent still returns the 1.5 that was asked
    // for.
    EXPECT_EQ(fill.Size().x, 300);
    EXPECT_EQ(bar.Percent(), 1.5f);
}

TEST_F(WidgetsTest, APressedButtonComesBackWhereverTheFingerLifts) {
    theme::FaceButton& button = theme::PrimaryButton(canvas, "Button", "Press");
    const Vec2 center = button.Object().WorldPosition(), outside = center + 600.0f;
    const Vec3 rest = button.face->top->offset;
    Input::Get().Press(center);
    game.Step();
    EXPECT_LT(button.face->top->offset.y, rest.y);
    // The finger leaves the button, comes back and leaves again, so it lifts outside. The face
    // must return to where it was before the press.
    game.Drag(std::array{center, outside, center, outside});
    EXPECT_NEAR(button.face->top->offset.y, rest.y, 0.001f);
}

TEST_F(WidgetsTest, TheIdlePulseWaitsAndCanBeHeldBack) {
    auto& idle = canvas.Add<IdleAnimator>();
    std::vector<bool> pulses;
    idle.IdleCallback = {host, [&](bool pulsing) { pulses.push_back(pulsing); }};
    idle.SetPulseDisabled(true);
    idle.DelayPulse();
    // Longer than the 4 seconds in which an enabled pulse starts and ends below, so the silence
    // comes from the pulse being disabled.
    game.Wait(6);
    idle.SetPulseDisabled(false);
    idle.DelayPulse();
    game.Wait(4);
    EXPECT_THAT(pulses, ElementsAre(true, false));
}

TEST_F(WidgetsTest, TweensFollowTheirCurvesAndEndExactly) {
    SceneObject& thing = World::Get().Root().AddChild("Thing");
    CoroutineContainer sequence(host, CoroutineContainer::Type::Sequence);
    sequence.AddCoroutine(UIUtils::HyperMoveAndScaleObjectTo(thing, {100, 0, 0}, Vec3(2), 1));
    sequence.AddCoroutine(UIUtils::PopItem(thing, 1.5f, 0.4f));
    const RoutineHandle all = host.Run(sequence.WaitForAll());
    game.Wait(0.5);
    // Halfway through, the position has covered 1 - 0.5^6 of its way, which is 98.4375 of 100. The
    // scale has covered 1 - 0.5^2 of the way from 1 to 2, which is 1.75.
    EXPECT_NEAR(thing.offset.x, 98.4375f, 0.01f);
    EXPECT_NEAR(thing.scale.x, 1.75f, 0.01f);
    game.Wait(0.7);
    // At 1.2 seconds the pop is halfway through its 0.4 and at its peak: 1.5 times the scale of 2
    // that the move left. It then falls back to exactly 2.
    EXPECT_NEAR(thing.scale.x, 3, 0.1f);
    game.Wait(0.5);
    EXPECT_FALSE(all.IsRunning());
    EXPECT_EQ(thing.offset, Vec3(100, 0, 0));
    EXPECT_EQ(thing.scale, Vec3(2));

    Text& number = theme::Label(canvas, "");
    host.Run(UIUtils::TickUpNumberTextField(number, 0, 1000, 100, 0.5f, 2, false));
    game.Wait(1);
    EXPECT_NEAR(ParseInt(number.text).value(), 500, 20);
    game.Wait(2);
    EXPECT_EQ(number.text, "1000");
}

TEST_F(WidgetsTest, AStoppedTweenGivesBackItsFrameRate) {
    const auto hasOwnRequest = [] {
        // The tween's request is told from others by the length of its key alone.
        return std::ranges::any_of(UI().FrameRateManager.Requests(),
                                   [](const auto& open) { return open.first.size() == 36; });
    };
    UIUtils::StartCoroutineHF(host, UIUtils::ScaleObject(canvas.AddChild("Thing"), Vec3(2), 5));
    game.Wait(1);
    EXPECT_TRUE(hasOwnRequest());
    // Takes the host along and so stops the 5-second tween after one second. Its frame rate
    // request must go although the tween did not reach its end. Nothing may use the canvas or the
    // host after this.
    canvas.Destroy();
    game.Step(2);
    EXPECT_FALSE(hasOwnRequest());
}

TEST_F(WidgetsTest, AFlyerBowsToTheRightArrivesAndGoes) {
    const Ref<FlyingObject> flyer = BuildFlyingIcon(canvas, "icons/coin");
    flyer->SetStartAndEnd({0, 0}, {10, 0});
    // Over a distance of 10 the path bows by 2 at its middle. With SetCircular(1) it bows by 5,
    // half the distance, as a half circle does.
    EXPECT_LT(glm::distance(flyer->GetPositionForNormalizedTime(0.5f), Vec2(5, -2)), 1e-4f);
    EXPECT_LT(glm::distance(flyer->SetCircular(1).GetPositionForNormalizedTime(0.5f), Vec2(5, -5)), 1e-4f);

    Vec2 arrival(0);
    flyer->Init({0, 0}, {300, 400}, {host, [&] { arrival = flyer->Object().WorldPosition(); }}, 0.5f, 0.5f);
    game.Wait(0.4);
    // Before it sets off, the flyer is hidden by a scale of zero.
    EXPECT_EQ(flyer->Object().scale, Vec3(0));
    game.Wait(0.7);
    // The callback reads the flyer's position, so it has to run before the flyer is destroyed.
    // Afterwards the reference tests false.
    EXPECT_EQ(arrival, Vec2(300, 400));
    EXPECT_FALSE(flyer);
}

TEST_F(WidgetsTest, QueuedLootIsShownInTurn) {
    LootButton& loot = BuildLootButton(canvas);
    std::vector<int> order;
    for (const int amount : {1, 2, 3}) {
        // The amount is captured by value, because the loop variable is gone when the queued
        // reward is shown.
        loot.AnimateReward({Reward::Type::Buck, amount}, {host, [&, amount] { order.push_back(amount); }});
    }
    game.Wait(3);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_TRUE(loot.IsQueueEmpty());
}

TEST_F(WidgetsTest, RewardCellsWriteAmountsAsPlainDigitsAndNameTheRemovalOfAds) {
    const Reward shells{Reward::Type::Shell, 1000};
    LootCell& loot = BuildLootCell(canvas);
    loot.Init(shells);
    EventRewardCell& bare = BuildEventRewardCell(canvas);
    // The flag asks for the number alone; with false, a word for the kind of reward follows it.
    bare.Init(shells, true);
    EventRewardCell& worded = BuildEventRewardCell(canvas);
    worded.Init(shells, false);
    EventRewardCell& adFree = BuildEventRewardCell(canvas);
    adFree.InitAdFree();
    const std::pair<const Text*, const char*> cases[] = {
        {&*loot.Amount, "1000"}, {&*bare.text, "1000"}, {&*worded.text, "1000 Coins"}, {&*adFree.text, "Remove Ads"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text->text, expected);
}

TEST_F(WidgetsTest, ACarouselSnapsToACellAndStopsAtItsEnds) {
    auto& carousel = canvas.AddChild("Carousel").SetSize({900, 300}).Add<Carousel>();
    std::vector<int> selections;
    const auto makeCell = [](SceneObject& parent, int) -> CarouselCell& {
        return parent.AddChild("Cell").SetSize(Vec2(200)).Add<CarouselCell>();
    };
    carousel.Init(makeCell, 4, {host, [&](int index) { selections.push_back(index); }});
    carousel.SetSnapToIndices();

    game.Tap(Vec2(carousel.GetCell(1)->Object().WorldPosition()));
    game.Wait(1);
    // Three cells fit into the width of 900, so each takes 300 and cell n is centered at an offset
    // of -300 * n.
    EXPECT_EQ(carousel.CurrentOffset(), -300);

    const Vec2 center = carousel.Object().WorldPosition();
    // The finger moves by one cell, from -300 to -600, but the carousel glides on to the last
    // cell, at -900, and reports each cell on the way.
    game.Drag(std::array{center, center - Vec2(300, 0)});
    game.Wait(3);
    EXPECT_EQ(carousel.CurrentOffset(), -900);
    EXPECT_THAT(selections, ElementsAre(1, 2, 3));
    EXPECT_FALSE(carousel.GetCell(0)->Object().IsActive());
}

TEST_F(WidgetsTest, ACarouselPutBackAtItsEndIsToldOfItOnce) {
    auto& carousel = canvas.AddChild("Carousel").SetSize({900, 300}).Add<Carousel>();
    std::vector<int> selections;
    carousel.Init([](SceneObject& parent, int) -> CarouselCell& { return parent.AddChild("Cell").Add<CarouselCell>(); },
                  4, {host, [&](int index) { selections.push_back(index); }});
    int scrolls = 0;
    carousel.ScrollCallback = {host, [&] { ++scrolls; }};
    // Far beyond the last of the four cells, so the offset is held at -900. The jump counts as one
    // scroll and selects cell 3 without passing through 1 and 2.
    carousel.SetOffset(-2000);
    EXPECT_EQ(carousel.CurrentOffset(), -900);
    EXPECT_EQ(scrolls, 1);
    EXPECT_THAT(selections, ElementsAre(3));
    EXPECT_NEAR(carousel.GetCell(3)->Object().LocalPosition().x, 0, 0.5f);
}

TEST_F(WidgetsTest, AWrappingCarouselLaysOutTheNearestCopyOfEachCell) {
    auto& carousel = canvas.AddChild("Carousel").SetSize({900, 300}).Add<Carousel>();
    carousel.Init([](SceneObject& parent, int) -> CarouselCell& { return parent.AddChild("Cell").Add<CarouselCell>(); },
                  10, {host, [](int) {}});
    carousel.wrapAround = true;
    // Puts position 8.6 in the center. Cells 8 and 9 lie to either side, and cell 0 appears as its
    // copy at 10, to the right of 9. Cell 7 is 1.6 away and hidden.
    carousel.SetOffset(-900 * 8.6f / 3);
    const auto x = [&carousel](int item) { return carousel.GetCell(item)->Object().LocalPosition().x; };
    for (const int shown : {8, 9, 0}) EXPECT_TRUE(carousel.GetCell(shown)->Object().IsActive()) << shown;
    EXPECT_FALSE(carousel.GetCell(7)->Object().IsActive());
    EXPECT_LT(x(8), x(9));
    EXPECT_LT(x(9), x(0));
    // Away from the center the cells move closer together: here 240 apart instead of 300.
    EXPECT_NEAR(x(0) - x(9), 0.8f * 900 / 3, 0.5f);
    // Wrapping applies to the layout, not to this lookup: an index outside 0 to 9 gives null.
    EXPECT_EQ(carousel.GetCell(-1), nullptr);
    EXPECT_EQ(carousel.GetCell(10), nullptr);
}

TEST_F(WidgetsTest, TheRootsEffectsKeepToTheirSwitchesAndItsSpinnerCallbacksToTheirOwners) {
    UI().Sparkle();
    UI().ToggleSparkle(true);
    game.Wait(0.2f);
    EXPECT_TRUE(UI().Sparkler->emission);
    UI().ToggleSparkle(false);
    EXPECT_FALSE(UI().Sparkler->emission);

    const auto bubbling = [] { return UI().FrameRateManager.Requests().contains("UnlockBubbles"); };
    UI().PlayFishUnlockBubbles();
    game.Wait(1.5f);
    // A second call during the effect must not leave it running on: 1.2 seconds later the request
    // is gone and the bubbles are inactive.
    UI().PlayFishUnlockBubbles();
    EXPECT_TRUE(bubbling());
    game.Wait(1.2f);
    EXPECT_FALSE(bubbling());
    EXPECT_FALSE(UI().UnlockFishBubbles->Object().IsActive());

    std::vector<std::string> closed;
    SceneObject& gone = canvas.AddChild("Gone");
    for (SceneObject* owner : {&gone, &canvas.AddChild("Kept")}) {
        UI().CloseSpinnerCallbacks.Add({*owner, [&closed, owner] { closed.push_back(owner->name); }});
    }
    gone.Destroy();
    game.Step();
    UI().CloseSpinner();
    // The callbacks are used up by the first closing, so "Kept" is noted once. The one owned by
    // the destroyed object does not run at all.
    UI().CloseSpinner();
    EXPECT_THAT(closed, ElementsAre("Kept"));
}

TEST_F(WidgetsTest, TheSafeAreaGivesWayToTheBanner) {
    auto& resizer = canvas.AddChild("Safe").Add<SafeAreaResizer>();
    game.Step();
    UI().bannerSize = {Screen::Width, Screen::MinHeight * 0.02f};
    resizer.RecalculateSafeDimentions(true);
    // The banner takes 2 percent of the height, so the area ends at 0.98 when the banner counts
    // and at 1 when it does not.
    EXPECT_FLOAT_EQ(resizer.Object().anchorMax.y, 0.98f);
    resizer.RecalculateSafeDimentions(false);
    EXPECT_FLOAT_EQ(resizer.Object().anchorMax.y, 1);
}

TEST(SpriteLoader, SharesALoadAndAnswersForAMissingFile) {
    // Declared before the driver, so that the folder outlives the game that reads from it.
    const TemporaryFolder assets;
    WriteFile(assets.Path() / "streaming/wide.png", ReadFile(ProgramFolder() / "assets/pictures/icons/coin.png"));
    WriteFile(assets.Path() / "streaming/junk.png", "junk");
    Driver game({.extraAssets = {assets.Path()}});
    SceneObject& canvas = AddCanvas(World::Get().Root(), "Pictures");
    Component& host = canvas.Add<Component>();

    std::vector<std::string> answers;
    Image& doomed = theme::Icon(canvas, "", 10);
    host.Run(SpriteLoader::SetSprite("wide.png", doomed));
    // The first request loses its image right after it starts. The next request for the same file
    // must still get its answer.
    doomed.Object().Destroy();
    for (const char* name : {"wide.png", "junk.png", "absent.png"}) {
        host.Run(SpriteLoader::GetSprite(name, {host, [&](std::string picture) { answers.push_back(picture); }}));
    }
    game.Step(2);
    // A file that is no picture and a file that does not exist both answer with an empty name and
    // a warning, so a caller is not left waiting.
    EXPECT_THAT(answers, ElementsAre("streaming/wide.png", "", ""));
    EXPECT_THAT(game.log.warnings, testing::AllOf(Contains(HasSubstr("junk.png")), Contains(HasSubstr("absent.png"))));

    SceneObject& cover = canvas.AddChild("Cover");
    cover.Add<Image>(answers[0]);
    cover.Add<AspectFill>();
    game.Step();
    EXPECT_EQ(cover.Size(), Vec2(2560));
}

}  // namespace
}  // namespace quenzel
