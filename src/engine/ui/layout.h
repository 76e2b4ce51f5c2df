#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// Sizes its object, or places the object's active children, late in every frame.
class Layout : public Component {
public:
    void Awake() override;
    /// Does the frame's work now, nested layouts included, for code that needs the result at once.
    virtual void Arrange() = 0;
    virtual bool PlacesChildren() const { return true; }
};

/// Arranges every active layout on and below the object now.
void RebuildLayout(SceneObject& object);

/// How a child wants its parent's layout to treat it.
class LayoutItem : public Component {
public:
    /// Above 0, the child's length is this share of what the other children leave of a row or column.
    float flex = 0;
    /// Keeps its own breadth in a stack that stretches its children.
    bool keepsBreadth = false;
    /// Keeps its own place, as a background or a badge does.
    bool ignored = false;
};

// Each of these gives the object a `LayoutItem` with that wish.
SceneObject& Flexible(SceneObject& object, float flex = 1);
SceneObject& KeepBreadth(SceneObject& object);
SceneObject& IgnoreLayout(SceneObject& object);

struct StackStyle {
    float spacing = 0;
    Insets padding;
    /// Where the children sit when there is room to spare.
    Vec2 alignment = Anchor::Center;
    /// Makes the children as broad as the stack: as wide as a column, as high as a row.
    bool stretches = false;
    /// Makes the stack as long as its children: a column's height, a row's width.
    bool fitsLength = false;
    /// Makes the stack as broad as its broadest child.
    bool fitsBreadth = false;
};

/// Lines the children up, left to right or top to bottom. Their scale is disregarded, so they can pop in.
class Stack : public Layout {
public:
    enum Axis { Horizontal, Vertical };

    Stack(Axis axis, StackStyle style) : axis(axis), style(style) {}
    void Arrange() override;

    Axis axis;
    StackStyle style;
};

struct GridStyle {
    Vec2 cellSize{100};
    int columns = 1;
    Vec2 spacing{0};
    Insets padding;
    /// Where the cells sit when there is room to spare. A short last row follows it too.
    Vec2 alignment = Anchor::Center;
    bool fitsHeight = false;
};

/// Gives the children one size and places them row by row from the top.
class GridLayout : public Layout {
public:
    explicit GridLayout(GridStyle style) : style(style) {}
    void Arrange() override;

    GridStyle style;
};

// Each of these adds a child with that layout.
SceneObject& AddRow(SceneObject& parent, std::string name, StackStyle style = {});
SceneObject& AddColumn(SceneObject& parent, std::string name, StackStyle style = {});
SceneObject& AddGrid(SceneObject& parent, std::string name, GridStyle style);

}  // namespace quenzel
