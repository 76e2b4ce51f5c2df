/*
 * Builds the calendar leaf, the date leaf and the star pip, and hands each component the
 * references it writes to later. Texts are built empty, because the components fill them when they
 * start. Both leaves get their look from `PaintLeaf`.
 */
#include "progression/daily/daily_widgets.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

/// A white leaf under a red binding. The result is the binding.
SceneObject& PaintLeaf(SceneObject& leaf, float bindingHeight, float radius) {
    const theme::FaceColors red = theme::ColorsOf(theme::Role::Select);
    leaf.Add<Box>(BoxStyle{.radius = radius});
    SceneObject& binding = leaf.AddChild("Binding").AlongTop(bindingHeight);
    binding.Add<Box>(BoxStyle{.top = red.bottom, .radius = radius});
    // The second box starts halfway down, at 15 for a binding of 30, and covers the rounded lower
    // corners of the first, so that the binding ends in a straight edge.
    binding.Add<Box>(BoxStyle{.top = red.bottom, .insets = {.top = bindingHeight / 2}});
    return binding;
}

}  // namespace

CalendarWidget& BuildCalendarWidget(SceneObject& parent, bool checked) {
    SceneObject& leaf = parent.AddChild("Calendar").SetSize({104, 104});
    PaintLeaf(leaf, 30, 15);
    auto& calendar = leaf.Add<CalendarWidget>();
    // `Start` passes this flag to `Init`, so it has to be set before the component starts.
    calendar.checkedByDefault = checked;
    calendar.day = theme::TextBox(leaf, "", theme::InkText(56), {100, 76});
    calendar.day->Object().Pin(Anchor::Bottom);
    calendar.checkmark = theme::Icon(leaf, "icons/tick", 76).Object().At(Anchor::BottomRight, {10, 8});
    return calendar;
}

DateTimeDisplay& BuildDateTimeDisplay(SceneObject& parent) {
    SceneObject& leaf = KeepBreadth(parent.AddChild("Date")).SetSize({320, 320});
    auto& date = leaf.Add<DateTimeDisplay>();
    // The month goes on the binding that `PaintLeaf` returns, hence the white ink.
    date._mouthDisplay = theme::TextBox(PaintLeaf(leaf, 96, 40), "", theme::InkText(52, White), {296, 90});
    date._dateDisplay = theme::TextBox(leaf, "", theme::InkText(160), {300, 224});
    date._dateDisplay->Object().Pin(Anchor::Bottom);
    return date;
}

FillingPip& BuildFillingPip(SceneObject& parent, float size) {
    SceneObject& outline = theme::Icon(parent, "icons/star_empty", size).Object();
    auto& pip = outline.Add<FillingPip>();
    // The full star shares the outline's object, so whatever part is not filled shows the empty
    // star.
    pip.FillingPipImage = outline.Add<Image>("icons/star", Image::Mode::Filled);
    return pip;
}

}  // namespace quenzel
