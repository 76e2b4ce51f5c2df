/*
 * Takes the player from the water screen back to the main menu.
 */
#include "tanks/aquarium/fish_tank_ui.h"

#include "ui/root/ui_manager.h"

namespace quenzel {

void FishTankUI::OnBack() {
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
}

}  // namespace quenzel
