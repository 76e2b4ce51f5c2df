#pragma once

#include "driver/shopping.h"
#include "engine/scene/world.h"
#include "services/store/iap_screen.h"
#include "state/ux_state.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace quenzel::test {

/// A player who still sees adverts, on the main menu.
class ShopTest : public GameTest {
protected:
    static constexpr int StartGems = 220;

    explicit ShopTest(EngineOptions options = {}) : GameTest(std::move(options)) { BecomeShopper(game, StartGems); }

    /// The balance that is shown.
    static int Gems() { return User().GetCurrency(CurrencyType::Buck); }
    static bool IsStoreOpen() { return !World::Get().Root().FindAllBelow<IAPScreen>().empty(); }

    int GemsAfterRestart() {
        game.Restart();
        return Gems();
    }

    /// Taps a button that asks something of a stand-in, and waits for the answer.
    void TapFor(std::string_view button, StandInRequest request, StandInAnswer answer) {
        game.Script(request, answer);
        game.Tap(button);
        game.Wait(0.5);
    }

    void Buy(std::string_view button, StandInAnswer answer = StandInAnswer::Succeed) {
        TapFor(button, StandInRequest::Purchase, answer);
    }

    void Watch(StandInAnswer answer = StandInAnswer::Succeed) { TapFor("Watch", StandInRequest::Video, answer); }

    void Close() {
        game.Tap("Close");
        game.Wait(0.5);
    }

    /// How often the event has been reported since the test began.
    int Reported(std::string_view event) {
        return static_cast<int>(std::ranges::count(Reports(game.Options().dataFolder).TakeNames(), event));
    }
};

}  // namespace quenzel::test
