/*
 * Builds the panel's column: a picture, the former level, the new level, the word count and the
 * rewards. The texts and the reward row start empty, and BrainLevelUpOverlay::Init fills them
 * through the references set here.
 */
#include "progression/daily/brain_level_up_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

/// A level's number on a medal, and its name.
std::pair<Ref<Text>, Ref<Text>> AddLevel(SceneObject& row, theme::Role role, TextStyle nameStyle) {
    SceneObject& medal = row.AddChild("Medal").SetSize({120, 128});
    Text& number = theme::Label(*theme::Raise(medal, role, 128).top, "", theme::FaceText(role, 68));
    return {number, theme::Label(row, "", nameStyle, 800)};
}

}  // namespace

BrainLevelUpOverlay& BuildBrainLevelUpOverlay(SceneObject& parent) {
    SceneObject& column = AddColumn(parent, "Brain", {.spacing = 36, .stretches = true, .fitsLength = true});
    auto& panel = column.SetWidth(1100).Add<BrainLevelUpOverlay>();
    theme::Showcase(column, 420, "icons/brain");
    // Init hides this whole row at the first level, medal and name together.
    panel.OldLevel = theme::Row(column, 130);
    // AddLevel returns the number before the name. Both are texts, so a swapped order here would
    // still compile and show each in the other's place.
    std::tie(panel.OldLevelNumber, panel.OldLevelName) =
        AddLevel(*panel.OldLevel, theme::Role::Disabled, theme::SoftText(60));
    std::tie(panel.NewLevelNumber, panel.NewLevelName) =
        AddLevel(theme::Row(column, 140), theme::Role::Reward, theme::InkText(88));
    panel.NumberOfWordsPlayedText = theme::Heading(column, "", theme::SoftText(64));
    panel.RewardRow = theme::Row(column, 280);
    return panel;
}

}  // namespace quenzel
