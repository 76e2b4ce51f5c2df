/*
 * Builds the tap widget as a column, with a four-column grid of letters over a submit button, and
 * the tiles that SetLetters adds to that grid.
 */
#include "puzzle/input/tap_submission_widget.h"
#include "ui/theme/theme.h"

namespace quenzel {

SelectableLetter& BuildSelectableLetter(TapSubmissionWidget& widget) {
    SceneObject& object = widget.tileParent->AddChild("Letter");
    auto& tile = object.Add<SelectableLetter>();
    // Pressed reaches the widget through this, and UpdateColor writes to the image, so both are
    // set before SetLetters calls Init on the tile.
    tile.widget = widget;
    tile.image = object.Add<Box>(BoxStyle{.radius = 44});
    tile.LetterText = object.Add<Text>("", theme::WaterText(124));
    theme::Tappable(object).OnClick(tile, &SelectableLetter::Pressed).sound.clear();
    return tile;
}

TapSubmissionWidget& BuildTapSubmissionWidget(SceneObject& parent) {
    SceneObject& object = AddColumn(parent, "TapWidget", {.spacing = 48, .fitsLength = true}).SetWidth(880);
    auto& widget = object.Add<TapSubmissionWidget>();
    const GridStyle grid{.cellSize = Vec2(190), .columns = 4, .spacing = Vec2(24), .fitsHeight = true};
    widget.tileParent = AddGrid(object, "Tiles", grid).SetWidth(880);
    theme::PrimaryButton(object, "Submit", Tr("SubmitWord"), theme::MediumButton)
        .OnClick(widget, &TapSubmissionWidget::SubmitWord);
    return widget;
}

}  // namespace quenzel
