#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/json_fwd.h"
#include "engine/scene/ref.h"

namespace quenzel {

class ObjectivesProgressManager;
struct Objective;
struct Reward;

QUENZEL_ENUM(ObjectiveStatus, Unassigned, InProgress, Accomplished, Collected);

/// A quest slot: at most one quest, and how far the player has come with it. Times are game-clock seconds.
class ObjectiveProgress : public Tracked {
public:
    explicit ObjectiveProgress(ObjectivesProgressManager& manager) : manager(manager) {}
    ObjectiveProgress(ObjectivesProgressManager& manager, const Json& saved);
    Json AsJSONObject() const;

    /// Null for an empty slot, and for a quest that the design lacks, which is logged.
    const quenzel::Objective* Objective() const;
    const quenzel::Reward* Reward() const;
    ObjectiveStatus Status() const { return status; }
    int Progress() const { return progress; }
    int SeenProgress() const { return seenProgress; }
    const std::vector<int>& FishProgress() const { return fishProgress; }
    const std::vector<int>& SeenFishProgress() const { return seenFishProgress; }
    std::int64_t ExpirationDate() const { return expirationDate; }
    bool HasExpirationDate() const { return expirationDate > 0; }

    bool IsExpired() const;
    bool IsErrorObjective() const;
    bool HasUnseenProgress() const;
    void MarkProgressSeen();

    void StartObjective(std::int64_t currentTime, const quenzel::Objective& selectedObjective, const Json& userData);
    void OnObjectiveEvent(std::string_view eventType, const Json& metadata);
    void EvaluateIfComplete();
    /// Marks a finished quest as collected; the manager pays for it.
    bool Collect();
    void UnassignObjective(bool setCooldown);

    std::string objectiveId;
    ObjectiveStatus status = ObjectiveStatus::Unassigned;
    int progress = 0;
    /// The fish owned, for each of the quest's fish requirements.
    std::vector<int> fishProgress;
    int seenProgress = 0;
    std::vector<int> seenFishProgress;
    int variableRequiredAmount = -1;
    std::int64_t expirationDate = 0;
    /// The end of the cool-down.
    std::int64_t nextAvailableTime = 0;
    bool HasSeenTooltip = false;

private:
    /// Whether there are enough of each.
    bool CountFish();

    ObjectivesProgressManager& manager;
    mutable const quenzel::Objective* objective = nullptr;
};

}  // namespace quenzel
