/*
 * Builds the themed controls as scene objects with their components attached, and returns
 * references into that tree. Pill and round buttons start from `AddFaceButton`, which ties a
 * raised face to a role, while `Tappable` gives plain objects the same click sound and a press
 * effect that scales them. In pills, round buttons and bars the text, glyph and rim are sized from
 * the control's height or diameter.
 */
#include "ui/theme/controls.h"

#include "ui/root/frame_rate.h"
#include "ui/theme/effects.h"
#include "ui/widgets/pressed_object_controller.h"

namespace quenzel::theme {
namespace {

constexpr const char* ClickSound = "Click";

// The callers add their label or glyph to `face->top` afterwards, so it belongs to the face and
// not to the button's outer object.
FaceButton& AddFaceButton(SceneObject& parent, std::string name, Role role, Vec2 size) {
    SceneObject& object = KeepBreadth(parent.AddChild(std::move(name))).SetSize(size);
    auto& button = object.Add<FaceButton>();
    button.sound = ClickSound;
    button.role = role;
    button.face = Raise(object, role, size.y);
    // The callback ignores the new state and applies the button's own role again; `SetRole` then
    // asks `IsInteractable` which look to show.
    button.onInteractableChanged = {button, [&button](bool) { button.SetRole(button.role); }};
    object.Add<PressedObjectController>().offsetY = button.face->depth * 0.8f;
    return button;
}

SceneObject& AddSwitchSide(SceneObject& parent, bool on) {
    SceneObject& side = parent.AddChild(on ? "On" : "Off").Fill(Insets::Sides(0, 14));
    const FaceColors colors = ColorsOf(on ? Role::Go : Role::Disabled);
    // The gradient runs the other way round from the fill in `ProgressBar`: the bottom colour lies
    // at the top.
    side.Add<Box>(BoxStyle{.top = colors.bottom, .bottom = colors.top, .radius = BoxStyle::Round});

    // Glyph and knob sit on opposite sides: on puts the check at -56 and the knob at 64, off puts
    // the cross at 56 and the knob at -64.
    const float direction = on ? 1 : -1;
    Icon(side, on ? "glyphs/check" : "glyphs/close", 60).Object().At(Anchor::Center, {-56 * direction, 0});
    Raise(side.AddChild("Knob").SetSize({112, 120}).At(Anchor::Center, {64 * direction, 0}), Role::Tile, 120);
    return side;
}

/// Holds a frame-rate request for as long as it is told to.
class FrameRateSwitch : public Component {
public:
    void Hold(bool hold) {
        // The old request is dropped first, so repeated calls with true still hold one request,
        // and false leaves none.
        request.reset();
        if (hold) request.emplace(SmoothFrameRate).Activate();
    }

private:
    std::optional<FrameRateRequest> request;
};

}  // namespace

void FaceButton::SetRole(Role newRole) {
    // The wanted role is stored even while `Role::Disabled` is shown, so that it comes back once
    // the button is interactable again.
    role = newRole;
    const Role shown = IsInteractable() ? role : Role::Disabled;
    face->SetRole(shown);
    // Round buttons have a glyph and no label, so for them the face alone changes.
    if (!label) return;
    // The size is carried over from the old style, because it was derived from the button's height
    // and does not depend on the role.
    label->style = FaceText(shown, label->style.size);
    label->color = label->style.color;
}

FaceButton& PillButton(SceneObject& parent, std::string name, std::string text, Role role, Vec2 size) {
    FaceButton& button = AddFaceButton(parent, std::move(name), role, size);
    SceneObject& area = button.face->top->AddChild("Label").Fill(Insets::Sides(size.y * 0.24f));
    // At a height of 180 the text size is 77, rounded from 77.4, and the padding at the sides is
    // 43.2.
    button.label = area.Add<Text>(std::move(text), FaceText(role, std::round(size.y * 0.43f)));
    return button;
}

FaceButton& PrimaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size) {
    return PillButton(parent, std::move(name), std::move(text), Role::Go, size);
}

FaceButton& SecondaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size) {
    return PillButton(parent, std::move(name), std::move(text), Role::Navigate, size);
}

Choice ButtonPair(SceneObject& parent, std::string noText, std::string yesText) {
    SceneObject& row = Row(parent, MediumButton.y, 44);
    // "No" is made in a statement of its own so that it becomes the first child of the row. "Yes"
    // needs its size spelled out, as `PrimaryButton` would otherwise take `LargeButton`.
    FaceButton& no = SecondaryButton(row, "No", std::move(noText));
    return {row, no, PrimaryButton(row, "Yes", std::move(yesText), MediumButton)};
}

FaceButton& RoundButton(SceneObject& parent, std::string name, std::string picture, Role role, float diameter) {
    FaceButton& button = AddFaceButton(parent, std::move(name), role, Vec2(diameter));
    // The face was built for a height equal to the diameter; the object is then made taller by the
    // depth of that face.
    button.Object().SetHeight(diameter + button.face->depth);
    button.glyph = Icon(*button.face->top, std::move(picture), diameter * 0.64f);
    return button;
}

FaceButton& CloseButton(SceneObject& parent) {
    return RoundButton(parent, "Close", "glyphs/close", Role::Select, 140);
}

FaceButton& BackButton(SceneObject& parent) {
    FaceButton& button = RoundButton(parent, "Back", "glyphs/back", Role::Navigate, 136);
    button.Object().At(Anchor::TopLeft, {Margin + 72, -Margin - 74});
    return button;
}

