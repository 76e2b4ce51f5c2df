/*
 * Boots the state and the services on a fresh engine, taking the platform down before the engine
 * is replaced and building it again afterwards.
 */
#include "support/features_test.h"

#include "driver/test_data.h"
#include "engine/resources/settings.h"
#include "services/service_singletons.h"
#include "state/game_data.h"
#include "state/helpers/zot_time.h"

namespace quenzel::test {

FeaturesTest::FeaturesTest() {
    options.extraAssets.push_back(DataPath("features"));
    // The base constructor has already started the game once on the rules data, so what it stored
    // is wiped and saved before the boot with this data.
    Settings::Get().RemoveAll();
    Settings::Get().Save();
    Boot();
}

void FeaturesTest::SaveAndRestart() {
    User().SaveState();
    Boot();
}

void FeaturesTest::Away(double seconds) {
    engine->SetPaused(true);
    Clock::Get().Skip(seconds);
    engine->SetPaused(false);
}

void FeaturesTest::GainFish() {
    User().AddReward(Reward(Reward::Type::Fish, "Guppy"), false);
}

int FeaturesTest::Now() {
    return ZotTime::CurrentClientTime();
}

void FeaturesTest::Boot() {
    platform.reset();
    RestartEngine();
    platform.emplace();
    AddStateSingletons(Root(), LoadGameData());
    AddServiceSingletons(Root());
    User().screens.Connect(*this);
    Frames(2);
}

}  // namespace quenzel::test
