/*
 * Chooses the target word that a simulated opponent plays next. PickOpponentMoveIndex reads the
 * move type of the opponent's difficulty and passes on to a fixed, random or guessing choice. All
 * three draw on GetPotentialMoveIndices, so they give only unfound words. The guess first picks an
 * aim weighted by fish points and visible letters, then blurs it among the words that look the
 * same.
 */
#include "puzzle/turns/opponent_moves.h"

#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/orv_utils.h"

namespace quenzel {
namespace {

int AnyOf(const std::vector<int>& moves) {
    // The list must not be empty, as at() would have no valid index.
    return moves.at(RandomInt(0, Count(moves)));
}

/// The points of the opponent's fish on a word; none if it carries no such fish.
std::optional<int> FishPoints(const UserPuzzleState& state, int word) {
    const auto locations = state.Puzzle->TargetLocations();
    std::optional<int> points;
    for (const auto& [fish, cell] : state.OpponentFishCoordinates) {
        // The index check covers puzzles that have no location for the word; it then carries no
        // fish.
        if (IsIndexOf(locations, word) && locations[word].ContainsCoordinates(cell)) {
            // A fish worth 0 gives a result of 0, which differs from none: ChooseAim skips a word
            // only for none.
            points = points.value_or(0) + state.OpponentFish.at(fish).Value;
        }
    }
    return points;
}

std::vector<int> UnfoundAsLongAs(const UserPuzzleState& state, int word) {
    const auto& targets = state.Puzzle->Targets;
    std::vector<int> moves = GetPotentialMoveIndices(state);
    // An unfound word counts itself, so for such a word the list has at least one entry. ChooseAim
    // divides by its size and relies on that.
    std::erase_if(moves, [&](int other) { return targets[other].size() != targets[word].size(); });
    return moves;
}

std::vector<int> ShownPositions(const UserPuzzleState& state, int word, const ShowsLetter& shows) {
    std::vector<int> positions;
    for (int i = 0; i < Count(state.Puzzle->Targets[word]); ++i) {
        if (shows({word, i})) positions.push_back(i);
    }
    return positions;
}

std::optional<int> ChooseAim(const UserPuzzleState& state, const ShowsLetter& shows) {
    std::vector<std::pair<int, int>> weights;
    for (const int word : GetPotentialMoveIndices(state)) {
        const std::optional<int> points = FishPoints(state, word);
        if (!points) continue;
        const int shown = Count(ShownPositions(state, word, shows));
        // With 20 points, 2 letters showing and 4 unfound words of that length, the weight is 20 *
        // 3 / 4 = 15. The division drops fractions, so 3 points with nothing showing among 4 words
        // weigh 0.
        weights.emplace_back(*points * (1 + shown) / Count(UnfoundAsLongAs(state, word)), word);
    }
    if (weights.empty()) return std::nullopt;
    // If the draw yields nothing, the first word with a fish is taken.
    return OrvUtils::GetRandomWeightedValue(weights).value_or(weights.front().second);
}

}  // namespace

int PickOpponentMoveIndex(const UserPuzzleState& state, const ShowsLetter& shows) {
    const OpponentLogic* logic =
        state.Opponent ? DesignInformation::Instance->LogicForDifficultyName(state.Opponent->difficulty) : nullptr;
    switch (logic ? logic->moveType : OpponentLogic::MoveType::Guess) {
        case OpponentLogic::MoveType::Fixed: return GetOpponentMoveIndexFixed(state, *logic);
        case OpponentLogic::MoveType::Guess: return GetOpponentMoveIndexGuess(state, shows);
        case OpponentLogic::MoveType::Random: break;
    }
    return GetOpponentMoveIndexRandom(state);
}

int GetOpponentMoveIndexFixed(const UserPuzzleState& state, const OpponentLogic& logic) {
    // Two found words make one round, so counts of 4 and 5 both ask for turn 2.
    return logic.GetMoveIndexForTurn(GetPointSortedMoveIndices(state), state.FoundWordsCount() / 2);
}

int GetOpponentMoveIndexRandom(const UserPuzzleState& state) {
    return AnyOf(GetPotentialMoveIndices(state));
}

int GetOpponentMoveIndexGuess(const UserPuzzleState& state, const ShowsLetter& shows) {
    const std::optional<int> aim = ChooseAim(state, shows);
    // With no fish on an unfound word there is nothing to aim at.
    if (!aim) return GetOpponentMoveIndexRandom(state);

    const auto& targets = state.Puzzle->Targets;
    std::vector<int> candidates = UnfoundAsLongAs(state, *aim);
    for (const int position : ShownPositions(state, *aim, shows)) {
        // With CAT as the aim and its A showing, BAT stays and DOG goes. All candidates share the
        // aim's length, so the position is valid in each, and the aim itself always stays.
        std::erase_if(candidates, [&](int word) { return targets[word][position] != targets[*aim][position]; });
    }
    return AnyOf(candidates);
}

std::vector<int> GetPotentialMoveIndices(const UserPuzzleState& state) {
    std::vector<int> moves;
    for (int word = 0; word < Count(state.FoundWords); ++word) {
        if (!state.FoundWords[word]) moves.push_back(word);
    }
    return moves;
}

std::vector<int> GetPointSortedMoveIndices(const UserPuzzleState& state) {
    std::vector<int> moves = GetPotentialMoveIndices(state);
    // Words without fish count as 0, and the stable sort keeps equal words in puzzle order.
    std::ranges::stable_sort(moves, std::greater(), [&](int word) { return FishPoints(state, word).value_or(0); });
    return moves;
}

}  // namespace quenzel
