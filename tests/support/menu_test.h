#pragma once

#include "driver/players.h"
#include "menu/main_menu.h"
#include "state/quests/objectives_progress_manager.h"
#include "state/ux_state.h"
#include "support/game_test.h"

namespace quenzel::test {

class MenuTest : public GameTest {
protected:
    using GameTest::GameTest;

    static MainMenu& Menu() { return dynamic_cast<MainMenu&>(*UI().ActiveScene); }
    static UserTanksState& Tanks() { return User().UserTanksState; }
    static ObjectivesProgressManager& Quests() { return *User().objectiveProgressManager; }

    /// Starts the game on the menu, and lets its intro end.
    void Arrive(
        const Veteran& veteran = {}, const std::function<void()>& edit = [] {}) {
        BecomeRegular(game, veteran, edit);
        game.Wait(1);
    }

    /// Comes to the menu again, as from a level.
    void Return() {
        UI().ShowScreen(WindowType::MainMenuScene);
        game.WaitUntil([] { return !UI().IsSwitchingScreens(); }, 1);
    }

    void TapExtra(std::string_view button) {
        game.Tap("Extras");
        game.Wait(0.5);
        game.Tap(button);
    }
};

}  // namespace quenzel::test
