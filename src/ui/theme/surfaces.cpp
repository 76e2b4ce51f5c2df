/*
 * Builds the parts of the game's look from stacked boxes. Some functions paint an object that the
 * caller has already sized; the others add a child and return the piece a view may want to change
 * later, such as its text or face. Labels and paragraphs get their size from a fitter, and the
 * plate, tag and tooltip grow around them through the stack they sit in. Two parts stay live
 * through components of their own: a raised face can change its role later, and a tooltip corrects
 * its pivot as its size changes.
 */
#include "ui/theme/surfaces.h"

#include "engine/ui/hit_test.h"
#include "engine/ui/text_fitter.h"

namespace quenzel::theme {
namespace {

// Taking `drop` off the top and adding it below moves the shadow down without changing its size.
void AddShadow(SceneObject& object, float radius, float drop, float blur) {
    object.Add<Box>(
        BoxStyle{.top = Deep.WithAlpha(0.28f), .radius = radius, .blur = blur, .insets = {0, drop, 0, -drop}});
}

/// The height of a box for one line of the style.
float LineHeight(const TextStyle& style) {
    // An outline needs room above and below the line: size 64 with an outline of 6.4 gives 86.4 +
    // 12.8, rounded up to 100.
    return std::ceil(style.size * 1.35f + 2 * style.outlineWidth);
}

// The anchors span the parent from left to right, so a width delta of 0 means the parent's full
// width.
SceneObject& AddAcross(SceneObject& parent, std::string name, float height) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.anchorMin = Anchor::Left;
    object.anchorMax = Anchor::Right;
    object.sizeDelta = {0, height};
    return object;
}

/// Keeps a bubble's pivot at the tip of its tail while the bubble's size follows its text.
class TailPivot : public Component {
public:
    // Follows from the tail in `Tooltip`: half the diagonal of a 54 square is 38.2, and its corner
    // radius of 10 rounds off 4.1, which leaves 34. Change them together.
    static constexpr float TailLength = 34;

    explicit TailPivot(Vec2 side) : side(side) {}

    void LateUpdate() override {
        // The pivot is a fraction of the size, so the stack must settle the size first; otherwise
        // the tip would be off after a change of text.
        Object().Get<Stack>().Arrange();
        // Goes from the middle of the side outwards by the tail's length. For side (0.5, 0) and a
        // height of 170 the pivot is (0.5, -0.2), which is 34 beyond the edge.
        Object().pivot = side + (side - 0.5f) * 2.0f * TailLength / Object().Size();
    }

private:
    Vec2 side;
};

}  // namespace

void RaisedFace::SetRole(Role role) {
    const FaceColors colors = ColorsOf(role);
    lip->style.top = lip->style.bottom = colors.lip;
    gradient->style.top = colors.top;
    gradient->style.bottom = colors.bottom;
    gloss->SetEnabled(role != Role::Tile);
}

RaisedFace& Raise(SceneObject& object, Role role, float height, float radius) {
    auto& face = object.Add<RaisedFace>();
    // A height of 190 gives 16.15; the limits apply below about 82 and above about 235.
    face.depth = std::clamp(height * 0.085f, 7.0f, 20.0f);
    AddShadow(object, radius, face.depth * 0.7f, face.depth);
    // The lip starts `depth` below the object's top and the face ends `depth` above its bottom, so
    // both have the same height and the lip shows only underneath.
    face.lip = object.Add<Box>(BoxStyle{.radius = radius, .insets = {.top = face.depth}});

    SceneObject& top = IgnoreLayout(object.AddChild("Face")).Fill({.bottom = face.depth});
    face.top = top;
    face.gradient = top.Add<Box>(BoxStyle{.radius = radius});

    // The radius counts for at most half the height, so a fully round face does not push the gloss
    // inwards without limit. Height 190 and radius 64 give 27.
    const float side = std::min(radius, height / 2) * 0.36f + 4;
    SceneObject& gloss =
        top.AddChild("Gloss").AlongTop(std::min(height * 0.36f, 90.0f), {side, height * 0.045f, side, 0});
    face.gloss = gloss.Add<Box>(
        BoxStyle{.top = White.WithAlpha(0.4f), .bottom = White.WithAlpha(0.06f), .radius = radius * 0.8f});
    // Comes last, since it writes to the lip, gradient and gloss assigned above.
    face.SetRole(role);
    return face;
}

SceneObject& Panel(SceneObject& object, float radius) {
    const float depth = std::min(radius * 0.3f, 24.0f);
    AddShadow(object, radius, depth * 1.8f, 36);
    // This lip hangs below the object's own rectangle, unlike the one in `Raise`, so the whole
    // rectangle is left for content.
    object.Add<Box>(BoxStyle{.top = ColorsOf(Role::Tile).lip, .radius = radius, .insets = {0, depth, 0, -depth}});
    object.Add<Box>(BoxStyle{.top = Cream, .radius = radius});
    object.Add<TouchBlocker>();
    return object;
}

Box& Card(SceneObject& object, float radius) {
    object.Add<Box>(BoxStyle{.top = Color::Hex(0xe8d5ab), .radius = radius, .insets = {0, 8, 0, -8}});
    return object.Add<Box>(BoxStyle{.radius = radius, .border = ColorsOf(Role::Go).bottom});
}

Box& Well(SceneObject& object, float radius) {
    return object.Add<Box>(BoxStyle{.top = Color::Hex(0xecd8ae), .bottom = Sand, .radius = radius});
}

