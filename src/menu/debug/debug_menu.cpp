/*
 * Carries out the debug panel's buttons and fills in the species name that it shows.
 */
#include "menu/debug/debug_menu.h"

#include "engine/clock.h"
#include "engine/ui/text.h"
#include "menu/shorthands.h"
#include "state/design/design_information.h"

namespace quenzel {

void DebugMenu::UpdateSpawnText() {
    FishToSpawnText->text = DesignInformation::Instance->FishConfigs.at(ToUseIndex).Name;
}

void DebugMenu::HideDebugButtons() {
    // The clock is shared, so a changed speed would outlast the panel.
    Clock::Get().timeScale = 1;
    Object().Destroy();
    UI().DebugButtonWasClosed();
}

void DebugMenu::DebugTank() {
    UI().ShowScreen(WindowType::DebugTank);
}

}  // namespace quenzel
