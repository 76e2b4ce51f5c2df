/*
 * Builds the objects behind the small match widgets and stores their parts in the components.
 * Texts that depend on a fish or a team start empty, and the components' Init methods fill them
 * later.
 */
#include "puzzle/match/match_widgets.h"
#include "ui/theme/theme.h"

namespace quenzel {

BoardFishUI& BuildBoardFishUI(SceneObject& parent, float size) {
    SceneObject& object = KeepBreadth(parent.AddChild("BoardFish")).SetSize(Vec2(size));
    theme::WaterWell(object);
    auto& cell = object.Add<BoardFishUI>();
    // At the default size of 180 the icon is 165.6 wide, so a rim of water still shows.
    cell.fishImage = theme::Icon(object, "", size * 0.92f);
    auto [tag, points] = theme::Tag(object, "", theme::Ink, 64);
    tag.At(Anchor::BottomRight, {-24, 16});
    cell.points = points;
    return cell;
}

BoardFishTooltip& BuildBoardFishTooltip(SceneObject& parent) {
    auto [bubble, caption] = theme::Tooltip(parent, Tr("FishPoints"), Anchor::Top, 300);
    auto& tooltip = theme::PopsIn(bubble).Add<BoardFishTooltip>();
    tooltip.text = theme::Heading(bubble, "", theme::InkText(84, theme::ColorsOf(theme::Role::Reward).lip));
    return tooltip;
}

PlayerFishTooltip& BuildPlayerFishTooltip(SceneObject& parent, bool isPlayer) {
    // The flag only picks the tail's side here. InitWithBoardFish chooses the title, so it needs
    // the same flag.
    auto [bubble, title] = theme::Tooltip(parent, "", Anchor::Top, 1100);
    // The bubble is too wide to be centred under a portrait, so its tail goes there instead.
    bubble.FindChild("Tail")->offset.x = isPlayer ? -450 : 450;
    auto& tooltip = theme::PopsIn(bubble).Add<PlayerFishTooltip>();
    tooltip.title = title;
    tooltip.fishContainer = theme::Row(bubble, 200, 24);
    return tooltip;
}

}  // namespace quenzel
