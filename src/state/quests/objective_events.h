#pragma once

#include <string_view>

namespace quenzel {
struct Fish;
}

/// How the game tells the player's quests what has happened. None of these saves.
namespace quenzel::ObjectiveEvents {

void RegisterGotNewFish(std::string_view fishId);
void RegisterUpgradeFish(std::string_view fishId);
void RegisterUpgradeReef(std::string_view decoId);
/// Takes the index of the level that has just become the current one.
void RegisterCompleteLevelEvent(int levelIndex);
void RegisterWordFound(std::string_view word, bool isBonus);
void RegisterFishSold(const Fish& fish);
void RegisterCollectFishReward(const Fish& fish);
void RegisterHintUsed(std::string_view hintTypeName);
void RegisterFishCollect(int amount);
void RegisterIncomeChanged(int newTotal);
void RegisterBucksSpent(int amount);

}  // namespace quenzel::ObjectiveEvents