Button& LinkButton(SceneObject& parent, std::string name, std::string text, TextStyle style) {
    // The row fits its length to the text plus the padding, so a longer text makes a wider button,
    // while the height stays at `TouchSize`.
    SceneObject& object = AddRow(parent, std::move(name), {.padding = Insets::Sides(36), .fitsLength = true});
    Label(KeepBreadth(object).SetHeight(TouchSize), std::move(text), style);
    return Tappable(object);
}

Button& Tappable(SceneObject& object) {
    auto& button = object.Add<Button>();
    button.sound = ClickSound;
    auto& press = object.Add<PressedObjectController>();
    press.offsetY = 0;
    press.pressedScale = 0.96f;
    return button;
}

Text& CaptionBelow(SceneObject& button, std::string text) {
    Text& caption = Label(button, std::move(text), WaterText(46), 300);
    caption.Object().At(Anchor::Bottom, {0, -30});
    return caption;
}

ToggleButton& Switch(SceneObject& parent, std::string name) {
    SceneObject& object = KeepBreadth(parent.AddChild(std::move(name))).SetSize({240, TouchSize});
    auto& toggle = object.Add<ToggleButton>();
    // The switch starts as off: both sides exist from the beginning, and the "On" side is hidden.
    toggle.OnState = AddSwitchSide(object, true).SetActive(false);
    toggle.OffState = AddSwitchSide(object, false);
    // `Tappable` sets the click sound, which is taken away again here.
    Tappable(object).OnClick(toggle, &ToggleButton::Toggle).sound.clear();
    return toggle;
}

Bar ProgressBar(SceneObject& parent, Vec2 size, Role role, Ground ground) {
    SceneObject& object = KeepBreadth(parent.AddChild("Bar")).SetSize(size);
    auto& controller = object.Add<ProgressBarController>();
    controller.forceMinSlice = true;
    ground == Ground::Water ? Glass(object) : Well(object, BoxStyle::Round);

    const float rim = std::round(size.y * 0.1f);
    const FaceColors colors = ColorsOf(role);
    // The slot keeps the fill inside a rim of a tenth of the height: a bar 60 high has a rim of 6.
    SceneObject& fill = object.AddChild("Slot").Fill(Insets::All(rim)).AddChild("Fill").Fill();
    controller.fillImage =
        fill.Add<Box>(BoxStyle{.top = colors.top, .bottom = colors.bottom, .radius = BoxStyle::Round});
    // A translucent shine over the fill. It shares the fill's object, but `fillImage` stays the
    // coloured box added before it.
    fill.Add<Box>(BoxStyle{.top = White.WithAlpha(0.4f),
                           .bottom = White.WithAlpha(0.1f),
                           .radius = BoxStyle::Round,
                           .insets = {size.y * 0.2f, rim * 0.7f, size.y * 0.2f, size.y * 0.46f}});
    controller.SetFill(0);

    // Heights of 50, 70 and 100 give text sizes of 40, 47.6 and 60. The text box below is at least
    // 64 high, so on a slim bar it reaches beyond the bar.
    const float textSize = std::clamp(size.y * 0.68f, 40.0f, 60.0f);
    const TextStyle style = ground == Ground::Water ? WaterText(textSize) : InkText(textSize);
    return {object, controller, TextBox(object, "", style, {size.x, std::max(size.y, 64.0f)})};
}

ScrollView& SmoothScrollView(SceneObject& parent, std::string name, ScrollView::Axis axis) {
    ScrollView& view = AddScrollView(parent, std::move(name), axis);
    // The request lives in a component on the view's own object, so it is released at the latest
    // when that component is destroyed.
    view.onMoving = {view.Object().Add<FrameRateSwitch>(), &FrameRateSwitch::Hold};
    return view;
}

ScrollView& ScrollList(SceneObject& parent, float height, float spacing) {
    ScrollView& view = SmoothScrollView(parent, "List");
    // The parent's width is read once, here, so the parent must have its size before the list is
    // made.
    view.Object().SetSize({parent.Size().x, height});
    view.content->Add<Stack>(
        Stack::Vertical,
        StackStyle{.spacing = spacing, .padding = {8, 12, 8, 24}, .stretches = true, .fitsLength = true});
    return view;
}

SceneObject& Spinner(SceneObject& parent, std::string text) {
    SceneObject& spinner = IgnoreLayout(parent.AddChild("Spinner")).Fill();
    Scrim(spinner, 0.5f);
    // On a plate of its own, so that it reads over whatever it covers.
    SceneObject& plate = spinner.AddChild("Plate").SetSize(text.empty() ? Vec2(360) : Vec2(620, 480));
    plate.Add<Box>(BoxStyle{.top = Deep.WithAlpha(0.88f), .radius = 64});
    // With a text the ring moves up by 60 to leave room for the line at -150; without one it sits
    // in the middle of the smaller plate. `text` is moved from after the last check for emptiness.
    Spin(Icon(plate, "effects/spinner", 220).Object().At(Anchor::Center, {0, text.empty() ? 0 : 60}), 0.9f);
    if (!text.empty()) Label(plate, std::move(text), WaterText(), 560).Object().At(Anchor::Center, {0, -150});
    return spinner;
}

}  // namespace quenzel::theme
