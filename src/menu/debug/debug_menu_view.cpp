/*
 * Builds the debug popup under a given parent and wires its buttons to the panel, the main menu or
 * the UI manager.
 */
#include "menu/debug/debug_menu.h"
#include "menu/main_menu.h"
#include "menu/menu_parts.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

DebugMenu& BuildDebugMenu(SceneObject& parent) {
    const menu_parts::PopupParts parts = menu_parts::Popup(parent, "Debug", theme::Role::Select);
    auto& debug = parts.popup.SetActive(true).Add<DebugMenu>();
    parts.close.OnClick(debug, &DebugMenu::HideDebugButtons);
    const auto addTool = [&parts](std::string name, std::string text) -> Button& {
        return theme::SecondaryButton(parts.body, std::move(name), std::move(text), {760, 170});
    };
    addTool("Puzzles", "Puzzle list").OnClick([] {
        UIManager::Instance->ShowScreen(WindowType::DebugPuzzlesListScene);
    });
    addTool("FishViewer", "Fish viewer").OnClick(debug, &DebugMenu::DebugTank);
    debug.FishToSpawnText = theme::Heading(parts.body, "", theme::SoftText());
    // The parent must have a MainMenu above it, since the pointer found is dereferenced.
    addTool("ReloadTank", "Reload the tank").OnClick(*parent.FindAbove<MainMenu>(), &MainMenu::OnDemoTank);
    // One tap both refreshes the menu and closes the panel, so the panel's reset of the time scale
    // applies here too.
    addTool("Refresh", "Refresh the menu")
        .OnClick(*UIManager::Instance, &UIManager::DebugButtonWasPressed)
        .OnClick(debug, &DebugMenu::HideDebugButtons);
    return debug;
}

}  // namespace quenzel
