/*
 * Builds the puzzle list screen and its rows, and connects their controls to the handlers of the
 * window. Rows are placed by index at a fixed pitch, which the list's code also uses to work out
 * what is in view. The builder leaves a row's title empty and its action unset until Init supplies
 * them.
 */
#include "menu/debug/debug_puzzles_list.h"
#include "ui/theme/theme.h"

namespace quenzel {

MainMenuPuzzleItem& BuildMainMenuPuzzleItem(SceneObject& parent, int index) {
    constexpr float Pitch = DebugPuzzlesList::RowPitch;
    // Inactive until the list's Update finds it in view.
    SceneObject& row = parent.AddChild(fmt::format("Puzzle{}", index + 1)).SetActive(false);
    // Row 3 starts at 3 * 160 = 480 and is 136 high, which leaves a gap of 24 before row 4.
    theme::Card(row.AlongTop(Pitch - 24, {.top = Pitch * static_cast<float>(index)}), 36);
    auto& item = row.Add<MainMenuPuzzleItem>();
    item.Title = row.AddChild("Title")
                     .Fill({.left = 40, .right = 150})
                     .Add<Text>("", theme::Aligned(theme::InkText(54), Anchor::Left));
    item.Checkmark = theme::Icon(row, "icons/tick", 96).Object().At(Anchor::Right, {-80, 0});
    theme::Tappable(row).OnClick(item, &MainMenuPuzzleItem::OnPress);
    return item;
}

DebugPuzzlesList& BuildDebugPuzzlesList(SceneObject& root) {
    auto [window, content] = theme::Window<DebugPuzzlesList>(root, WindowType::DebugPuzzlesListScene);
    theme::BackButton(content).OnClick(window, &DebugPuzzlesList::OnBack);
    theme::Label(content, "Puzzles", theme::WaterText(88)).Object().At(Anchor::Top, {0, -112});
    SceneObject& panel = theme::Panel(content.AddChild("Panel").Fill({theme::Margin, 230, theme::Margin, 320}), 64);
    window.list = theme::SmoothScrollView(panel, "List");
    window.list->Object().Fill(Insets::All(theme::Margin));

    SceneObject& tools = theme::Row(content, 200, 60).AlongBottom(200, {.bottom = 50});
    theme::SecondaryButton(tools, "Random", "Random").OnClick(window, &DebugPuzzlesList::OnRandomBoard);
    theme::PillButton(tools, "Reset", "Delete save", theme::Role::Select, {640, theme::MediumButton.y})
        .OnClick(window, &DebugPuzzlesList::ResetProgress);
    return window;
}

}  // namespace quenzel
