/*
 * Lays out the cells that show a reward, a fish or a teaser, and the chest button that rewards
 * drop into. Two helpers make a picture over a caption and hand back references, and each cell
 * builder stores these in the component it adds to the same object. The cells start with empty
 * pictures and texts, so a caller has to run the component's `Init` before there is anything to
 * see. The chest button also gets its animation here, and that animation calls back into
 * `LootButton` to keep its queue moving.
 */
#include "ui/cells/loot_button.h"
#include "ui/cells/loot_cell.h"
#include "ui/cells/reward_cells.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

// Only references, so it owns nothing. The builders unpack it at once and keep the parts as `Ref`s
// in their component.
struct CaptionedPicture {
    SceneObject& object;
    Image& picture;
    Text& caption;
};

// The caption takes whatever height the picture leaves, so `size` must be higher than
// `pictureSize`. A cell 275 high with a picture of 184.8 leaves 90.2 for the text.
CaptionedPicture AddCell(SceneObject& parent, Vec2 size, float pictureSize, TextStyle style) {
    SceneObject& cell = KeepBreadth(parent.AddChild("Cell")).SetSize(size);
    Image& picture = theme::Icon(cell, "", pictureSize);
    picture.Object().Pin(Anchor::Top);
    SceneObject& caption = cell.AddChild("Caption").Fill({.top = pictureSize});
    return {cell, picture, caption.Add<Text>("", style)};
}

CaptionedPicture AddPanelCell(SceneObject& parent, float size) {
    // The text grows with the cell but is held between 40 and 64: a size of 240 gives 52.8, while
    // 320 would give 70.4 and is cut to 64. A cell of 240 is 320 high with a picture of 196.8,
    // which leaves 123.2, about two lines.
    TextStyle style = theme::Wrapped(theme::InkText(std::clamp(size * 0.22f, 40.0f, 64.0f)));
    style.lineSpacing = 1.05f;
    return AddCell(parent, {size, size * 4 / 3}, size * 0.82f, style);
}

}  // namespace

LootCell& BuildLootCell(SceneObject& parent, float size, theme::Ground ground) {
    // The default size of 220 gives text of 66. Below a size of about 133 the floor of 40 takes
    // over, and the text no longer shrinks with the cell.
    const float textSize = std::max(size * 0.3f, 40.0f);
    const TextStyle style = ground == theme::Ground::Panel ? theme::InkText(textSize) : theme::WaterText(textSize);
    auto [object, picture, caption] = AddCell(parent, {size, size * 1.25f}, size * 0.84f, style);
    auto& cell = object.Add<LootCell>();
    cell.Icon = picture;
    cell.Amount = caption;
    cell.IconConfigs = StandardLootIcons();
    return cell;
}

EventRewardCell& BuildEventRewardCell(SceneObject& parent, float size) {
    auto [object, picture, caption] = AddPanelCell(parent, size);
    auto& cell = object.Add<EventRewardCell>();
    cell.image = picture;
    cell.text = caption;
    cell.ImageForAdFree = "icons/no_ads";
    // Only the type and the icon are carried over, since a `RewardVisual` has no tint.
    for (const LootIconConfig& icon : StandardLootIcons()) cell.RewardVisuals.push_back({icon.RewardType, icon.Icon});
    return cell;
}

GachaCell& BuildGachaCell(SceneObject& parent, float size) {
    auto [object, picture, caption] = AddPanelCell(parent, size);
    auto& cell = object.Add<GachaCell>();
    cell.Image = picture;
    cell.Name = caption;
    return cell;
}

TeaserWidget& BuildTeaserWidget(SceneObject& parent, float size) {
    auto [object, picture, caption] = AddPanelCell(parent, size);
    auto& teaser = object.Add<TeaserWidget>();
    teaser.image = picture;
    teaser.title = caption;
    // The tag is built on the picture and not on the cell, so it is the picture's bottom edge that
    // it is anchored to.
    auto [tag, level] = theme::Tag(picture.Object(), "");
    tag.At(Anchor::Bottom, {0, 20});
    teaser.level = level;
    return teaser;
}

LootButton& BuildLootButton(SceneObject& parent) {
    constexpr float Size = 180, Seconds = 0.9f;
    auto& button = parent.AddChild("Loot").SetSize(Vec2(Size)).Add<LootButton>();
    SceneObject& chest = theme::Icon(button.Object(), "icons/chest", Size).Object();
    button.RewardImage = BuildFlyingReward(button.Object());
    SceneObject& reward = button.RewardImage->Object();

    // The reward pops up by 0.25 s, holds, then shrinks and falls into the chest between 0.35 and
    // 0.6 s, and the chest is bumped at 0.55 s, as it lands. The event at the end is what lets the
    // queue go on: without it `IsAnimating` would stay set and no later reward would be shown.
    Clip drop(Seconds);
    drop.Scale(reward, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.45f, 1}, {0.6f, 0, Ease::In}})
        .ShiftY(reward, {{0.35f, Size}, {0.6f, 0, Ease::InBack}})
        .Event(Seconds, {button, &LootButton::OnAnimationComplete});
    button.Animator = button.Object().Add<Animator>();
    // Keeps the reward out of sight until the first trigger.
    button.Animator->AddState("Rest", Clip().Scale(reward, 0));
    // `LootButton` sets the trigger and the speed by these names, so they must be changed in both
    // places.
    button.Animator->AddState("Drop", theme::Bump(drop, chest, 0.55f)).On("ShowReward").SpeedFrom("Speed");
    return button;
}

}  // namespace quenzel
