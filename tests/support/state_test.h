#pragma once

#include <string_view>

#include "base/json.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "support/engine_test.h"

namespace quenzel::test {

/// The rules with no screen, on the small design and puzzles of tests/data/rules/. It starts with a new player.
class StateTest : public EngineTest {
protected:
    static constexpr int Hour = 3600;
    static constexpr int Day = 24 * Hour;

    StateTest();

    /// Quits, without saving, and starts again.
    void Restart();
    /// The same, from this text as the saved game.
    void RestartFrom(std::string_view saveText);
    /// Replaces an asset from the next start on.
    void ReplaceAsset(std::string_view name, std::string_view text);

    static UserState& User() { return *UserState::Instance; }
    static UserTanksState& Tanks() { return User().UserTanksState; }
    static DesignInformation& Design() { return *DesignInformation::Instance; }
    static UXState& Ux() { return *UXState::Instance; }
    static const FishConfig& Species(std::string_view id) { return *Design().FishConfigForId(id); }
    /// The game as it was last saved; null if it never was.
    static Json Saved();

    /// Submits every target word, in an order that the first level accepts too.
    static void FindAllWords(UserPuzzleState& state);
    /// Plays the next levels to their end and shows what they paid.
    static void FinishLevels(int count);

private:
    TemporaryFolder replacedAssets;
};

}  // namespace quenzel::test
