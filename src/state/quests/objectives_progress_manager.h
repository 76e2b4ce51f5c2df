#pragma once

#include <deque>

#include "state/quests/objective_progress.h"

namespace quenzel {

class UserState;

QUENZEL_ENUM(ObjectivesStatus, Locked, Unviewed, Unlocked);

/// The player's quests. Its slots refer back to it, so it is neither copied nor moved.
class ObjectivesProgressManager {
public:
    /// So many of the quests assigned last are left out of a draw.
    static constexpr int ObjectivesToRemember = 2;

    explicit ObjectivesProgressManager(UserState& user) : user(user) {}
    /// The player's level must be known by now.
    ObjectivesProgressManager(UserState& user, const Json& saved);
    ObjectivesProgressManager(const ObjectivesProgressManager&) = delete;
    Json AsJSONObject() const;

    void OnObjectiveEvent(std::string_view eventType, const Json& metadata);
    /// Empties the slots whose quests have lapsed and fills those that are ready. Returns whether any changed.
    bool TryStartObjectives(std::int64_t currentTime, bool saveIfChanged);
    /// Pays in hidden amounts and leaves the quest and its rewards in `UXState`. The caller saves.
    void CollectFinishedRewards(ObjectiveProgress& toCollect);

    bool ShouldShowObjectives() const { return status != ObjectivesStatus::Locked; }
    void ComputeShouldNotifyUser();
    void OnObjectiveListViewed();

    /// The ids of the assigned quests, in slot order.
    std::vector<std::string> CurrentObjectives() const;
    std::vector<std::string> CurrentTags() const;
    std::vector<ObjectiveProgress*> GetUnseenProgresses();

    UserState& user;
    ObjectivesStatus status = ObjectivesStatus::Locked;
    /// Slots are added but never moved or removed.
    std::deque<ObjectiveProgress> progresses;
    bool shouldNotifyUser = false;
    int completedObjectivesCount = 0;
    /// Newest first. An id enters when its quest is assigned.
    std::vector<std::string> recentlyCompletedObjectives;

private:
    void UpdateStatus();
    void NuxShown();
    bool HasForcedObjectivesLeft() const;
    bool CheckForFailedObjectives();
    bool FillSlots(std::int64_t currentTime);
    bool AssignNewObjective(ObjectiveProgress& progress, const Json& userData);
    const Objective* DrawObjective(const Json& userData) const;

    bool startingAlready = false;
    bool startAgain = false;
};

}  // namespace quenzel
