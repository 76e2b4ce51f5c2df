/*
 * Feeds presses, moves, releases and wheel turns to the global input, lets frames pass so that the
 * engine delivers them, and checks what the controls on one canvas made of them. Layout is tested
 * in the same way: rectangles are set up, a frame settles them, and their world corners are
 * compared with sums done by hand. Coordinates are canvas units with y pointing up, on a canvas
 * 1440 wide and at least 2560 high. Input and screen are shared objects, so what one step leaves
 * in them, such as a window size, still holds for the next.
 */
#include "engine/input/input.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace quenzel {
namespace {

struct ControlsTest : test::EngineTest {
    // The press and the move are both waiting when the first frame starts, so the engine has to
    // take them apart itself. The release comes after two frames, once the drag has been seen.
    void Drag(Vec2 from, Vec2 to) {
        Input::Get().Press(from);
        Input::Get().Move(to);
        Frames(2);
        Input::Get().Release(to);
        Frames();
    }

    SceneObject& AddCounter(SceneObject& parent, Vec2 size) {
        return parent.AddChild("Button").SetSize(size).Add<Button>().OnClick(parent, [this] { ++clicks; }).Object();
    }

    SceneObject& canvas = AddCanvas(Root(), "Canvas");
    int clicks = 0;
};

TEST_F(ControlsTest, AnchorsFollowTheParentAndMovingKeepsThePlace) {
    SceneObject& bar = canvas.AddChild("Bar").AlongTop(200, {.left = 40, .top = 10});
    SceneObject& badge = bar.AddChild("Badge").SetSize({100, 50}).Pin(Anchor::BottomRight, {-10, 0});
    // The bar's top is 2560 - 10 and its bottom 200 below that, at 2350. The badge's right edge
    // lies 10 inside the bar's, at 1430, and its left edge 100 before that.
    EXPECT_EQ(bar.WorldRect(), (Rect{{40, 2350}, {1440, 2550}}));
    EXPECT_EQ(badge.WorldRect(), (Rect{{1330, 2350}, {1430, 2400}}));

    // The new parent doubles everything inside it, so the badge's own offset and scale must change
    // for its world rectangle to stay the same.
    badge.SetParentInPlace(canvas.AddChild("Zoomed").SetScale(2));
    EXPECT_EQ(badge.WorldRect(), (Rect{{1330, 2350}, {1430, 2400}}));
}

TEST_F(ControlsTest, TallerWindowsGetMoreHeightAndWiderOnesSideBars) {
    const struct {
        glm::ivec2 window;
        float height;
        Rect viewport;
        Vec2 topLeftPixel;
    } cases[] = {
        {{540, 960}, 2560, {{0, 0}, {540, 960}}, {0, 0}},
        {{540, 1200}, 3200, {{0, 0}, {540, 1200}}, {0, 0}},
        {{1080, 960}, 2560, {{270, 0}, {810, 960}}, {270, 0}},
    };
    SceneObject& bar = canvas.AddChild("Bar").AlongTop(200);
    // The width is 1440 units in each case. At 540 pixels that is 0.375 pixels to a unit, so 1200
    // pixels of height give 3200 units. The window of 1080x960 is too wide for 2560 units of
    // height: the picture takes 540 pixels of it and leaves (1080 - 540) / 2 = 270 on either side.
    for (const auto& [window, height, viewport, topLeftPixel] : cases) {
        Screen::Get().Resize(window);
        Frames();
        EXPECT_EQ(Screen::Get().Size(), Vec2(1440, height));
        EXPECT_EQ(Screen::Get().Viewport(), viewport);
        EXPECT_EQ(Screen::Get().FromWindow(topLeftPixel), Vec2(0, height));
        EXPECT_EQ(bar.WorldRect(), (Rect{{0, height - 200}, {1440, height}}));
    }
    // The inset is counted in units, not pixels: 2560 - 100 = 2460, in the window that the last
    // case left.
    Screen::Get().unsafeTop = 100;
    EXPECT_EQ(Screen::Get().SafeArea(), (Rect{{0, 0}, {1440, 2460}}));
}

TEST_F(ControlsTest, NestedLayoutsSettleInOneFrame) {
    const StackStyle style{.spacing = 10, .padding = Insets::All(20), .stretches = true, .fitsLength = true};
    SceneObject& column = AddColumn(canvas, "Column", style).SetWidth(440).Pin(Anchor::BottomLeft);
    SceneObject& row = AddRow(column, "Row").SetHeight(60);
    row.AddChild("Fixed").SetSize({100, 60});
    SceneObject& rest = Flexible(row.AddChild("Rest").SetHeight(40));
    column.AddChild("Hidden").SetHeight(999).SetActive(false);
    SceneObject& grid = AddGrid(column, "Grid", {.columns = 2, .fitsHeight = true});
    grid.AddChild("1");
    grid.AddChild("2");
    SceneObject& third = grid.AddChild("3");
    Frames();
    // The height is 20 + 60 + 10 + 200 + 20: padding, row, one gap, two grid rows of 100, padding.
    // The hidden child adds neither its height nor a gap. Inside the row the fixed 100 leaves 300
    // of the 400 units for the flexible child, and the lone third cell is centred in its grid row.
    EXPECT_EQ(column.Size(), Vec2(440, 310));
    EXPECT_EQ(rest.WorldRect(), (Rect{{120, 240}, {420, 280}}));
    EXPECT_EQ(third.WorldRect(), (Rect{{170, 20}, {270, 120}}));
}

TEST_F(ControlsTest, OnlyAPressAndReleaseOnTheTopmostButtonClicks) {
    const Vec2 center = AddCounter(canvas, {200, 200}).WorldPosition();
    // Adding 50 on both axes stays inside the button, which reaches 100 from its centre; adding
    // 500 ends far outside, so one of the two drags clicks.
    Drag(center, center + 50.0f);
    Drag(center, center + 500.0f);
    EXPECT_EQ(clicks, 1);

    Input::Get().Press(center);
    Input::Get().Cancel();
    Frames(2);
    SceneObject& cover = AddCanvas(Root(), "Cover", 1).Add<TouchBlocker>().Object();
    Drag(center, center);
    EXPECT_EQ(clicks, 1);

    cover.touchable = false;
    Drag(center, center);
    EXPECT_EQ(clicks, 2);
}

/// Notes each pointer event that it hears, once for a run of drags.
struct PointerWitness : Component, PressHandler, DragHandler {
    void Note(std::string event) {
        // Drops a drag that directly follows another, since their number depends on the step
        // length. Any other event is kept even when repeated, so that a doubled one fails the
        // test.
        if (events.empty() || events.back() != event || event != "drag") events.push_back(std::move(event));
    }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent& event) override { Note(fmt::format("begin at {}", event.position.x)); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

    std::vector<std::string> events;
};

TEST_F(ControlsTest, PointerEventsComeInOrder) {
    auto& pad = canvas.AddChild("Pad").SetSize({200, 200}).Pin(Anchor::BottomLeft).Add<PointerWitness>();
    Input::Get().Press({100, 100});
    Frames();
    Input::Get().Move({140, 100});
    Frames();
    Input::Get().Move({400, 100});
    Frames();
    // Leaving the pad did not end the press: coming back before the release still clicks, although
    // a drag is under way, and the click falls between the release and the end of the drag.
    Input::Get().Move({100, 100});
    Input::Get().Release({100, 100});
    Frames(2);
    EXPECT_THAT(pad.events,
                testing::ElementsAre("down", "begin at 140", "drag", "exit", "drag", "enter", "up", "click", "end"));
}

TEST_F(ControlsTest, AClickHandlerMayThrowOrDestroyItsOwnButtonWithoutHarmToTheOthers) {
    Button& button = canvas.AddChild("Button").SetSize({200, 200}).Add<Button>();
    const Vec2 center = button.Object().WorldPosition();
    button.OnClick(button, [] { throw std::runtime_error("jammed"); });
    button.OnClick(button, [&] { button.Object().Destroy(); });
    // Runs although the first handler threw and the second destroyed the button, and that is the
    // one click counted. The second drag finds no button.
    button.OnClick(button, [&] { ++clicks; });
    const Ref<Button> kept = button;
    Drag(center, center);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(kept);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("jammed")));
    Drag(center, center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AScrollTakesThePressCoastsAndSpringsBack) {
    ScrollView& view = AddScrollView(canvas, "List");
    const Vec2 center = view.Object().SetSize({400, 400}).WorldPosition();
    // The button fills content 1000 high in a view of 400, so the view can scroll by 600 at most.
    // The first press is 400 below the centre, on the button's rectangle but outside the view, and
    // must not reach it.
    AddCounter(view.content->SetHeight(1000), {400, 1000});
    Drag(center - Vec2(0, 400), center - Vec2(0, 400));
    Drag(center, center + Vec2(0, 100));
    EXPECT_EQ(clicks, 0) << "clipped, then scrolled";
    RunFor(3);
    // The drag itself covers only 100; coasting does the rest, and the view comes to rest exactly
    // at its far end.
    EXPECT_EQ(view.Position(), 600);
    EXPECT_FALSE(view.IsMoving());

    Input::Get().Wheel(center, 1);
    RunFor(3);
    EXPECT_NEAR(view.Position(), 350, 20);
}

TEST_F(ControlsTest, AFastDragIsReportedInShortSteps) {
    auto& slider = canvas.AddChild("Slider").Fill().Add<Slider>();
    slider.maxValue = 1440;
    float last = 0, longest = 0;
    // The exchange hands back the previous value while storing the new one, so each difference is
    // one step. With a slider 1440 wide and a maximum of 1440, a step in value equals the distance
    // dragged.
    slider.onChanged = {slider, [&](float value) { longest = std::max(longest, value - std::exchange(last, value)); }};
    Drag({0, 100}, {1400, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 1400);
    EXPECT_LE(longest, Input::MaxDragStep);
}

}  // namespace
}  // namespace quenzel