Box& WaterWell(SceneObject& object, float radius) {
    return object.Add<Box>(BoxStyle{.top = Color::Hex(0x3cc3e6), .bottom = Color::Hex(0x0d6cb3), .radius = radius});
}

Box& Glass(SceneObject& object, float radius) {
    return object.Add<Box>(BoxStyle{.top = Color::Hex(0x0a3558, 0.62f), .radius = radius});
}

SceneObject& Scrim(SceneObject& parent, float opacity) {
    // Reaches 4 units past the parent on each side, so that no bright line shows at its edges.
    SceneObject& scrim = parent.AddChild("Scrim").Fill(Insets::All(-4));
    scrim.Add<Box>(BoxStyle{.top = Deep.WithAlpha(opacity)});
    scrim.Add<TouchBlocker>();
    return scrim;
}

Image& Picture(SceneObject& parent, std::string id, Vec2 size) {
    return KeepBreadth(parent.AddChild("Picture")).SetSize(size).Add<Image>(std::move(id));
}

Image& Icon(SceneObject& parent, std::string id, float size) {
    return Picture(parent, std::move(id), Vec2(size));
}

Text& Label(SceneObject& parent, std::string text, TextStyle style, float maxWidth) {
    Text& label = TextBox(parent, std::move(text), style, {0, LineHeight(style)});
    // The box starts with no width. Running the fitter at once gives it the text's width before
    // the caller or a layout reads it.
    label.Object().Add<TextFitter>(maxWidth).Arrange();
    return label;
}

Text& Heading(SceneObject& parent, std::string text, TextStyle style) {
    return AddAcross(parent, "Heading", LineHeight(style)).Add<Text>(std::move(text), style);
}

Text& Paragraph(SceneObject& parent, std::string text, TextStyle style) {
    SceneObject& object = AddAcross(parent, "Paragraph", LineHeight(style));
    object.Add<TextFitter>();
    // Wrapping is forced here because callers may pass a one-line style, as `Tooltip` does.
    return object.Add<Text>(std::move(text), Wrapped(style));
}

Text& TextBox(SceneObject& parent, std::string text, TextStyle style, Vec2 size) {
    return KeepBreadth(parent.AddChild("Text")).SetSize(size).Add<Text>(std::move(text), style);
}

SceneObject& Row(SceneObject& parent, float height, float spacing) {
    return AddAcross(parent, "Row", height).Add<Stack>(Stack::Horizontal, StackStyle{.spacing = spacing}).Object();
}

SceneObject& Gap(SceneObject& parent, float length) {
    return parent.AddChild("Gap").SetSize(Vec2(length));
}

Text& TitlePlate(SceneObject& parent, std::string title, Role role) {
    constexpr float Height = 190, MaxTitleWidth = 780;
    SceneObject& plate = AddRow(parent, "Plate", {.padding = {90, 0, 90, 16}, .fitsLength = true}).SetHeight(Height);
    // The bottom padding of 16 above matches the lip's depth at this height, which centres the
    // title on the face and not on the whole plate.
    Raise(KeepBreadth(plate), role, Height, 64);
    return Label(plate, std::move(title), FaceText(role, 92), MaxTitleWidth);
}

Labelled Tag(SceneObject& parent, std::string text, Color color, float height) {
    SceneObject& tag = AddRow(parent, "Tag", {.padding = Insets::Sides(height * 0.38f), .fitsLength = true});
    KeepBreadth(tag).SetHeight(height).Add<Box>(BoxStyle{.top = color, .radius = BoxStyle::Round});
    // The text is 0.62 of the height but never below 40, which takes over for tags lower than
    // about 65.
    return {tag, Label(tag, std::move(text), InkText(std::max(height * 0.62f, 40.0f), White))};
}

Labelled Badge(SceneObject& parent, std::string text) {
    constexpr float Diameter = 80;
    SceneObject& badge =
        IgnoreLayout(parent.AddChild("Badge")).SetSize(Vec2(Diameter)).At(Anchor::TopRight, {-18, -18});
    badge.Add<Box>(BoxStyle{
        .top = Color::Hex(0xff4d5e), .bottom = Color::Hex(0xe01e3c), .radius = BoxStyle::Round, .borderWidth = 6});
    return {badge, TextBox(badge, std::move(text), InkText(48, White), Vec2(Diameter - 8))};
}

Labelled Tooltip(SceneObject& parent, std::string text, Vec2 tailSide, float width) {
    constexpr float Radius = 44;
    SceneObject& bubble = AddColumn(
        parent, "Tooltip", {.spacing = 16, .padding = Insets::Sides(44, 34), .stretches = true, .fitsLength = true});
    IgnoreLayout(bubble).SetWidth(width).Add<TailPivot>(tailSide);
    AddShadow(bubble, Radius, 12, 22);
    bubble.Add<Box>(BoxStyle{.top = Cream, .radius = Radius});

    // The column leaves the tail out, so it takes no room. Half of the turned square lies behind
    // the bubble and the other half forms the point.
    SceneObject& tail = IgnoreLayout(bubble.AddChild("Tail")).SetSize(Vec2(54)).At(tailSide);
    tail.angle = 45;
    tail.Add<Box>(BoxStyle{.top = Cream, .radius = 10});
    return {bubble, Paragraph(bubble, std::move(text), InkText(52))};
}

}  // namespace quenzel::theme
