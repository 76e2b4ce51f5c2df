#include "state/player/reward.h"

#include "base/json.h"
#include "state/design/design_reader.h"
#include "state/helpers/orv_logger.h"
#include "state/helpers/orv_utils.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/player/user_state.h"

namespace quenzel {

Reward::Reward(const Json& saved)
    : type(QuenzelExtensions::ToEnum<Type>(AsText(Member(saved, "T")))),
      id(AsText(Member(saved, "I"))),
      amount(AsInt(Member(saved, "N"))) {}

void Reward::Read(DesignReader& in) {
    in.Required("type", type);
    in.Check(type != Type::FishFood_REMOVED, "is of a type that no longer exists");
    amount = 1;
    in.AtLeast(0, "amount", amount);
    if (type != Type::Fish) return;
    in.Required("id", id);
    in.Uses(DesignKind::Fish, std::vector{id});
}

Json Reward::AsJSONObject() const {
    Json saved{{"T", NameOf(type)}, {"N", amount}};
    if (!id.empty()) saved["I"] = id;
    return saved;
}

CurrencyType Reward::CurrencyType() const {
    if (const auto kind = RewardToCurrency(type)) return *kind;
    OrvLogger::LogError("Error, attempting to CurrencyType() on a non-currency Reward");
    return CurrencyType::Coin;
}

std::string Reward::ToString() const {
    return fmt::format("{} {}", amount, NameOf(type));
}

std::optional<CurrencyType> RewardToCurrency(Reward::Type type) {
    using enum Reward::Type;
    switch (type) {
        case Coins: return CurrencyType::Coin;
        case NormalHint: return CurrencyType::BasicHint;
        case RocketHint: return CurrencyType::RocketHint;
        case BullseyeHint: return CurrencyType::BullseyeHint;
        case DailyPuzzlesComplete: return CurrencyType::DailyPuzzlesComplete;
        case Gem: return CurrencyType::Gem;
        case Shell: return CurrencyType::Shell;
        case Buck: return CurrencyType::Buck;
        case Xp: return CurrencyType::Xp;
        case Stamina: return CurrencyType::Stamina;
        case EarnedHappiness: return CurrencyType::EarnedHappiness;
        default: return std::nullopt;
    }
}

Json WriteRewards(const std::vector<Reward>& rewards) {
    Json saved = Json::array();
    for (const Reward& reward : rewards) saved.push_back(reward.AsJSONObject());
    return saved;
}

std::vector<Reward> ReadRewards(const Json& saved) {
    std::vector<Reward> rewards;
    for (const Json& entry : AsArray(saved)) {
        try {
            rewards.emplace_back(entry);
        } catch (const BadInput& error) {
            Log::Warning("A saved reward is left out: {}", error.what());
        }
    }
    return rewards;
}

std::optional<Reward> PossibleReward::ChooseRandomReward(const std::vector<PossibleReward>& candidates) {
    std::optional<quenzel::Reward> chosen;
    RunningChoice choice;
    for (const PossibleReward& candidate : candidates) {
        if (!candidate.IsEligible()) continue;
        if (candidate.IsForceNext()) {
            candidate.ClearForceNext();
            return candidate.Reward;
        }
        if (choice.Offer(candidate.weight)) chosen = candidate.Reward;
    }
    return chosen;
}

void PossibleReward::Read(DesignReader& in) {
    in.Optional("ProgressionLevelRequirement", ProgressionLevelRequirement);
    in.Required("Reward", Reward);
    in.AtLeast(0, "weight", weight);
    in.Optional("forceNextKey", forceNextKey);
}

bool PossibleReward::IsEligible() const {
    const auto& level = UserState::Instance->currentProgressionLevel;
    return level && level->Puzzle->PuzzleNumber() >= ProgressionLevelRequirement;
}

bool PossibleReward::IsForceNext() const {
    return !forceNextKey.empty() && UserState::Instance->IsKeySet(forceNextKey);
}

void PossibleReward::ClearForceNext() const {
    if (!forceNextKey.empty()) UserState::Instance->ClearSetKey(forceNextKey);
}

}  // namespace quenzel
