#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// Scrolls a child that is larger than its object, by dragging or the mouse wheel. It coasts, and springs back from
/// beyond its ends.
class ScrollView : public Component, public PressHandler, public DragHandler {
public:
    enum Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Vertical) : axis(axis) {}

    /// How far it is scrolled from the top or the left, in units.
    float Position() const { return position; }
    float MaxPosition() const;
    /// Jumps there, within the ends, and stops coasting.
    void SetPosition(float newPosition);
    /// The position at which something below the content is in the middle of the view, as far as the ends allow.
    float PositionOf(const SceneObject& item) const;
    bool IsMoving() const { return isMoving; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { velocity = 0; }
    void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void OnWheel(float notches) override;

    Ref<SceneObject> content;
    /// Told when scrolling begins (true) and ends.
    Callback<bool> onMoving;

private:
    float Overshoot() const { return position - std::clamp(position, 0.0f, MaxPosition()); }
    void Coast(float seconds);
    void PlaceContent();
    void SetMoving(bool moving);

    Axis axis;
    float position = 0;
    float lastPosition = 0;
    float velocity = 0;
    bool isDragging = false;
    bool isMoving = false;
};

/// Adds a clipped scroll view whose `content` is as broad as the view. Give the content a length, or a layout that
/// fits it.
ScrollView& AddScrollView(SceneObject& parent, std::string name, ScrollView::Axis axis = ScrollView::Vertical);

}  // namespace quenzel
