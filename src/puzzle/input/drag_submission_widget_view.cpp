/*
 * Builds the letter wheel and its tiles, and works out where the tiles stand for each count up to
 * MostTiles. RingOf derives scale, places and touch reach from the count alone, and
 * BuildDragSubmissionWidget keeps the results in a table indexed by that count. Each tile has a
 * plain and a selected look, which DraggableLetter::SetSelected swaps.
 */
#include "puzzle/input/drag_submission_widget.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

constexpr float TileSize = 236;
constexpr int MostTiles = 26;
constexpr theme::FaceColors Selection = theme::ColorsOf(theme::Role::Select);

/// Tiles evenly round the rim, clockwise from the top.
DragLayoutConfig RingOf(int count) {
    constexpr float RimGap = 34, WidestReach = 150;
    // Counts below three are spaced as if there were three, which also keeps zero from being a
    // divisor.
    const float tiles = static_cast<float>(std::max(count, 3));
    const float step = 2 * Pi / tiles;

    // Three tiles are held to 1.1; then the scale falls by 0.06 a tile up to ten and follows 7.5 /
    // tiles beyond: 0.94 for six, 0.7 for ten, 0.625 for twelve.
    DragLayoutConfig layout{.BackgroundImage = "puzzle/wheel",
                            .scale = std::min({1.3f - 0.06f * std::min(tiles, 10.0f), 1.1f, 7.5f / tiles})};
    const float tileRadius = TileSize * layout.scale / 2;
    const float radius = DragSubmissionWidget::Diameter / 2 - tileRadius - RimGap;
    for (int i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i);
        layout.position.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
    }

    // A straight stroke to the next tile but one must not brush the tile between.
    const float clearance = radius * (1 - std::cos(step)) * 0.88f;
    // For six tiles the radius is about 295 and the tile radius about 111, so the stroke passes
    // 148 from the middle tile, the clearance is 130 and the multiplier 1.17. With five or fewer
    // the clearance exceeds WidestReach, which then sets the limit.
    layout.TouchTargetMultipler = std::min(clearance, WidestReach) / tileRadius;
    return layout;
}

}  // namespace

DraggableLetter& BuildDraggableLetter(SceneObject& parent) {
    constexpr float LetterSize = 164;
    SceneObject& object = parent.AddChild("Tile").SetSize(Vec2(TileSize));
    auto& tile = object.Add<DraggableLetter>();
    tile.defaultState = object.AddChild("Default").Fill();
    // Both looks have a text of their own in LetterTexts, so that SetLetter keeps them the same.
    tile.LetterTexts.emplace_back(tile.defaultState->Add<Text>("", theme::InkText(LetterSize)));

    SceneObject& selected = object.AddChild("Selected").Fill();
    tile.selectedState = selected;
    SceneObject& ripple = theme::Icon(selected, "effects/ring", TileSize).Object();
    ripple.Get<Image>().color = Selection.top;
    SceneObject& disc = selected.AddChild("Disc").Fill();
    disc.Add<Box>(BoxStyle{.top = Selection.lip, .radius = BoxStyle::Round, .insets = {0, 9, 0, -9}});
    disc.Add<Box>(BoxStyle{Selection.top, Selection.bottom, BoxStyle::Round});
    tile.LetterTexts.emplace_back(disc.Add<Text>("", theme::InkText(LetterSize, White)));

    auto& animator = selected.Add<Animator>();
    animator.restartsWhenShown = true;
    animator.AddState("Pop", Clip(0.4f)
                                 .Scale(disc, {{0, 0.75f}, {0.08f, 1.12f, Ease::Out}, {0.22f, 1}})
                                 .Scale(ripple, {{0, 1}, {0.4f, 1.75f, Ease::Out}})
                                 .Opacity(ripple, {{0, 1}, {0.4f, 0}}));
    return tile;
}

DragSubmissionWidget& BuildDragSubmissionWidget(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Wheel").SetSize(Vec2(DragSubmissionWidget::Diameter));
    auto& wheel = object.Add<DragSubmissionWidget>();
    // Starting at zero makes each entry's index equal its tile count.
    for (int count = 0; count <= MostTiles; ++count) wheel.DragLayoutConfigs.push_back(RingOf(count));

    wheel.DragBackground = object.Add<Image>();
    wheel.PathLine = object.Add<Line>(38);
    wheel.PathLine->color = Selection.bottom;
    wheel.tileParent = object.AddChild("Tiles");

    wheel.opponentImage = theme::Icon(object, "", 260);
    wheel.opponentImage->Object().SetActive(false).pivot = {0.12f, 0.88f};
    return wheel;
}

}  // namespace quenzel
