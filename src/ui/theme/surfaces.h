#pragma once

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "ui/theme/palette.h"

namespace quenzel::theme {

/// A glossy face that stands on a darker lip and casts a shadow, filling its object.
class RaisedFace : public Component {
public:
    void SetRole(Role role);

    /// The child that is the top surface. What stands on the face goes below this.
    Ref<SceneObject> top;
    Ref<Box> lip, gradient, gloss;
    /// How far the top stands above the lip.
    float depth = 0;
};

// These paint an object that the caller has made and sized.

/// `height` is the object's usual height, which sets the depth of the lip and the size of the gloss.
RaisedFace& Raise(SceneObject& object, Role role, float height, float radius = BoxStyle::Round);
/// The cream body of a dialog. Touches stop at it.
SceneObject& Panel(SceneObject& object, float radius = 84);
/// A white card that lies on a panel. The result is its face, whose border can mark a selection.
Box& Card(SceneObject& object, float radius = 44);
/// A hollow in a panel.
Box& Well(SceneObject& object, float radius = 44);
/// A window of blue water, to show a fish or a decoration against.
Box& WaterWell(SceneObject& object, float radius = 32);
/// A dark see-through plate that keeps things readable over the tank.
Box& Glass(SceneObject& object, float radius = BoxStyle::Round);

// These add a child. It is centred on the parent until it is placed, by hand or by a layout.

/// Darkens all that lies behind, and stops touches.
SceneObject& Scrim(SceneObject& parent, float opacity = 0.6f);
Image& Picture(SceneObject& parent, std::string id, Vec2 size);
Image& Icon(SceneObject& parent, std::string id, float size);
/// One line that is as wide as its text. Beyond `maxWidth` the text shrinks.
Text& Label(SceneObject& parent, std::string text, TextStyle style = InkText(), float maxWidth = 1360);
/// One line across the parent's width, which shrinks to fit.
Text& Heading(SceneObject& parent, std::string text, TextStyle style = InkText(72));
/// Wrapped across the parent's width, and as high as it needs.
Text& Paragraph(SceneObject& parent, std::string text, TextStyle style = BodyText());
/// Text that fits itself into a box of a given size.
Text& TextBox(SceneObject& parent, std::string text, TextStyle style, Vec2 size);
/// A row of a given height whose children are centred.
SceneObject& Row(SceneObject& parent, float height, float spacing = 32);
/// Empty room in a row or column.
SceneObject& Gap(SceneObject& parent, float length);

/// A raised plate with a title on it, as wide as the title needs. The result is the title; the plate is named "Plate".
Text& TitlePlate(SceneObject& parent, std::string title, Role role = Role::Navigate);

/// A small part with one text on it.
struct Labelled {
    SceneObject& object;
    Text& text;
};

/// A dark pill that grows with its text: a price under a round button, a countdown.
Labelled Tag(SceneObject& parent, std::string text, Color color = Ink, float height = 68);
/// A red disc with a count or "!", on the parent's top right corner.
Labelled Badge(SceneObject& parent, std::string text = "!");
/// A speech bubble that grows with its text. Its pivot is the tip of its tail, which is on the side given: one of
/// `Anchor::Bottom`, `Top`, `Left` and `Right`. Set its position, and it points there.
Labelled Tooltip(SceneObject& parent, std::string text, Vec2 tailSide = Anchor::Bottom, float width = 760);

}  // namespace quenzel::theme
