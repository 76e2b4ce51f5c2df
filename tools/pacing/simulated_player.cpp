/*
 * Plays the game by calling its state classes directly, moving the clock by hand in place of real
 * time. SimulatePlayer starts an engine, adds the state singletons and hands over to
 * SimulatedPlayer, whose loop starts a day when one is due, plays a level and visits the menu.
 * What happens is noted as milestones, stamped with the levels and days so far. They stay in the
 * order of play, on which LongestLull depends.
 */
#include "pacing/simulated_player.h"

#include <algorithm>
#include <ranges>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "state/design/design_information.h"
#include "state/game_data.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/quests/objective_events.h"
#include "state/quests/objectives_progress_manager.h"

namespace quenzel {
namespace {

using Kind = Milestone::Kind;
using namespace std::chrono_literals;

// Serves both as the engine's starting time and as the base of later days, so the two must not
// drift apart.
constexpr auto FirstSession = std::chrono::sys_days(2025y / 3 / 3) + 9h;

/// Does what the menu's prompts lead a player to do, and takes whatever is free.
class SimulatedPlayer {
public:
    // The members bind to the state singletons, so those must exist before a player is made.
    explicit SimulatedPlayer(const Habits& habits) : habits(habits) {}

    Playthrough Play(int levels) {
        while (result.levels < levels && !user.IsComplete()) {
            // Counts finished levels: with 12 a day, a day starts at 0, 12, 24 and so on. Zero
            // levels a day would divide by zero.
            if (result.levels % habits.levelsPerDay == 0) StartDay();
            PlayLevel();
            VisitMenu();
        }
        result.coinsLeft = user.Shells.AllCurrency();
        result.gemsLeft = user.Bucks.AllCurrency();
        return result;
    }

private:
    // Uses the counters as they stand, so a level must be counted before its milestones are noted.
    void Note(Kind kind, const std::string& name) {
        result.milestones.push_back({kind, name, result.levels, result.days});
    }

    void StartDay() {
        // The old value is used and then raised: the first day starts at FirstSession itself and
        // is numbered 1.
        const auto start = FirstSession + std::chrono::days(result.days++);
        // Skips whatever is left until nine o'clock. A day's play must stay under 24 hours, or the
        // difference would be negative; the default 12 levels of 150 seconds take half an hour.
        Clock::Get().Skip(std::chrono::duration<double>(start - Clock::Get().UtcNow()).count());
        user.TryHintRefresh();
        for (const auto& fish : tanks.Fish) {
            if (!fish->IsRewardReady()) continue;
            fish->CollectRewardGenerators(false);
            ObjectiveEvents::RegisterCollectFishReward(*fish);
        }
    }

    void PlayLevel() {
        const auto level = user.CurrentProgressionLevel();
        // Set before UseHint, which looks at this number to tell whether a hint is free.
        level->FreeFishHints = tanks.GetNumFishHints();
        const int number = user.CurrentLevelNumber();
        // With a hint every 3 levels, the player is stuck on levels 3, 6, 9 and so on, once hints
        // are unlocked.
        if (number >= design.BasicHintUnlockLevel && number % habits.levelsPerHint == 0) UseHint(*level);
        if (number >= design.RocketHintUnlockLevel && user.HasDailyRocketHint) level->BuyRocketHint(true, false);
        Solve(level);
        ++result.levels;
    }

    // Prefers a free hint, then one in stock, then a bought one. A hint is missed when none of
    // these can be had.
    void UseHint(UserPuzzleState& level) {
        const bool isFree = user.HasDailyBasicHint || level.FreeFishHints > 0;
        const bool isInStock = user.BasicHints.AllCurrency() > 0;
        if (!isFree && !isInStock && user.Bucks.AllCurrency() < design.BasicHintCostBucks) {
            ++result.missedHints;
            return;
        }
        // Stock is drawn on when nothing is free, so a player with both keeps the stock.
        level.BuyBasicHint(isFree, !isFree && isInStock);
        // The conditional picks which counter to raise. A hint from stock counts as free, since no
        // gems were paid for it here.
        ++(isFree || isInStock ? result.freeHints : result.boughtHints);
    }

    void Solve(const UserState::PuzzleStatePtr& state) {
        // Bonus words are listed from short to long, and four-plus puzzles refuse the shortest.
        int wanted = habits.bonusWordsPerLevel;
        for (const std::string& word : state->Puzzle->OtherWords) {
            // Once enough are found, the test on wanted stops further words from being submitted.
            // A refused word leaves the count as it was.
            if (wanted > 0 && state->SubmitWord(word).ResultType == SubmitWordResultType::NewBonusWord) --wanted;
        }
        // The first level takes its words only in this order.
        for (const std::string& word : state->Puzzle->Targets | std::views::reverse) state->SubmitWord(word);
        state->MarkPuzzleComplete();
        user.PuzzleIsComplete(state);
        Clock::Get().Skip(habits.secondsPerLevel);
        RevealBalances();
    }

    // Earnings can stay hidden in a balance until a screen reveals them. There is no screen here,
    // so this is called after each puzzle and each round of quests.
    void RevealBalances() {
        for (UserCurrency* balance : {&user.Shells, &user.Bucks, &user.EarnedHappiness, &user.DailyPuzzlesComplete}) {
            balance->UnhideAllCurrency();
        }
    }

