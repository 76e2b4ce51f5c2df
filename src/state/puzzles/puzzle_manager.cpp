/*
 * Loads the puzzle groups into a catalogue and looks puzzles up in the one that DesignInformation
 * holds. GenPuzzles() reads the files in the design's order, insists on the groups that the
 * lookups rely on, and only then sets the daily and event marks on the puzzles. Errors gain
 * context on their way up: the group adds its id and the puzzle's number, LoadPuzzles() the file.
 * Other code keeps pointers to groups and puzzles, so both must stay at their addresses.
 */
#include "state/puzzles/puzzle_manager.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/resources/assets.h"
#include "state/design/design_information.h"
#include "state/events/puzzle_map.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

/// The first level is a script over this many words.
constexpr int FirstLevelWords = 2;

// Runs on a finished puzzle, after a layout has moved unplaced targets away, so a crossword whose
// layout places none of its targets fails here too. The rules for the first level's script read
// Targets[0] without a check of their own.
void CheckPlayable(const Puzzle& puzzle, PuzzleGroupId group) {
    if (puzzle.Targets.empty() || IsIn(puzzle.Targets, "")) throw BadInput("a target word is missing");
    if (IsIn(puzzle.Letters, "")) throw BadInput("a letter is missing");
    if (puzzle.HasOpponent && !puzzle.CrossModePuzzleConfig) throw BadInput("a match must be a crossword");
    if (group == PuzzleGroupId::Progression && puzzle.PuzzleIndex == 0 && Count(puzzle.Targets) < FirstLevelWords) {
        throw BadInput("the first level needs {} target words", FirstLevelWords);
    }
}

// Called for the groups that lookups use without testing for emptiness: DAILY_STARTER_PUZZLE()
// takes the front and GetDailyPuzzleForDate() divides by the count.
PuzzleList& RequireGroup(const PuzzleCatalogue& catalogue, PuzzleGroupId id, const DesignValues& design) {
    PuzzleGroup* group = catalogue.Find(id);
    if (!group || group->Puzzles.empty()) {
        throw BadInput("{} must hold a puzzle of the group \"{}\"", Join(design.PuzzlesAssets, " or "), NameOf(id));
    }
    return group->Puzzles;
}

void MarkEventPuzzles(PuzzleCatalogue& catalogue, const EventConfig& event) {
    for (const MapNode& node : event.MapNodes) {
        PuzzleGroup* group = node.IsTreasure ? nullptr : catalogue.Find(node.PuzzleGroup);
        if (!group) continue;
        for (Puzzle& puzzle : group->Puzzles) {
            // When two events share a group, the first one keeps its puzzles; the exchange returns
            // true for the second, which leaves EventId alone.
            if (!std::exchange(puzzle.IsEventPuzzle, true)) puzzle.EventId = event.EventId();
        }
    }
}

const PuzzleCatalogue& Catalogue() {
    return DesignInformation::Instance->Puzzles();
}

}  // namespace

PuzzleGroup::PuzzleGroup(const Json& object) : Id(AsText(Member(object, "Id"))) {
    const auto id = ParseEnum<PuzzleGroupId>(Id);
    if (!id) throw BadInput("\"{}\" is not a puzzle group", Id);
    const Json& entries = Member(object, "Puzzles");
    if (!entries.is_array()) throw BadInput("the group \"{}\" needs a list of \"Puzzles\"", Id);

    for (int index = 0; index < Count(entries); ++index) {
        try {
            // Growing a deque at its end does not move its elements, so the addresses of earlier
            // puzzles stay valid, including the one that a crossword layout holds.
            Puzzle& puzzle = Puzzles.emplace_back(index, entries[index]);
            puzzle.PuzzleGroup = this;
            CheckPlayable(puzzle, *id);
        } catch (const BadInput& error) {
            throw BadInput("{} puzzle #{}: {}", Id, index + 1, error.what());
        }
    }
}

bool PuzzleGroup::IsComplete() const {
    // The last puzzle stands for the whole group, and an empty group counts as complete.
    return Puzzles.empty() || UserState::Instance->IsPuzzleComplete(LastPuzzle()->PuzzleIndex);
}

// For a group with the indexes 0 to 9, level index 9 is still InProgress and 10 is Complete.
// IsLocked matters only in between, where it gives ComingSoon, so a group already passed stays
// Complete.
PuzzleGroupStatus PuzzleGroup::GroupStatus() const {
    const int current = UserState::Instance->CurrentProgressionLevelIndex;
    if (!Puzzles.empty() && current < FirstPuzzle()->PuzzleIndex) return PuzzleGroupStatus::NotYetReached;
    if (Puzzles.empty() || LastPuzzle()->PuzzleIndex < current) return PuzzleGroupStatus::Complete;
    return IsLocked ? PuzzleGroupStatus::ComingSoon : PuzzleGroupStatus::InProgress;
}

