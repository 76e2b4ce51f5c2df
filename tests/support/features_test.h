#pragma once

#include "base/json.h"
#include "platform/local/stand_in_host.h"
#include "platform/platform.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "support/engine_test.h"
#include "support/reports.h"

namespace quenzel::test {

/// A new player, with the services and their stand-ins but no screens. The quests, offers and events are those of
/// tests/data/features/.
class FeaturesTest : public EngineTest, public Tracked, public RulesScreens {
protected:
    FeaturesTest();
    ~FeaturesTest() override;

    /// Saves, quits and starts the game again.
    void Restart();
    /// Goes to the background for so long.
    void Away(double seconds);
    void Script(StandInRequest request, StandInAnswer answer) { platform->standIns.Script(request, answer); }
    void GoToLevel(int number) { User().SetCurrentLevel(number - 1); }
    void GainFish();

    static UserState& User() { return *UserState::Instance; }
    static DesignInformation& Design() { return *DesignInformation::Instance; }
    static int Now();

    std::optional<Platform> platform;
    Reports reports{options.dataFolder};
    std::vector<OverlayType> overlaysShown;

private:
    void Boot();
    void ShowOverlay(OverlayType type, Action) override { overlaysShown.push_back(type); }
};

}  // namespace quenzel::test
