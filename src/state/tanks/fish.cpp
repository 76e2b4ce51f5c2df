/*
 * Times one fish's generated rewards and turns the fish into a save record and back. Two records
 * work together: `NextRewardReady` governs the wait before the first reward, while `RewardDays`
 * keeps the days already paid and decides the later ones. `CollectRewardGenerators` credits the
 * rewards and updates both records, and `CatchUpWithClock` shortens a wait that has grown too
 * long. The feeding counters only count and reset; nothing here decides when a fish grows.
 */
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
std::int64_t NextRewardTime(const FishConfig& config) {
    if (config.RewardGenerators.empty()) return UserState::Never;
    // The time until the next daily box already covers the first day, so an interval of 3 adds two
    // whole days and an interval of 1 adds none.
    const std::int64_t wholeDays =
        std::int64_t{config.RewardGenerators.front().DayInterval - 1} * ZotTime::SecondsPerDay;
    return ZotTime::SecondsFromNow(UserState::Instance->SecondsUntilNextDailyBox() + wholeDays);
}

}  // namespace

Fish::Fish(const quenzel::FishConfig& config) : FishId(config.Id), NextRewardReady(NextRewardTime(config)) {}

Fish::Fish(const Json& saved)
    : FishId(AsText(Member(saved, "T"))),
      FeedsSinceLastCollect(AsInt(Member(saved, "FSLT"))),
      CollectsSinceLastGrowth(AsInt(Member(saved, "CSLG"))),
      NextRewardReady(AsTime(Member(saved, "NRR"))),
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

// Saving never comes through here, so a set-aside fish of an unknown species can still be written
// back.
const FishConfig& Fish::FishConfig() const {
    const quenzel::FishConfig* config = DesignInformation::Instance->FishConfigForId(FishId);
    if (!config) throw std::logic_error("A fish of the unknown species \"" + FishId + "\" is in play");
    return *config;
}

int Fish::DayInterval() const {
    // The first generator sets the wait for all of them.
    const auto& generators = FishConfig().RewardGenerators;
    return generators.empty() ? 1 : std::max(generators.front().DayInterval, 1);
}

void Fish::KeepWhenTheWaitBegan() {
    if (!RewardDays.IsEmpty() || NextRewardReady <= 0 || NextRewardReady == UserState::Never) return;
    // The day is worked back from the ready time: ready on day 110 with an interval of 3 keeps day
    // 107.
    const int readyDay = UserState::CurrentDailyBoxDate(NextRewardReady + ZotTime::UtcOffset());
    RewardDays.Add(SaturatingSubtract(readyDay, DayInterval()), DayInterval());
}

void Fish::CatchUpWithClock() {
    if (NextRewardReady == UserState::Never || FishConfig().RewardGenerators.empty()) return;
    // Must run before `NextRewardReady` is lowered below, as it derives the day from the old
    // value.
    KeepWhenTheWaitBegan();
    // The wait runs from the last day on which it gave, as an honest clock would have it, and never longer than a
    // whole wait from now.
    std::int64_t honest = NextRewardTime(FishConfig());
    if (const auto last = RewardDays.LastUpTo(UserState::CurrentDailyBoxDate())) {
        honest = std::min(honest, ZotTime::StartOfLocalDay(SaturatingAdd(*last, DayInterval())));
    }
    NextRewardReady = std::min(NextRewardReady, honest);
}

bool Fish::IsRewardReady() const {
    if (FishConfig().RewardGenerators.empty()) return false;
    const int today = UserState::CurrentDailyBoxDate();
    // With an interval of 3 and a reward on day 107, days 108 and 109 are refused and day 110
    // passes.
    if (today < UserState::Instance->FirstDay() || RewardDays.HasWithin(today, DayInterval())) return false;
    // Once it has given, its days count in the local time of today, wherever the player has gone since.
    return RewardDays.LastUpTo(today) || ZotTime::CurrentClientTime() >= NextRewardReady;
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
    // This has to come before the next two steps: the new ready time would overwrite the one it
    // reads, and a day added first would make it return at once.
    KeepWhenTheWaitBegan();
    NextRewardReady = NextRewardTime(FishConfig());
    RewardDays.Add(UserState::CurrentDailyBoxDate(), DayInterval());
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
