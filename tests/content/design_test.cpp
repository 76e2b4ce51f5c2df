/*
 * Checks the shipped design values against what the game's opening, screens, quests and shop rely
 * on. The tests read the design through the `ShippedContent` fixture and compare it with the
 * puzzles, the store file and the localised texts. Most bounds are relations between values, so
 * the design can be tuned as long as these hold.
 */
#include <set>

#include "base/json.h"
#include "content/shipped_content.h"
#include "engine/resources/assets.h"
#include "engine/resources/localisation.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"

namespace quenzel::test {
namespace {

using testing::AnyOf;
using testing::IsEmpty;
using Type = Reward::Type;

// Copies the rewards of the listed tables into one list, so that a rule about reward kinds needs
// one loop. A new table with rewards has to be added here to be covered.
std::vector<Reward> AllRewards(const DesignValues& design) {
    std::vector<Reward> all;
    const auto add = [&](const std::vector<Reward>& rewards) { all.insert(all.end(), rewards.begin(), rewards.end()); };
    for (const auto* table : {&design.TargetWordReward, &design.BonusWordReward, &design.DailyBoxAmounts}) {
        for (const PossibleReward& candidate : *table) all.push_back(candidate.Reward);
    }
    for (const auto& loot : design.LootOverrides) all.push_back(loot.Reward);
    for (const auto& step : design.DailyPuzzleStreakInfo) add(step.Rewards);
    for (const auto& list : design.forcedObjectiveRewards) add(list.rewards);
    for (const auto& pack : design.currencyIaps) add(pack.rewards);
    for (const auto& pool : design.randomObjectiveRewards) {
        for (const auto& possibility : pool.rewardPossibilities) all.push_back(possibility.reward);
    }
    for (const auto& fish : design.FishConfigs) {
        for (const auto& generator : fish.RewardGenerators) all.push_back(generator.reward);
    }
    return all;
}

TEST_F(ShippedContent, TheOpeningStartsAsItsPromptsExpect) {
    const DesignInformation& design = Design();
    EXPECT_THAT(design.FishTankConfig[0].DefaultFish, IsEmpty());
    // One sum checks all three, provided that none is negative.
    EXPECT_EQ(design.StartingBasicHints + design.StartingRocketHints + design.StartingBullseyeHints, 0);
    EXPECT_EQ(design.StartingStamina, design.DefaultMaxStamina);
    EXPECT_GE(design.MinimumFishForSelling, 2);
    EXPECT_EQ(design.unlockObjectivesLevel, 3);
    // The smaller of the two levels is tested, so both features stay locked until level 7 or
    // later.
    EXPECT_GE(std::min(design.DailyBoxUnlockedLevel, design.DailyPuzzleLevelRequirement), 7);
    EXPECT_THAT(design.forcedObjectives, testing::ElementsAre("FTUE1", "FTUE2", "FTUE3"));
    // The level number counts from one and the index from zero. Each word that the dictionary step
    // uses must be a target of that puzzle.
    EXPECT_THAT(PuzzleManager::GetPuzzleWithIndex(design.DictionaryFTUELevelNumber - 1)->Targets,
                testing::IsSupersetOf(design.DictionaryFTUEWords));
}

TEST_F(ShippedContent, LuckBringsNoFishDuringTheOpening) {
    const DesignInformation& design = Design();
    constexpr int OpeningLevels = 5;
    int mostGemsForAWord = 0;
    for (const auto* table : {&design.TargetWordReward, &design.BonusWordReward}) {
        for (const PossibleReward& candidate : *table) {
            // Rewards that need a higher level cannot turn up during the opening, so they are free
            // to be of another type.
            if (candidate.ProgressionLevelRequirement > OpeningLevels) continue;
            EXPECT_EQ(candidate.Reward.type, Type::Buck);
            mostGemsForAWord = std::max(mostGemsForAWord, candidate.Reward.amount);
        }
    }

    // From here on the highest possible balance is added up: the starting amount, every word of
    // the first five levels at the best rate, the loot and the forced quests.
    int mostGems = design.StartingBucks;
    for (int index = 0; index < OpeningLevels; ++index) {
        const Puzzle& level = *PuzzleManager::GetPuzzleWithIndex(index);
        // If the best reward for a word were 2, a level with 5 targets and 3 other words would add
        // 16.
        mostGems += mostGemsForAWord * (Count(level.Targets) + Count(level.OtherWords));
        for (const Reward& loot : design.GetOverriddenLootForPuzzle(level)) mostGems += loot.amount;
    }
    for (const RewardList& list : design.forcedObjectiveRewards) {
        for (const Reward& reward : list.rewards) mostGems += reward.type == Type::Buck ? reward.amount : 0;
    }
    // Even this highest balance must stay below the price of a fish, and below the cost of each
    // currency pack, so that no luck can buy one early.
    EXPECT_LT(mostGems, design.CurrentRegularFishPrice());
    for (const CurrencyBasedIAP& pack : design.currencyIaps) EXPECT_LT(mostGems, pack.costAmount) << pack.iapId;
}

TEST_F(ShippedContent, RewardsAreOfKindsThatTheirScreensCanShow) {
    const DesignInformation& design = Design();
    for (const Reward& reward : AllRewards(design))
        EXPECT_THAT(reward.type, testing::Not(AnyOf(Type::Coins, Type::Gem)));
    EXPECT_EQ(design.StartingCoins, 0);
    // The level lies behind the last puzzle, so none of the shipped levels reaches it.
    EXPECT_GT(design.FreeCoinsLevelNumber, PuzzleManager::GetPuzzleCount());

    for (const auto& candidate : design.DailyBoxAmounts) EXPECT_NE(candidate.Reward.type, Type::Fish);
    EXPECT_EQ(design.DailyPuzzleAmounts.at(0).Reward, Reward(Type::DailyPuzzlesComplete, 1));
    for (const auto& step : design.DailyPuzzleStreakInfo) {
        // `ElementsAre` with one matcher also demands that each step has exactly one reward.
        EXPECT_THAT(step.Rewards, testing::ElementsAre(testing::Field(&Reward::type, AnyOf(Type::Fish, Type::Buck))));
    }
}

TEST_F(ShippedContent, HappinessThresholdsRise) {
    // Starting at -1 lets the first threshold be 0.
    int last = -1;
    for (const FishTankConfig& tank : Design().FishTankConfig) {
        // `std::exchange` hands back the previous threshold and stores this one. The same `last`
        // runs through tanks and decorations, so with a tank at 10 and decorations at 15 and 20,
        // the next tank must need more than 20.
        EXPECT_LT(std::exchange(last, tank.RequiredHappiness), tank.RequiredHappiness) << tank.Name;
        // The limit must equal the number of decorations listed, so that all of them can be
        // placed.
        EXPECT_EQ(Count(tank.Decorations), tank.DecoLimit);
        for (const DecoConfig& deco : tank.Decorations) {
            EXPECT_LT(std::exchange(last, deco.RequiredHappiness), deco.RequiredHappiness) << deco.Id;
        }
    }
}

TEST_F(ShippedContent, EveryQuestSlotFindsAQuestAtEveryLevel) {
    for (int level = 1; level <= PuzzleManager::GetPuzzleCount(); ++level) {
        // The quests are asked with nothing but the level, which is passed as text.
        const Json player = {{"L", std::to_string(level)}};
        std::set<std::string> topics;
        for (const Objective& quest : Design().Objectives) {
            // The first tag is the topic. The set counts quests that share it once, and `at`
            // throws for a quest without tags.
            if (!quest.PreventNewAssignment && quest.IsEligible(player)) topics.insert(quest.Tags.at(0));
        }
        // The other slots and the quests assigned last can each rule out a topic.
        EXPECT_GE(Count(topics), Design().objectiveSlots + ObjectivesProgressManager::ObjectivesToRemember) << level;
    }
}

TEST_F(ShippedContent, OffersSellRealProductsOnConditionsThatCanHold) {
    const Json store = Assets::Get().ReadJson("design/store.json");
    std::set<std::string> products;
    // The ids are collected first, so each offer below can be looked up among the products of the
    // store file.
    for (const Json& product : Member(store, "products")) products.insert(AsText(Member(product, "id")));

    const Json player = UserState::Instance->GetPredicateData();
    EXPECT_THAT(Design().limitedTimerOffers, testing::SizeIs(3));
    for (const LimitedTimeOffer& offer : Design().limitedTimerOffers) {
        SCOPED_TRACE(offer.GetId());
        EXPECT_THAT(products, testing::Contains(offer.iapOfferId));
        EXPECT_TRUE(Localisation::Get().Has(offer.lastChancePush.messageToken));
        for (const auto* predicates : {&offer.activatePredicates, &offer.expirePredicates}) {
            for (const auto& [key, value] : *predicates) {
                // A key must be in the player's data as text, which catches a misspelt one. Keys
                // that start with "Seen" are exempt and may be absent.
                EXPECT_TRUE(key.starts_with("Seen") || Member(player, key).is_string()) << key;
            }
        }
    }
}

}  // namespace
}  // namespace quenzel::test
