/*
 * Turns happenings in the game into an event type plus JSON metadata that maps a key to an amount,
 * and hands both to the player's quest manager. Gaining, upgrading or selling a fish and upgrading
 * the reef then raise a second event with the total income. Gaining and selling end with
 * `ReCapCurrencies`, after both events.
 */
#include "state/quests/objective_events.h"

#include <fmt/format.h>

#include "base/json.h"
#include "base/text.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"

namespace quenzel::ObjectiveEvents {
namespace {

void Raise(std::string_view eventType, const Json& metadata) {
    // There are no quests yet while the player is still being made or loaded.
    if (const auto& quests = UserState::Instance->objectiveProgressManager) {
        quests->OnObjectiveEvent(eventType, metadata);
    }
}

void Raise(std::string_view eventType, std::string_view key, int amount) {
    Json metadata;
    metadata[std::string(key)] = amount;
    Raise(eventType, metadata);
}

void RaiseIncome() {
    // Reads the total at the moment of the call, so the fish or reef must already be changed in
    // the tank state, or the quests hear the old income.
    RegisterIncomeChanged(UserState::Instance->UserTanksState.GetTotalIncome());
}

}  // namespace

void RegisterGotNewFish(std::string_view fishId) {
    Raise("GotFish", fmt::format("fishId_{}", fishId), 1);
    RaiseIncome();
    UserState::Instance->ReCapCurrencies();
}

void RegisterUpgradeFish(std::string_view fishId) {
    Raise("UpgradeFish", fmt::format("fishId_{}", fishId), 1);
    RaiseIncome();
}

void RegisterUpgradeReef(std::string_view decoId) {
    Raise("UpgradeReef", fmt::format("decoId_{}", decoId), 1);
    RaiseIncome();
}

void RegisterCompleteLevelEvent(int levelIndex) {
    Raise("LevelComplete", fmt::format("Level_{}", levelIndex), 1);
}

void RegisterWordFound(std::string_view word, bool isBonus) {
    Json metadata;
    // Counts decoded characters, not bytes: "été" gives Letter_3 although it takes five bytes in
    // UTF-8. A bonus word carries both keys in one event.
    metadata[fmt::format("Letter_{}", DecodeUtf8(word).size())] = 1;
    if (isBonus) metadata["Bonus"] = 1;
    Raise("FindWord", metadata);
}

void RegisterFishSold(const Fish& fish) {
    Raise("ReleaseFish", fish.FishId, 1);
    RaiseIncome();
    UserState::Instance->ReCapCurrencies();
}

void RegisterCollectFishReward(const Fish& fish) {
    Raise("CollectRewards", fish.FishId, 1);
}

void RegisterHintUsed(std::string_view hintTypeName) {
    Raise("UseHint", hintTypeName, 1);
}

void RegisterFishCollect(int amount) {
    Raise("FishCollect", "Shells", amount);
}

void RegisterIncomeChanged(int newTotal) {
    Raise("IncomeChanged", "Income", newTotal);
}

void RegisterBucksSpent(int amount) {
    Raise("SpendGems", "Gems", amount);
}

}  // namespace quenzel::ObjectiveEvents
