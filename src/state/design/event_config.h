#pragma once

#include <string>
#include <vector>

#include "state/events/event_id.h"
#include "state/player/reward.h"
#include "state/puzzles/puzzle_group_id.h"
#include "state/screens.h"

namespace quenzel {

/// A stop on an event's campaign map: a match or a treasure.
struct MapNode {
    void Read(DesignReader& in);

    bool IsTreasure = false;
    std::vector<Reward> Rewards;
    /// The opponent, in the text form that `OpponentInfo` reads.
    std::string OpponentInfoConfig;
    PuzzleGroupId PuzzleGroup = PuzzleGroupId::Undefined;
    /// Whether the event's random offset shifts the choice of puzzle.
    bool UseRandomOffset = false;
    int FishRequirement = 0;
};

/// A step of an event's prize ladder.
struct TieredReward {
    void Read(DesignReader& in);

    int ProgressNeeded = 0;
    std::vector<Reward> Prize;
};

/// A timed event. Times are in seconds.
struct EventConfig {
    void Read(DesignReader& in);

    quenzel::EventId EventId() const;
    /// The number of matches, or of treasures, before a node; -1 for an index outside 0 to the number of nodes.
    int LevelIndexForNodeIndex(int nodeIndex) const;
    int TreasureIndexForNodeIndex(int nodeIndex) const;

    std::string EventIdentifier;
    int EventDuration = 0;
    EventStyle type = EventStyle::Map;
    std::string EventPrizeImage;
    /// A file among the streaming assets, or a web address.
    std::string BackgroundImageName;
    OverlayType introSlide1 = OverlayType::Unconfigured;
    OverlayType introSlide2 = OverlayType::Unconfigured;
    OverlayType infoSlide = OverlayType::Unconfigured;
    OverlayType completeSlide = OverlayType::Unconfigured;
    std::vector<TieredReward> PrizeLadder;
    int StaminaCap = 0;
    int StaminaCooldown = 0;
    int StaminaCostPerUnit = 0;
    /// The most letters that a rocket reveals in the event's puzzles; 0 for no limit.
    int MaxHintsPerRocket = 0;
    std::vector<MapNode> MapNodes;
};

/// How a simulated opponent chooses its words.
struct OpponentLogic {
    QUENZEL_NESTED_ENUM(MoveType, Fixed, Random, Guess);

    void Read(DesignReader& in);
    /// The scripted choice among the possible moves, of which there must be one. The script's last entry repeats.
    int GetMoveIndexForTurn(const std::vector<int>& possibleMoves, int turnIndex) const;

    MoveType moveType = MoveType::Guess;
    /// For `Fixed`: each turn's position among the possible moves. A negative one counts from the end.
    std::vector<int> Moves;
};

struct OpponentMapping {
    void Read(DesignReader& in);

    std::string difficultyName;
    OpponentLogic logic;
};

struct OpponentImages {
    void Read(DesignReader& in);

    std::string name;
    std::string image;
    std::string frownImage;
};

/// Puts one of the player's board fish on a letter of a target word.
struct BoardFishSpawnOverride {
    void Read(DesignReader& in);

    int fishRank = 0;
    std::string word;
    int letterIndex = 0;
};

struct BoardFishLevelSpawn {
    void Read(DesignReader& in);

    /// The puzzle's index within its group.
    int levelIndex = 0;
    PuzzleGroupId puzzleGroup = PuzzleGroupId::Progression;
    std::vector<BoardFishSpawnOverride> spawns;
};

}  // namespace quenzel
