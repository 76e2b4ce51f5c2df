/*
 * Fills the records of timed events from a `DesignReader` and answers questions about map
 * positions and scripted moves. Each `Read` copies keys into fields, then makes the checks that
 * depend on several of them. Fish and puzzle groups that a map node mentions are reported with
 * `Uses`, the counterpart of the `Defines` with which a fish announces its id.
 */
#include "state/design/event_config.h"

#include "base/bad_input.h"
#include "state/design/design_reader.h"
#include "state/helpers/lists.h"
#include "state/puzzles/opponent_info.h"

namespace quenzel {
namespace {

// Counts the nodes in front of `nodeIndex` whose kind matches, leaving out the node itself. For
// match, treasure, match, index 2 gives 1 match and 1 treasure. Index 3, just past the end, is
// allowed and gives the totals, 2 and 1.
int NodesBefore(const std::vector<MapNode>& nodes, int nodeIndex, bool treasures) {
    if (nodeIndex < 0 || nodeIndex > Count(nodes)) return -1;
    const auto count = std::ranges::count(nodes.begin(), nodes.begin() + nodeIndex, treasures, &MapNode::IsTreasure);
    return static_cast<int>(count);
}

std::vector<std::string> OpponentFishIds(const DesignReader& in, const std::string& config) {
    // Tested before parsing, so that a missing difficulty gets a message of its own.
    in.Check(config.find(':') != std::string::npos, "has an opponent without a difficulty");
    try {
        return OpponentInfo(config).fishIds;
    } catch (const BadInput& error) {
        // Passes the parser's complaint on through the reader. `Fail` has to throw, since nothing
        // is returned after it.
        in.Fail(fmt::format("has a malformed opponent: {}", error.what()));
    }
}

}  // namespace

void MapNode::Read(DesignReader& in) {
    in.Optional("IsTreasure", IsTreasure);
    in.Optional("Rewards", Rewards);
    in.Optional("OpponentInfoConfig", OpponentInfoConfig);
    in.Optional("PuzzleGroup", PuzzleGroup);
    in.Optional("UseRandomOffset", UseRandomOffset);
    in.Optional("FishRequirement", FishRequirement);

    // Needs `IsTreasure` and `PuzzleGroup` to have been read. A match reports its group even if
    // the key was absent; a treasure has no puzzle to play.
    if (!IsTreasure) in.Uses(DesignKind::PuzzleGroup, NameOf(PuzzleGroup));
    // An empty text means no opponent and must be skipped, as it has no colon and would be
    // refused.
    if (!OpponentInfoConfig.empty()) in.Uses(DesignKind::Fish, OpponentFishIds(in, OpponentInfoConfig));
}

void TieredReward::Read(DesignReader& in) {
    in.Required("ProgressNeeded", ProgressNeeded);
    in.Required("Prize", Prize);
}

void EventConfig::Read(DesignReader& in) {
    in.Required("EventIdentifier", EventIdentifier);
    in.AtLeast(0, "EventDuration", EventDuration);
    in.Optional("type", type);
    in.Picture("EventPrizeImage", EventPrizeImage);
    in.Optional("BackgroundImageName", BackgroundImageName);
    in.Optional("introSlide1", introSlide1);
    in.Optional("introSlide2", introSlide2);
    in.Optional("infoSlide", infoSlide);
    in.Optional("completeSlide", completeSlide);
    in.Optional("PrizeLadder", PrizeLadder);
    in.AtLeast(0, "StaminaCap", StaminaCap);
    in.AtLeast(0, "StaminaCooldown", StaminaCooldown);
    in.AtLeast(0, "StaminaCostPerUnit", StaminaCostPerUnit);
    in.Optional("MaxHintsPerRocket", MaxHintsPerRocket);
    in.Optional("MapNodes", MapNodes);
    // Has to follow the reading of both fields. As `type` defaults to `Map`, a record with neither
    // key is refused.
    in.Check(type != EventStyle::Map || !MapNodes.empty(), "is a map without \"MapNodes\"");
}

EventId EventConfig::EventId() const {
    return quenzel::EventId(EventIdentifier);
}

int EventConfig::LevelIndexForNodeIndex(int nodeIndex) const {
    return NodesBefore(MapNodes, nodeIndex, false);
}

int EventConfig::TreasureIndexForNodeIndex(int nodeIndex) const {
    return NodesBefore(MapNodes, nodeIndex, true);
}

void OpponentLogic::Read(DesignReader& in) {
    in.Required("moveType", moveType);
    // Only a fixed opponent has a script, and `GetMoveIndexForTurn` needs at least one entry in
    // it.
    if (moveType == MoveType::Fixed) in.NonEmpty("Moves", Moves);
}

// Returns an entry of `possibleMoves`, not its position. With `Moves` {0, -1} and possible moves
// {4, 7, 9}, turn 0 gives 4. Turn 1 turns -1 into -1 + 3 = 2 and gives 9, as does turn 5, since
// the script's last entry repeats. A scripted 8 is past the end and also gives 9.
int OpponentLogic::GetMoveIndexForTurn(const std::vector<int>& possibleMoves, int turnIndex) const {
    const int move = EntryOrLast(Moves, turnIndex);
    return EntryOrLast(possibleMoves, move < 0 ? move + Count(possibleMoves) : move);
}

void OpponentMapping::Read(DesignReader& in) {
    in.Required("difficultyName", difficultyName);
    in.Required("logic", logic);
}

void OpponentImages::Read(DesignReader& in) {
    in.Required("name", name);
    in.Picture("image", image);
    in.Picture("frownImage", frownImage);
}

void BoardFishSpawnOverride::Read(DesignReader& in) {
    in.Required("fishRank", fishRank);
    in.Required("word", word);
    in.Required("letterIndex", letterIndex);
}

void BoardFishLevelSpawn::Read(DesignReader& in) {
    // All three keys are required, so the default group `Progression` never stands in for a
    // missing key.
    in.Required("levelIndex", levelIndex);
    in.Required("puzzleGroup", puzzleGroup);
    in.Required("spawns", spawns);
}

}  // namespace quenzel