PuzzleGroup* PuzzleCatalogue::Find(PuzzleGroupId id) const {
    const auto* group = FindBy(ALL_PUZZLE_GROUPS, &PuzzleGroup::Id, NameOf(id));
    return group ? group->get() : nullptr;
}

namespace PuzzleManager {

PuzzleCatalogue GenPuzzles(const DesignValues& design) {
    PuzzleCatalogue catalogue;
    auto& groups = catalogue.ALL_PUZZLE_GROUPS;
    for (const std::string& assetName : design.PuzzlesAssets) {
        for (auto& group : LoadPuzzles(assetName)) {
            // A later file replaces a whole group of the same id, in the earlier one's place, and
            // the old puzzles are destroyed. The marks below must therefore wait until all files
            // are read.
            const auto earlier = std::ranges::find(groups, group->Id, &PuzzleGroup::Id);
            (earlier != groups.end() ? *earlier : groups.emplace_back()) = std::move(group);
        }
    }

    // Called only for its check; progression puzzles need no mark.
    RequireGroup(catalogue, PuzzleGroupId::Progression, design);
    for (Puzzle& puzzle : RequireGroup(catalogue, PuzzleGroupId::Daily, design)) puzzle.IsDailyPuzzle = true;
    for (Puzzle& puzzle : RequireGroup(catalogue, PuzzleGroupId::DailyStarter, design)) {
        puzzle.IsDailyPuzzle = puzzle.IsFTUEDailyPuzzle = true;
    }

    for (const EventConfig& event : design.EventConfigs) {
        if (event.MapNodes.empty()) continue;
        catalogue.PuzzleMaps.push_back(std::make_shared<PuzzleMap>(event.EventIdentifier, event));
        MarkEventPuzzles(catalogue, event);
    }
    return catalogue;
}

std::vector<std::unique_ptr<PuzzleGroup>> LoadPuzzles(std::string_view assetName) {
    const Json file = Assets::Get().ReadJson(assetName);
    const Json& entries = Member(file, "Groups");
    if (!entries.is_array()) throw BadInput("{} needs a list of \"Groups\"", assetName);

    std::vector<std::unique_ptr<PuzzleGroup>> groups;
    try {
        for (const Json& entry : entries) groups.push_back(std::make_unique<PuzzleGroup>(entry));
    } catch (const BadInput& error) {
        // The full text then reads like "file: Daily puzzle #3: a letter is missing".
        throw BadInput("{}: {}", assetName, error.what());
    }
    return groups;
}

const PuzzleList& GetPuzzleGroup(PuzzleGroupId id) {
    // Static, because the caller gets a reference that must outlast this call.
    static const PuzzleList None;
    const PuzzleGroup* group = Catalogue().Find(id);
    return group ? group->Puzzles : None;
}

const PuzzleList& PROGRESSION_PUZZLES() {
    return GetPuzzleGroup(PuzzleGroupId::Progression);
}

const PuzzleList& DAILY_PUZZLES() {
    return GetPuzzleGroup(PuzzleGroupId::Daily);
}

const Puzzle& DAILY_STARTER_PUZZLE() {
    return GetPuzzleGroup(PuzzleGroupId::DailyStarter).front();
}

int GetPuzzleCount() {
    return Count(PROGRESSION_PUZZLES());
}

int GetDailyPuzzleCount() {
    return Count(DAILY_PUZZLES());
}

const Puzzle* GetPuzzleWithIndex(int index) {
    const PuzzleList& puzzles = PROGRESSION_PUZZLES();
    return IsIndexOf(puzzles, index) ? &puzzles[index] : nullptr;
}

const Puzzle& GetRandomPuzzle() {
    return PROGRESSION_PUZZLES()[RandomInt(0, GetPuzzleCount())];
}

const Puzzle& GetStarterDailyPuzzle() {
    return DAILY_STARTER_PUZZLE();
}

const Puzzle& GetDailyPuzzleForDate(int day) {
    // The puzzles repeat in a cycle: with 30 of them, day 65 gives index 5. Negative days count as
    // day 0, since a negative remainder would be no index.
    return DAILY_PUZZLES()[std::max(day, 0) % GetDailyPuzzleCount()];
}

const PuzzleMap* GetMapWithEventId(const EventId& event) {
    const auto* map = FindBy(Catalogue().PuzzleMaps, &PuzzleMap::Id, NameOf(event));
    return map ? map->get() : nullptr;
}

void CheckPuzzles() {
    for (const auto& group : Catalogue().ALL_PUZZLE_GROUPS) {
        for (const Puzzle& puzzle : group->Puzzles) puzzle.Check();
    }

    // Gathered into one text, so that the table goes to the log as a single message.
    std::string payouts;
    for (const Puzzle& puzzle : PROGRESSION_PUZZLES()) {
        payouts += fmt::format("{}\t{}\n", puzzle.PuzzleNumber(), puzzle.CoinsForCompletion());
    }
    Log::Info("{}", payouts);
}

}  // namespace PuzzleManager
}  // namespace quenzel
