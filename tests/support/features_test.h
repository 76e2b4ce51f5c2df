#pragma once

#include "platform/local/stand_in_host.h"
#include "platform/platform.h"
#include "support/reports.h"
#include "support/state_test.h"

namespace quenzel::test {

/// A new player, with the services and their stand-ins but no screens. The quests, offers and events are those of
/// tests/data/features/.
class FeaturesTest : public StateTest, public Tracked, public RulesScreens {
protected:
    FeaturesTest();

    void SaveAndRestart();
    /// Goes to the background for so long.
    void Away(double seconds);
    void Script(StandInRequest request, StandInAnswer answer) { platform->standIns.Script(request, answer); }
    void GoToLevel(int number) { User().SetCurrentLevel(number - 1); }
    void GainFish();

    static int Now();

    std::optional<Platform> platform;
    Reports reports{options.dataFolder};
    std::vector<OverlayType> overlaysShown;
    /// Closes the overlay shown last, as the player would.
    void CloseOverlay() { std::exchange(lastOverlayClose, nullptr)(); }

private:
    void Boot();
    void ShowOverlay(OverlayType type, Action onClose) override {
        overlaysShown.push_back(type);
        lastOverlayClose = std::move(onClose);
    }

    Action lastOverlayClose;
};

}  // namespace quenzel::test
