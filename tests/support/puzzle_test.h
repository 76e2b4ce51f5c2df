#pragma once

#include "base/text.h"
#include "driver/levels.h"
#include "driver/view.h"
#include "engine/audio/audio.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/flights.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"
#include "state/design/design_information.h"
#include "state/ux_state.h"
#include "support/game_test.h"

namespace quenzel::test {

/// The whole game, with short cuts to the puzzle screen. Level 24 asks for CAB, LAB, BACK, LACK and BLACK.
class PuzzleTest : public GameTest {
protected:
    using GameTest::GameTest;

    void Open(const Veteran& veteran = {}) {
        Become(game, veteran);
        for (bool* daily : {&User().HasDailyBasicHint, &User().HasDailyRocketHint, &User().HasDailyBullseyeHint}) {
            *daily = false;
        }
        OpenPuzzle(game);
    }

    static PuzzleScene& Scene() { return *Ref(view::PuzzleScreen()); }
    static UserPuzzleState& State() { return *Scene().state; }
    static int Balance(CurrencyType kind) { return User().GetCurrency(kind); }
    static bool Heard(std::string_view sound) { return std::ranges::count(Audio::Get().RecentSounds(), sound) > 0; }

    /// A word as the board shows it: found letters in capitals, hinted ones in lower case, and dots for the rest.
    static std::string OnBoard(std::string_view word) {
        std::string shown;
        for (const auto& cell : Scene().board->GetTargetLetters(State().Puzzle->GetTargetWordIndex(word))) {
            const LetterState state = cell->LetterState();
            shown += state == LetterState::Blank   ? "."
                     : state == LetterState::Found ? cell->Letter()
                                                   : ToLower(cell->Letter());
        }
        return shown;
    }

    static int HintedCells() {
        const auto isHinted = [](const auto& cell) { return cell->LetterState() == LetterState::Hinted; };
        return static_cast<int>(std::ranges::count_if(Scene().board->GetAllTargetLetters(), isHinted));
    }

    /// Taps a cell of a target word.
    void TapCell(std::string_view word, int letter) {
        game.Tap(PlaceOf(Scene().board->GetTargetLetter({State().Puzzle->GetTargetWordIndex(word), letter})));
    }

    /// Spells a word and lets it land.
    void Play(std::string_view word) {
        game.Spell(word);
        game.Wait(1.5);
    }

    void SpellTheRest() {
        for (const std::string& word : game.Unfound()) game.Spell(word);
    }
};

}  // namespace quenzel::test
