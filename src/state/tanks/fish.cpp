#include "state/tanks/fish.h"

#include "base/json.h"
#include "state/design/design_information.h"
#include "state/helpers/saved_json.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"

namespace quenzel {
namespace {

/// Rewards come due at a local midnight.
int NextRewardTime(const FishConfig& config) {
    if (config.RewardGenerators.empty()) return UserState::Never;
    const int wholeDays = SaturatingMultiply(config.RewardGenerators.front().DayInterval - 1, ZotTime::SecondsPerDay);
    return ZotTime::SecondsFromNow(SaturatingAdd(UserState::Instance->SecondsUntilNextDailyBox(), wholeDays));
}

}  // namespace

Fish::Fish(const quenzel::FishConfig& config) : FishId(config.Id), NextRewardReady(NextRewardTime(config)) {}

Fish::Fish(const Json& saved)
    : FishId(AsText(Member(saved, "T"))),
      FeedsSinceLastCollect(AsInt(Member(saved, "FSLT"))),
      CollectsSinceLastGrowth(AsInt(Member(saved, "CSLG"))),
      NextRewardReady(AsInt(Member(saved, "NRR"))),
      RewardDays(Member(saved, "RD")) {}

Json Fish::AsJSONObject() const {
    Json saved = ObjectWithRoom(5);
    saved["T"] = FishId;
    saved["FSLT"] = FeedsSinceLastCollect;
    saved["CSLG"] = CollectsSinceLastGrowth;
    saved["NRR"] = NextRewardReady;
    if (!RewardDays.IsEmpty()) saved["RD"] = RewardDays.AsJSONArray();
    return saved;
}

const FishConfig& Fish::FishConfig() const {
    const quenzel::FishConfig* config = DesignInformation::Instance->FishConfigForId(FishId);
    if (!config) throw std::logic_error("A fish of the unknown species \"" + FishId + "\" is in play");
    return *config;
}

void Fish::CatchUpWithClock() {
    if (NextRewardReady == UserState::Never) return;
    // Kept before its paid days were: it last gave its reward, or came, a whole wait before the next is ready.
    if (RewardDays.IsEmpty() && NextRewardReady > 0 && !FishConfig().RewardGenerators.empty()) {
        const int localOffset = ZotTime::CurrentClientLocalTimestamp() - ZotTime::CurrentClientTime();
        const int readyDay = UserState::CurrentDailyBoxDate(SaturatingAdd(NextRewardReady, localOffset));
        RewardDays.Add(SaturatingSubtract(readyDay, FishConfig().RewardGenerators.front().DayInterval));
    }
    NextRewardReady = std::min(NextRewardReady, NextRewardTime(FishConfig()));
}

bool Fish::IsRewardReady() const {
    return !FishConfig().RewardGenerators.empty() && ZotTime::CurrentClientTime() >= NextRewardReady &&
           !RewardDays.Has(UserState::CurrentDailyBoxDate());
}

std::vector<Reward> Fish::GetGeneratedRewards() const {
    std::vector<Reward> rewards;
    for (const FishRewardGenerator& generator : FishConfig().RewardGenerators) {
        if (generator.incomeMultiple <= 0) rewards.push_back(generator.reward);
    }
    return rewards;
}

void Fish::CollectRewardGenerators(bool hidden) {
    UserState& user = *UserState::Instance;
    const std::vector<Reward> rewards = GetGeneratedRewards();
    for (const Reward& reward : rewards) user.AddReward(reward, hidden);
    Reporter().TrackCollectFromFish(user, rewards, *this);
    NextRewardReady = NextRewardTime(FishConfig());
    RewardDays.Add(UserState::CurrentDailyBoxDate());
}

void Fish::WasFed() {
    FeedsSinceLastCollect = SaturatingAdd(FeedsSinceLastCollect, 1);
}

void Fish::Collect() {
    FeedsSinceLastCollect = 0;
    CollectsSinceLastGrowth = SaturatingAdd(CollectsSinceLastGrowth, 1);
}

void Fish::Grow() {
    CollectsSinceLastGrowth = 0;
    UserState::Instance->UpdateBoardFish();
}

int Fish::CostToUpgrade() const {
    return UserState::Instance->UserTanksState.GetFishUpgradeCost(*this);
}

}  // namespace quenzel