    void VisitMenu() {
        OpenDailyBox();
        PlayDailyPuzzle();
        // Purchases can finish quests, and quest rewards can pay for more purchases, so the round
        // repeats until no quest is collected.
        do {
            BuyFish();
            GrowReef();
        } while (CollectQuests());
        NoteNewFish();
    }

    /// The daily catch and the prize box share one opening a day, so they take turns.
    void OpenDailyBox() {
        if (user.GetDailyBoxState() != DailyBoxState::Available) return;
        // Days count from 1, so the first day brings the catch and the second the prize box.
        if (result.days % 2 == 0) {
            user.CollectDailyBox(user.GetDailyBoxReward());
        } else {
            user.TakeGachaFish(tanks.SpinFishGacha(true), false, true);
        }
    }

    void PlayDailyPuzzle() {
        if (user.GetDailyPuzzleStatus() != DailyPuzzleStatus::Available) return;
        // Solved like a level and takes as long, but it is not added to the levels played.
        Solve(user.GetTodaysDailyPuzzleState());
        if (user.IsDailyPuzzleStreakComplete(true)) user.AddDailyPuzzleStreakReward();
    }

    /// Takes a new species when there is one, else the cheapest fish.
    void BuyFish() {
        const auto affordable = tanks.GetPurchasableFish(user.Shells.AllCurrency());
        // The minimum of an empty list is undefined, so this check must come before it.
        if (affordable.empty()) return;
        const auto rank = [&](const FishConfig* fish) {
            // False sorts before true, so a species not yet owned wins whatever it costs: a new
            // one for 500 goes before an owned one for 100.
            return std::pair(tanks.GetFishCount(*fish) > 0, fish->CostInShells());
        };
        tanks.BuyFish(*std::ranges::min(affordable, {}, rank), false);
    }

    void GrowReef() {
        while (tanks.CanAffordNextDeco()) {
            const DecoConfig& deco = *tanks.GetNextDecoConfig();
            tanks.AddBoughtDeco(Deco(deco));
            // Quests learn of the upgrade through this event, so it is raised by hand beside the
            // purchase.
            ObjectiveEvents::RegisterUpgradeReef(deco.Id);
            Note(Kind::Decoration, deco.Id);
        }
        if (tanks.TryBuyTank()) Note(Kind::Tank, tanks.CurrentTank().FishTankConfig().Name);
    }

    /// Whether any was finished.
    bool CollectQuests() {
        ObjectivesProgressManager& quests = *user.objectiveProgressManager;
        const std::int64_t now = ZotTime::CurrentClientTime();
        // New quests are handed out first, so a slot still unassigned below, with its time come,
        // really found no quest.
        quests.TryStartObjectives(now, false);
        bool collected = false;
        for (ObjectiveProgress& slot : quests.progresses) {
            if (slot.Status() == ObjectiveStatus::Unassigned && slot.nextAvailableTime <= now) ++result.emptyQuestSlots;
            if (slot.Status() != ObjectiveStatus::Accomplished) continue;
            // Noted before the rewards are collected, while the slot still holds the finished
            // quest.
            Note(Kind::Quest, slot.objectiveId);
            quests.CollectFinishedRewards(slot);
            collected = true;
        }
        RevealBalances();
        return collected;
    }

    void NoteNewFish() {
        // Picks up where the last visit stopped, so a fish is noted once. This relies on new fish
        // being added at the end of the list.
        for (; notedFish < tanks.NumberOfFish(); ++notedFish) {
            const auto& fish = tanks.Fish[notedFish];
            Note(Kind::Fish, fish->FishConfig().Name);
            // The first of its kind gets a second milestone, right after the one for the fish.
            if (tanks.GetFishIndexWithinType(fish) == 0) Note(Kind::NewSpecies, fish->FishConfig().Name);
        }
    }

    Habits habits;
    const DesignInformation& design = *DesignInformation::Instance;
    UserState& user = *UserState::Instance;
    // Bound through user, so it must be declared after it: members are initialised in the order of
    // declaration.
    UserTanksState& tanks = user.UserTanksState;
    Playthrough result;
    int notedFish = 0;
};

}  // namespace

// Repeats are kept: three fish after level 5 give 5 three times, so the length of the list is the
// number of milestones.
std::vector<int> Playthrough::LevelsOf(Milestone::Kind kind) const {
    std::vector<int> found;
    for (const Milestone& milestone : milestones) {
        if (milestone.kind == kind) found.push_back(milestone.level);
    }
    return found;
}

int Playthrough::LongestLull() const {
    int longest = 0;
    int last = 0;
    for (const Milestone& milestone : milestones) {
        // Milestones after levels 4 and 9 leave levels 5 to 8 between them, 9 - 4 - 1 = 4. Two at
        // the same level give -1, which the maximum ignores.
        longest = std::max(longest, milestone.level - last - 1);
        last = milestone.level;
    }
    // The stretch after the last milestone counts in full: with 12 levels played and the last one
    // after 9, it is 3.
    return std::max(longest, levels - last);
}

Playthrough SimulatePlayer(const Habits& habits, int levels, std::uint64_t seed) {
    // Declared before the engine so that it is removed after it. A new folder for each call means
    // that no saved game carries over.
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path(), .seed = seed, .simulatedStart = FirstSession});
    AddStateSingletons(World::Get().Root(), LoadGameData());
    // Runs one step without letting time pass, before the player takes hold of the new state.
    engine.Step(0);
    return SimulatedPlayer(habits).Play(levels);
}

}  // namespace quenzel
