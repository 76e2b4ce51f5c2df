/*
 * Lays out a row of cells around a fractional index, visualIndex, which is derived from the
 * scroller's offset. OnScroll updates that index, and UpdateUI then clamps it, changes the
 * selection, and places and stacks the cells. Clicks, steps and snapping do not move cells
 * themselves but animate the offset. In a wrapping row visualIndex and selectedIndex run on past
 * the ends, and Wrapped turns them into item numbers. Init has to come first, since the layout
 * needs at least one cell.
 */
#include "ui/scroller/carousel.h"

#include "engine/ui/button.h"
#include "state/helpers/orv_logger.h"
#include "ui/widgets/sprite_loader.h"

namespace quenzel {
namespace {

constexpr float StepSeconds = 0.125f;
constexpr float SnapCellsPerSecond = 1.5f;
/// How far the row may stray past an end before it is put back.
constexpr float EndTolerance = 0.01f;

}  // namespace

void CarouselCell::Init(std::string spriteFile, Action onTap, bool isCompleted) {
    Run(SpriteLoader::SetSprite(std::move(spriteFile), targetImage));
    TapCallback = std::move(onTap);
    completedMark->SetActive(isCompleted);
    OnCellDeselected();
}

void CarouselCell::OnCellSelected() {
    if (auto* button = Object().Find<Button>()) button->SetEnabled(true);
}

// A disabled button lets the click through to the carousel, which then moves to the cell.
void CarouselCell::OnCellDeselected() {
    if (auto* button = Object().Find<Button>()) button->SetEnabled(false);
}

// Compares the item's copy in the current repeat with those in the next and the previous one. For
// item 9 at 3 in a row of 10 these are 9, 19 and -1, and -1 wins, being 4 away against 6. Floor
// keeps this right below zero, where -21 lies in repeat -3. On a tie the higher copy wins.
float Carousel::findNearestVisualIndex(float itemIndex, float currentVisualIndex, int numberOfItems) {
    const auto count = static_cast<float>(numberOfItems);
    const float a = std::floor(currentVisualIndex / count) * count + itemIndex;
    const float b = std::abs(currentVisualIndex - (a + count)) > std::abs(currentVisualIndex - a) ? a : a + count;
    return std::abs(currentVisualIndex - b) > std::abs(currentVisualIndex - (a - count)) ? a - count : b;
}

bool Carousel::testFindNearestVisualIndex(float itemIndex, float currentVisualIndex, int numberOfItems,
                                          float expected) {
    const float got = findNearestVisualIndex(itemIndex, currentVisualIndex, numberOfItems);
    if (std::abs(got - expected) < 0.001f) return true;
    OrvLogger::LogError(fmt::format("FAILED: findNearestVisualIndex({}, {}, {}) != {}( got: {})", itemIndex,
                                    currentVisualIndex, numberOfItems, expected, got));
    return false;
}

void Carousel::testFindNearestVisualIndices() {
    struct Case {
        float item, current, expected;
    };
    // Row by row: the next copy wins, a tie goes to the higher copy, the copy in the current
    // repeat wins, the previous copy wins.
    static constexpr Case cases[] = {
        {3, -21, -17}, {3, -11, -7},  {3, -1, 3},   {3, 9, 13}, {3, 19, 23}, {3, 29, 33},
        {3, -22, -17}, {3, -12, -7},  {3, -2, 3},   {3, 8, 13}, {3, 18, 23}, {3, 28, 33},
        {5, -24, -25}, {5, -14, -15}, {5, -4, -5},  {5, 6, 5},  {5, 16, 15}, {5, 26, 25},
        {9, -27, -31}, {9, -17, -21}, {9, -7, -11}, {9, 3, -1}, {9, 13, 9},  {9, 23, 19},
    };
    for (const Case& c : cases) testFindNearestVisualIndex(c.item, c.current, 10, c.expected);
}

void Carousel::Init(const CreateCell& createFunc, int cells, Callback<int> onSelectedChanged) {
    CleanUp();
    for (const auto& cell : std::exchange(items, {})) cell->Object().Destroy();
    // Detached first, so that resetting the offset cannot reach OnScroll while the row is empty.
    OnChangeCallback = nullptr;
    SetOffset(0);
    StopAnimation();
    OnSelectedChanged = std::move(onSelectedChanged);
    visualIndex = 0;
    selectedIndex = 0;
    wrapAround = false;

    for (int index = 0; index < cells; ++index) items.emplace_back(createFunc(Object(), index));
    UpdateUI();
    // Select saw no change from 0 to 0, so the first cell is enabled here, and OnSelectedChanged
    // is not told of it.
    items.at(0)->OnCellSelected();
    OnChangeCallback = {*this, &Carousel::OnScroll};
}

CarouselCell* Carousel::GetCell(int index) const {
    return index >= 0 && index < Count(items) ? items[index].Get() : nullptr;
}

void Carousel::CleanUp() {
    for (const auto& cell : items) cell->CleanUp();
}

void Carousel::OnScroll(float offset) {
    visualIndex = IndexAt(offset);
    UpdateUI();
    ScrollCallback();
}

void Carousel::UpdateUI() {
    KeepWithinEnds();
    Select(Saturate(std::nearbyint(visualIndex)));
    width = Object().Size().x;
    for (int item = 0; item < Count(items); ++item) PlaceCell(item);
    StackFromTheMiddle();
}

/// A row that does not wrap is put back at the end it strayed past, and stops there.
void Carousel::KeepWithinEnds() {
    const float within = std::clamp(visualIndex, 0.0f, static_cast<float>(Count(items) - 1));
    if (wrapAround || std::abs(visualIndex - within) <= EndTolerance) return;
    visualIndex = within;
    PlaceOffset(OffsetOf(within));
    StopAnimation();
}

void Carousel::Select(int index) {
    const int old = std::exchange(selectedIndex, index);
    if (old == index) return;
    OnSelectedChanged(Wrapped(index));
    items[Wrapped(index)]->OnCellSelected();
    // A jump by a whole row ends on the same item, which must not lose the button that was just
    // enabled.
    if (Wrapped(old) != Wrapped(index)) items[Wrapped(old)]->OnCellDeselected();
}

// In a wrapping row of five around 4, items 0 and 1 lie more than 2.5 below and move to 5 and 6,
// while 2 and 3 stay.
float Carousel::PositionOf(int item) const {
    auto position = static_cast<float>(item);
    const auto count = static_cast<float>(Count(items));
    while (wrapAround && position > visualIndex + count / 2) position -= count;
    while (wrapAround && position < visualIndex - count / 2) position += count;
    return position;
}

// With three positions across, the middle is 0.5, the next cell to the right is at 0.83, and one
// 1.5 positions away is on the edge.
float Carousel::FractionAcross(float position) const {
    return (position - visualIndex) / static_cast<float>(numberOfVisualElements) + 0.5f;
}

/// The cell nearest the middle ends on top.
void Carousel::StackFromTheMiddle() {
    std::vector<std::pair<float, int>> byDistance;
    for (int item = 0; item < Count(items); ++item) {
        byDistance.emplace_back(std::abs(FractionAcross(PositionOf(item)) - 0.5f), item);
    }
    std::ranges::sort(byDistance);
    for (const auto& [distance, item] : byDistance) items[item]->Object().SendToBack();
}

void Carousel::PlaceCell(int item) {
    const float position = PositionOf(item);
    const float t = FractionAcross(position);
    // With the default fields, a cell one position off the middle has 0.17 here, which gives a
    // scale of 0.77 and full opacity. Growth ends at 0.4 and fading at 0.1; at 0 or less the cell
    // is switched off.
    const float fromEdge = std::min(t, 1 - t);

    CarouselCell& cell = *items[item];
    SceneObject& object = cell.Object().SetActive(fromEdge > 0);
    if (object.IsActive()) {
        object.SetLocalPosition(
            Vec2(Object().LocalRect().min.x + Lerp(0.1f, 0.9f, t) * width, object.LocalPosition().y));
        object.scale = Vec3(Vec2(Lerp(shrunkSize, 1.0f, Clamp01(fromEdge / 0.4f))), 1);
        object.opacity = Clamp01(fromEdge * 10);
        // Both sides are whole, unwrapped numbers, so they compare exactly: in a row of five, item
        // 0 at position 5 matches a selectedIndex of 5.
        if (cell.outline) cell.outline->color.a = position == static_cast<float>(selectedIndex) ? 1 : 0;
    }
}

void Carousel::OnPointerClick(const PointerEvent& event) {
    if (event.isDragging) return;
    const std::vector<SceneObject*> children = Object().Children();
    // Later children lie on top, so the reversed order finds the cell that the player sees where
    // two overlap.
    for (SceneObject* child : children | std::views::reverse) {
        const auto cell = std::ranges::find(items, child->Find<CarouselCell>(), &Ref<CarouselCell>::Get);
        const int item = static_cast<int>(cell - items.begin());
        if (cell == items.end() || item == Wrapped(selectedIndex)) continue;
        if (child->IsActive() && child->WorldRect().Contains(event.position)) {
            return AnimateToIndex(item, AnimationDuration() + StepSeconds);
        }
    }
}

void Carousel::AnimateToIndex(int itemIndex, float duration) {
    const auto index = static_cast<float>(itemIndex);
    SetOffsetAnimated(OffsetOf(wrapAround ? findNearestVisualIndex(index, visualIndex, Count(items)) : index),
                      duration);
}

void Carousel::Step(int direction) {
    // Counts from where the row is heading, so two quick presses move it two cells. A target past
    // the end of a row that does not wrap is caught by KeepWithinEnds.
    const float target = std::nearbyint(IndexAt(DestinationOffset()) + static_cast<float>(direction));
    SetOffsetAnimated(OffsetOf(target), AnimationDuration() + StepSeconds);
}

void Carousel::SetSnapToIndices() {
    snapbackCallback = {*this, [this] {
                            const float index = IndexAt(DestinationOffset());
                            const float nearest = std::nearbyint(index);
                            // The time grows with the distance: a row that would stop 0.3 of a
                            // cell off settles in 0.2 seconds.
                            SetOffsetAnimated(OffsetOf(nearest), std::abs(index - nearest) / SnapCellsPerSecond);
                        }};
}

}  // namespace quenzel
