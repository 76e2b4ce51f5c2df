/*
 * Runs the game's rules on a bare engine, where a restart rebuilds the state singletons and picks
 * up replaced assets or a given save.
 */
#include "support/state_test.h"

#include "driver/test_data.h"
#include "engine/resources/settings.h"
#include "state/game_data.h"

namespace quenzel::test {

StateTest::StateTest() {
    // Set before Restart, since the engine is built from these options.
    options.extraAssets = {DataPath("rules"), replacedAssets.Path()};
    Restart();
}

void StateTest::Restart() {
    RestartEngine();
    AddStateSingletons(Root(), LoadGameData());
    World::Get().StartPending();
}

void StateTest::RestartFrom(std::string_view saveText) {
    Settings::Get().SetText("SAVE", std::string(saveText));
    // The text must be stored before Restart replaces the running engine.
    Settings::Get().Save();
    Restart();
}

void StateTest::ReplaceAsset(std::string_view name, std::string_view text) {
    WriteFile(replacedAssets.Path() / name, text);
}

Json StateTest::Saved() {
    // With nothing saved, the default text parses to a null Json instead of failing.
    return ParseJson(Settings::Get().GetText("SAVE", "null"), "The saved game");
}

void StateTest::FindAllWords(UserPuzzleState& state) {
    const std::vector<std::string>& words = state.Puzzle->Targets;
    // Goes from the last target back to the first.
    for (auto word = words.rbegin(); word != words.rend(); ++word) state.SubmitWord(*word);
}

void StateTest::FinishLevels(int count) {
    while (count-- > 0) {
        FindAllWords(*User().currentProgressionLevel);
        User().PuzzleIsComplete(User().currentProgressionLevel);
        User().Shells.UnhideAllCurrency();
        User().Bucks.UnhideAllCurrency();
    }
}

}  // namespace quenzel::test
