/*
 * Sizes and places children in rows, columns and grids. Layouts join the world's layout step when
 * they wake, but there only the outermost do their work; they arrange the nested ones along the
 * way, at the point where the sizes these depend on are known. SlotsOf picks the children that
 * take part, and Place pins each to its parent's bottom left corner.
 */
#include "engine/ui/layout.h"

#include "engine/scene/world.h"

namespace quenzel {
namespace {

struct Slot {
    SceneObject* object;
    Layout* layout;
    float flex;
    bool keepsBreadth;
};

std::vector<Slot> SlotsOf(const SceneObject& parent) {
    std::vector<Slot> slots;
    slots.reserve(parent.ChildList().size());
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActive() || child->IsBeingDestroyed()) continue;
        const LayoutItem* item = child->Find<LayoutItem>();
        if (item && item->ignored) continue;
        Layout* layout = child->Find<Layout>();
        // A disabled layout counts as none, so its object is placed like any plain child.
        slots.push_back({child.get(), layout && layout->IsEnabled() ? layout : nullptr, item ? item->flex : 0,
                         item && item->keepsBreadth});
    }
    return slots;
}

void SetExtent(SceneObject& object, int axis, float extent) {
    Vec2 size = object.Size();
    size[axis] = extent;
    object.SetSize(size);
}

/// `corner` is the child's bottom left, measured from the parent's.
void Place(SceneObject& child, Vec2 corner) {
    // The size has to be read before the anchors change, since it can depend on them. With both
    // anchors on one point, `sizeDelta` is the whole size.
    child.sizeDelta = child.Size();
    child.anchorMin = child.anchorMax = Anchor::BottomLeft;
    child.offset = Vec3(corner + child.pivot * child.sizeDelta, child.offset.z);
}

LayoutItem& ItemOf(SceneObject& object) {
    LayoutItem* item = object.Find<LayoutItem>();
    return item ? *item : object.Add<LayoutItem>();
}

void ArrangeUnlessNested(Layout& layout) {
    const SceneObject& object = layout.Object();
    const Layout* outer = object.Parent()->Find<Layout>();
    const LayoutItem* item = outer ? object.Find<LayoutItem>() : nullptr;
    // A nested layout is left to the outer one, or it could run before its size is set. It runs by
    // itself when the outer layout is disabled, places no children or is told to ignore it.
    const bool nested = outer && outer->IsEnabled() && outer->PlacesChildren() && !(item && item->ignored);
    if (!nested) layout.Arrange();
}

}  // namespace

void Layout::Awake() {
    World::Get().Join(EngineStep::Layout, *this,
                      [](Component& self) { ArrangeUnlessNested(static_cast<Layout&>(self)); });
}

void RebuildLayout(SceneObject& object) {
    // Nested layouts are found here too, so one may be arranged both by its parent and by this
    // loop.
    for (Layout* layout : object.FindAllBelow<Layout>()) {
        if (layout->IsActiveAndEnabled()) layout->Arrange();
    }
}

SceneObject& Flexible(SceneObject& object, float flex) {
    ItemOf(object).flex = flex;
    return object;
}

SceneObject& KeepBreadth(SceneObject& object) {
    ItemOf(object).keepsBreadth = true;
    return object;
}

SceneObject& IgnoreLayout(SceneObject& object) {
    ItemOf(object).ignored = true;
    return object;
}

void Stack::Arrange() {
    const int along = axis, across = 1 - axis;
    const std::vector<Slot> slots = SlotsOf(Object());
    const Vec2 padding = style.padding.Total();
    Vec2 room = Object().Size() - padding;

    Vec2 content(0);
    // There is one gap fewer than there are children; the bound keeps an empty stack from a
    // negative length.
    content[along] = style.spacing * static_cast<float>(std::max(Count(slots) - 1, 0));
    float totalFlex = 0;
    for (const Slot& slot : slots) {
        if (style.stretches && !slot.keepsBreadth) SetExtent(*slot.object, across, room[across]);
        // Arranged before it is measured, since it may fit itself to its children. A flexible
        // child waits for the second loop, where its length is known.
        if (slot.layout && slot.flex == 0) slot.layout->Arrange();
        if (slot.flex == 0) content[along] += slot.object->Size()[along];
        content[across] = std::max(content[across], slot.object->Size()[across]);
        totalFlex += slot.flex;
    }
    if (style.fitsLength) room[along] = content[along];
    if (style.fitsBreadth) room[across] = content[across];
    if (style.fitsLength || style.fitsBreadth) Object().SetSize(room + padding);

    const float spare = room[along] - content[along];
    // Flexible children take up the spare length, so none is left to align. A column is filled
    // from the top while alignment counts from the bottom, hence the 1 - y.
    const float lead = totalFlex > 0 ? 0 : spare * (axis == Horizontal ? style.alignment.x : 1 - style.alignment.y);
    float travelled = lead;
    for (const Slot& slot : slots) {
        if (slot.flex > 0) {
            // A spare length of 90 with flexes of 1 and 2 gives 30 and 60. If the others already
            // overflow, flexible children get 0.
            SetExtent(*slot.object, along, std::max(spare, 0.0f) * slot.flex / totalFlex);
            if (slot.layout) slot.layout->Arrange();
        }
        const Vec2 size = slot.object->Size();
        Vec2 corner = (room - size) * style.alignment;
        // Turns a distance from the top into a height: in a room of 100, a child 30 high after 20
        // travelled sits at 50.
        corner[along] = axis == Horizontal ? travelled : room.y - travelled - size.y;
        Place(*slot.object, corner + Vec2(style.padding.left, style.padding.bottom));
        travelled += size[along] + style.spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Slot> slots = SlotsOf(Object());
    const int columns = std::max(style.columns, 1);
    // Rounds up: 7 children in 3 columns make 3 rows.
    const int rows = (Count(slots) + columns - 1) / columns;
    const Vec2 pitch = style.cellSize + style.spacing;
    const float height = std::max(static_cast<float>(rows) * pitch.y - style.spacing.y, 0.0f);
    if (style.fitsHeight) Object().SetHeight(height + style.padding.Total().y);

    const Rect room = style.padding.Inside({Vec2(0), Object().Size()});
    for (int index = 0; index < Count(slots); ++index) {
        const int row = index / columns;
        // The width of this row alone, so that a short one is aligned by itself: of 7 children in
        // 3 columns, the last row holds 1.
        const float width =
            static_cast<float>(std::min(columns, Count(slots) - row * columns)) * pitch.x - style.spacing.x;
        const Vec2 origin = room.min + (room.Size() - Vec2(width, height)) * style.alignment;
        Place(slots[index].object->SetSize(style.cellSize), origin + Vec2(index % columns, rows - 1 - row) * pitch);
        // Comes after SetSize, so that the nested layout works with the cell's size.
        if (slots[index].layout) slots[index].layout->Arrange();
    }
}

SceneObject& AddRow(SceneObject& parent, std::string name, StackStyle style) {
    return parent.AddChild(std::move(name)).Add<Stack>(Stack::Horizontal, style).Object();
}

SceneObject& AddColumn(SceneObject& parent, std::string name, StackStyle style) {
    return parent.AddChild(std::move(name)).Add<Stack>(Stack::Vertical, style).Object();
}

SceneObject& AddGrid(SceneObject& parent, std::string name, GridStyle style) {
    return parent.AddChild(std::move(name)).Add<GridLayout>(style).Object();
}

}  // namespace quenzel
