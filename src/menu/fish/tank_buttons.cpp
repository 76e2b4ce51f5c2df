/*
 * Opens the tank purchase and the tank screen, and passes happiness updates on to the widget.
 */
#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/panels/happiness_widget.h"
#include "menu/shorthands.h"

namespace quenzel {

void MainMenu::OnBuyTank() {
    DelayPulse();
    if (Tanks().AllTanksOwned()) return ShowMenuMessage("COMING SOON", "New location coming soon!");
    // The action runs once the overlay has gone, to bring the happiness display and the buttons in
    // line with a tank that may have been bought.
    UI().ShowOverlay(OverlayType::BuyTankOverlay, {*this, [this] {
                                                       CreateHappinessUI();
                                                       UpdateButtons();
                                                   }});
}

void MainMenu::OnDemoTank() {
    PlaySound("Click");
    UI().ShowScreen(WindowType::FishTank);
}

void MainMenu::CreateHappinessUI() {
    happiness->CreateHappinessUI();
}

void MainMenu::UpdateHappinessWidget() {
    happiness->UpdateHappinessWidget();
}

}  // namespace quenzel
