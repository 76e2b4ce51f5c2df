#pragma once

#include "state/design/design_information.h"
#include "state/ux_state.h"
#include "support/game_test.h"
#include "tanks/aquarium/fish_tank_play_area.h"

namespace quenzel::test {

/// The game with an empty tank, and no screen over it.
class AquariumTest : public GameTest {
protected:
    explicit AquariumTest(EngineOptions options = {}) : GameTest(std::move(options)) {
        UI().ActiveScene->Object().SetActive(false);
        User().UserTanksState.Fish.clear();
        Tank().ShowFish();
        game.Step();
    }

    static FishTankPlayArea& Tank() { return *FishTankPlayArea::Kept(); }
    static bool IsRequested(std::string_view id) { return UI().FrameRateManager.Requests().contains(id); }

    /// A fish that the player owns and the tank has not heard of.
    static std::shared_ptr<Fish> Own(std::string_view species = "Clownfish") {
        const FishConfig& config = *DesignInformation::Instance->FishConfigForId(species);
        return User().UserTanksState.Fish.emplace_back(std::make_shared<Fish>(config));
    }

    /// One that swims at this distance from the middle of the tank.
    static FishAI& Add(Vec3 fromMiddle, Vec3 heading = {1, 0, 0}, std::string_view species = "Clownfish") {
        Tank().AddFish(Own(species), Tank().tankBB.center + fromMiddle, heading, false);
        return *Tank().allFish.back();
    }

    /// Steps until the cutscene is asked for something, and takes that.
    std::string NextTrigger() {
        std::string& trigger = UXState::Instance->CutsceneTrigger;
        game.WaitUntil([&] { return !trigger.empty(); });
        return std::exchange(trigger, {});
    }
};

}  // namespace quenzel::test
