#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "ui/scroller/horizontal_scroller.h"

namespace quenzel {

class CarouselCell : public Component {
public:
    /// `spriteFile` is one of the streaming pictures.
    void Init(std::string spriteFile, Action onTap, bool isCompleted);

    /// Only the selected cell's button works.
    virtual void OnCellSelected();
    virtual void OnCellDeselected();
    virtual void CleanUp() {}
    virtual void OnTap() { TapCallback(); }

    Ref<Image> targetImage;
    Ref<SceneObject> completedMark;
    /// Shown on the selected cell only. Optional.
    Ref<Graphic> outline;
    Action TapCallback;
};

/// A row of cells that are large and on top in the middle, and shrink and fade toward the edges.
class Carousel : public HorizontalScroller {
public:
    using CreateCell = std::function<CarouselCell&(SceneObject& parent, int index)>;

    /// The copy of an item, in a row that repeats, that is nearest to a visual index.
    static float findNearestVisualIndex(float itemIndex, float currentVisualIndex, int numberOfItems);
    /// Logs an error, and answers false, when the nearest copy is not `expected`.
    static bool testFindNearestVisualIndex(float itemIndex, float currentVisualIndex, int numberOfItems,
                                           float expected);
    /// Checks the nearest copy on a row of ten, and logs each case that fails.
    static void testFindNearestVisualIndices();

    /// There must be at least one cell.
    void Init(const CreateCell& createFunc, int cells, Callback<int> onSelectedChanged);
    /// Null for an index out of range.
    CarouselCell* GetCell(int index) const;
    void UpdateUI();
    void OnScroll(float offset);
    void CleanUp();

    void AnimateToIndex(int itemIndex, float duration);
    void SelectLeft() { Step(-1); }
    void SelectRight() { Step(1); }
    void SnapToIndex(int index) { SetOffset(OffsetOf(static_cast<float>(index))); }
    /// From now on the row comes to rest on whole indices.
    void SetSnapToIndices();

    void OnPointerClick(const PointerEvent& event) override;

    /// How many cell positions span the width.
    int numberOfVisualElements = 3;
    /// The scale of a cell at either edge.
    float shrunkSize = 0.6f;
    /// Set it after `Init`.
    bool wrapAround = false;
    Action ScrollCallback;

private:
    float OffsetOf(float index) const { return -index * width / static_cast<float>(numberOfVisualElements); }
    float IndexAt(float offset) const { return -offset / width * static_cast<float>(numberOfVisualElements); }
    int Wrapped(int index) const { return (index % Count(items) + Count(items)) % Count(items); }
    void Step(int direction);
    void Select(int index);
    void KeepWithinEnds();
    /// With wrapping, the copy of the item within half a row of the middle.
    float PositionOf(int item) const;
    /// From 0 at the left edge to 1 at the right.
    float FractionAcross(float position) const;
    void PlaceCell(int item);
    void StackFromTheMiddle();

    Callback<int> OnSelectedChanged;
    std::vector<Ref<CarouselCell>> items;
    /// The fractional index in the middle.
    float visualIndex = 0;
    /// Not wrapped into the range of the items.
    int selectedIndex = 0;
    float width = 1;
};

}  // namespace quenzel
