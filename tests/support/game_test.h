#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/players.h"
#include "driver/test_data.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel::test {

/// The whole game for a new player, booted to its first screen. An error that is logged and not claimed with
/// `TakeErrors` fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(EngineOptions options = {}) : game(std::move(options)) {}
    ~GameTest() override { EXPECT_THAT(game.log.errors, testing::IsEmpty()); }

    std::vector<std::string> TakeErrors() { return std::exchange(game.log.errors, {}); }
    static UserState& User() { return *UserState::Instance; }
    static UIManager& UI() { return *UIManager::Instance; }

    Driver game;
};

}  // namespace quenzel::test
