#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

class Painter;

/// Marks the top of a tree of UI objects: it covers the screen, and all below it is drawn over the 3D view and takes
/// touches. A canvas inside another is drawn as a layer of its own.
class Canvas : public Component {
public:
    /// Higher orders are drawn later and touched first.
    explicit Canvas(int order = 0) : order(order) {}

    void Awake() override { FitScreen(); }
    void Update() override { FitScreen(); }
    void FitScreen();

    int order;
};

/// Adds a child that is a canvas, already fitted to the screen.
SceneObject& AddCanvas(SceneObject& parent, std::string name, int order = 0);

/// Every active canvas, in drawing order.
std::vector<Canvas*> ActiveCanvases();

/// Something that is drawn in its object's rectangle, under the object's children. Several may share one object; they
/// are drawn in the order added. Drawing changes nothing that the game can see.
class Graphic : public Component {
public:
    /// Draws in the object's own space, in which `rect` is its rectangle.
    virtual void Paint(Painter& painter, Rect rect) const = 0;

    /// Multiplies all that is drawn.
    Color color = White;
};

/// Cuts what is below its object, drawing and touches alike, to the object's rectangle.
class Clipper : public Component {};

}  // namespace quenzel
