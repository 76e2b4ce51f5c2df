/*
 * Loads the game data, lets frames run, checks the puzzles and saves the user's state, which must
 * then be found as saved.
 */
#include "state/game_data.h"
#include "state/player/user_state.h"
#include "support/engine_test.h"

namespace quenzel::test {
namespace {

using ShippedDesignTest = EngineTest;

TEST_F(ShippedDesignTest, LoadsAndItsPuzzlesHaveNoFaults) {
    AddStateSingletons(Root(), LoadGameData());
    Frames();
    PuzzleManager::CheckPuzzles();
    UserState::Instance->SaveState();
    EXPECT_TRUE(UserState::Instance->HasSavedState());
}

}  // namespace
}  // namespace quenzel::test
