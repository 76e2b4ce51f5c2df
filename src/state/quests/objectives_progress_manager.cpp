/*
 * Runs the player's quest slots, which stay locked until a set level is reached. An event first
 * empties slots whose quests have lapsed and fills those that are ready, then goes to each slot.
 * New quests come from the forced list, indexed by the number completed, and after that from a
 * random draw. Collecting a quest empties its slot, raises that number and pays the rewards, so it
 * also moves the forced list on.
 */
#include "state/quests/objectives_progress_manager.h"

#include "base/json.h"
#include "base/random.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/saved_json.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// Holds a flag up for as long as it lives, however the scope ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace

ObjectivesProgressManager::ObjectivesProgressManager(UserState& user, const Json& saved) : user(user) {
    status =
        ReadEnumNumber<ObjectivesStatus>(saved, "ObjectivesStatus", "quest list").value_or(ObjectivesStatus::Locked);
    for (const Json& slot : AsArray(Member(saved, "Progress"))) progresses.emplace_back(*this, slot);
    // Never negative, because the count is used as an index into the forced quests and their
    // rewards.
    completedObjectivesCount = std::max(0, AsInt(Member(saved, "COC")));
    for (const Json& id : AsArray(Member(saved, "RCO"))) recentlyCompletedObjectives.push_back(AsText(id));
    ComputeShouldNotifyUser();
    // Unlocks the list straight away if it was saved as locked, or without a status, and the
    // player has since reached the level.
    UpdateStatus();
}

Json ObjectivesProgressManager::AsJSONObject() const {
    Json saved = {{"ObjectivesStatus", static_cast<int>(status)}, {"Progress", Json::array()}};
    for (const ObjectiveProgress& slot : progresses) saved["Progress"].push_back(slot.AsJSONObject());
    saved["COC"] = completedObjectivesCount;
    if (!recentlyCompletedObjectives.empty()) saved["RCO"] = recentlyCompletedObjectives;
    return saved;
}

void ObjectivesProgressManager::OnObjectiveEvent(std::string_view eventType, const Json& metadata) {
    // While locked, an event only serves to check the level. The one that unlocks the list starts
    // no quest and counts towards none.
    if (status == ObjectivesStatus::Locked) return UpdateStatus();
    // Runs before the event is passed on, so a lapsed quest misses it while one started here still
    // receives it.
    TryStartObjectives(ZotTime::CurrentClientTime(), false);
    for (ObjectiveProgress& slot : progresses) slot.OnObjectiveEvent(eventType, metadata);
}

bool ObjectivesProgressManager::TryStartObjectives(std::int64_t currentTime, bool saveIfChanged) {
    if (status == ObjectivesStatus::Locked) return false;
    // A call made from within a running pass only asks for another round. Filling slots itself
    // could add to `progresses` while the outer pass loops over it, which would invalidate that
    // loop's iterators. Whether the result is saved is up to the outer call.
    if (startingAlready) {
        startAgain = true;
        return false;
    }

    bool changed = false;
    do {
        const RaisedFlag running(startingAlready);
        changed |= CheckForFailedObjectives();
        // `|=` runs this step whatever the first one returned; `||` would skip it after a failure.
        changed |= FillSlots(currentTime);
    } while (std::exchange(startAgain, false));

    if (changed && saveIfChanged) user.SaveState();
    return changed;
}

void ObjectivesProgressManager::CollectFinishedRewards(ObjectiveProgress& toCollect) {
    // A second tap, or one on a quest that has just lapsed, finds the slot empty.
    if (toCollect.status == ObjectiveStatus::Unassigned) return;

    toCollect.Collect();
    // Must be read before the slot is emptied, which clears the quest.
    UXState::Instance->ObjectiveCompleted = toCollect.Objective();
    // Tested before the count goes up, so with three forced quests the third is still collected
    // without a cool-down, and the fourth quest is the first to have one.
    toCollect.UnassignObjective(!HasForcedObjectivesLeft());

    const DesignInformation& design = *DesignInformation::Instance;
    // Uses the count before it is raised: the first quest collected gets entry 0. This list has
    // its own length, so random rewards need not begin with the first drawn quest.
    const std::vector<Reward> rewards = completedObjectivesCount < Count(design.forcedObjectiveRewards)
                                            ? design.forcedObjectiveRewards[completedObjectivesCount].rewards
                                            : design.GetRandomObjectiveRewards();
    // Raised before paying, so that a quest started while the rewards are added would be chosen by
    // the new count. Saturating keeps the index from wrapping to a negative number.
    completedObjectivesCount = SaturatingAdd(completedObjectivesCount, 1);
    for (const Reward& reward : rewards) user.AddReward(reward, true);
    UXState::Instance->ObjectiveRewards = rewards;
    ComputeShouldNotifyUser();
}

void ObjectivesProgressManager::ComputeShouldNotifyUser() {
    // The result is stored, not worked out on demand, so this must run again whenever the list's
    // status or a slot's status changes.
    shouldNotifyUser = status == ObjectivesStatus::Unviewed ||
                       std::ranges::count(progresses, ObjectiveStatus::Accomplished, &ObjectiveProgress::status) > 0;
}

void ObjectivesProgressManager::OnObjectiveListViewed() {
    if (status == ObjectivesStatus::Unviewed) NuxShown();
}

std::vector<std::string> ObjectivesProgressManager::CurrentObjectives() const {
    std::vector<std::string> ids;
    for (const ObjectiveProgress& slot : progresses) {
        if (slot.status != ObjectiveStatus::Unassigned) ids.push_back(slot.objectiveId);
    }
    return ids;
}

std::vector<std::string> ObjectivesProgressManager::CurrentTags() const {
    std::vector<std::string> tags;
    for (const ObjectiveProgress& slot : progresses) {
        if (slot.status == ObjectiveStatus::Unassigned || !slot.Objective()) continue;
        for (const std::string& tag : slot.Objective()->Tags) {
            AddOnce(tags, tag);
        }
    }
    return tags;
}

// The pointers lead into `progresses` and stay valid when slots are added, since a deque does not
// move its elements when it grows at the end.
std::vector<ObjectiveProgress*> ObjectivesProgressManager::GetUnseenProgresses() {
    std::vector<ObjectiveProgress*> unseen;
    for (ObjectiveProgress& slot : progresses) {
        const bool shown = slot.status == ObjectiveStatus::InProgress || slot.status == ObjectiveStatus::Accomplished;
        if (shown && slot.HasUnseenProgress()) unseen.push_back(&slot);
    }
    return unseen;
}

void ObjectivesProgressManager::UpdateStatus() {
    if (status != ObjectivesStatus::Locked) return;
    // With an unlock level of 5, index 4 stays locked and index 5 unlocks.
    if (user.CurrentProgressionLevelIndex < DesignInformation::Instance->unlockObjectivesLevel) return;
    status = ObjectivesStatus::Unviewed;
    ComputeShouldNotifyUser();
}

void ObjectivesProgressManager::NuxShown() {
    status = ObjectivesStatus::Unlocked;
    ComputeShouldNotifyUser();
    user.SaveState();
}

bool ObjectivesProgressManager::HasForcedObjectivesLeft() const {
    return completedObjectivesCount < Count(DesignInformation::Instance->forcedObjectives);
}

bool ObjectivesProgressManager::CheckForFailedObjectives() {
    bool changed = false;
    for (ObjectiveProgress& slot : progresses) {
        // The first test looks the quest up, which the second relies on.
        if (!slot.IsErrorObjective() && !slot.IsExpired()) continue;
        // An accomplished quest that was not collected in time is dropped here too, as the expiry
        // test ignores the status. The slot then waits out the cool-down.
        slot.UnassignObjective(true);
        changed = true;
    }
    return changed;
}

bool ObjectivesProgressManager::FillSlots(std::int64_t currentTime) {
    // A forced quest is chosen by the count alone, so two slots filled together would get the same
    // one. With three slots in the design, the other two are added once the forced quests are
    // done.
    const int wanted = HasForcedObjectivesLeft() ? 1 : DesignInformation::Instance->objectiveSlots;
    bool changed = Count(progresses) < wanted;
    while (Count(progresses) < wanted) progresses.emplace_back(*this);

    Json userData;
    for (ObjectiveProgress& slot : progresses) {
        if (slot.status != ObjectiveStatus::Unassigned || slot.nextAvailableTime > currentTime) continue;
        // Built at most once in a pass, and only if some slot is ready.
        if (userData.is_null()) userData = user.GetPredicateData();
        changed |= AssignNewObjective(slot, userData);
    }
    return changed;
}

bool ObjectivesProgressManager::AssignNewObjective(ObjectiveProgress& progress, const Json& userData) {
    DesignInformation& design = *DesignInformation::Instance;
    const Objective* chosen = HasForcedObjectivesLeft()
                                  ? design.ObjectiveForId(design.forcedObjectives[completedObjectivesCount])
                                  : DrawObjective(userData);
    // The slot stays empty without a cool-down, so the next pass tries again.
    if (!chosen) return false;

    progress.StartObjective(ZotTime::CurrentClientTime(), *chosen, userData);
    auto& recent = recentlyCompletedObjectives;
    recent.insert(recent.begin(), chosen->Id);
    // Keeps the newest two: assigning C after B and A leaves C, B, and A can be drawn again.
    if (Count(recent) > ObjectivesToRemember) recent.resize(ObjectivesToRemember);
    return true;
}

// Leaves out quests that share a tag with an assigned one, as well as those assigned now or
// recently. Slots filled earlier in the same pass already count. The result points into the
// design's own list, and the slot keeps that pointer.
const Objective* ObjectivesProgressManager::DrawObjective(const Json& userData) const {
    const std::vector<std::string> ids = CurrentObjectives();
    const std::vector<std::string> tags = CurrentTags();
    const auto isTaken = [&tags](const std::string& tag) { return IsIn(tags, tag); };

    std::vector<const Objective*> candidates;
    for (const Objective& objective : DesignInformation::Instance->Objectives) {
        if (objective.PreventNewAssignment || std::ranges::any_of(objective.Tags, isTaken)) continue;
        if (IsIn(recentlyCompletedObjectives, objective.Id) || IsIn(ids, objective.Id)) continue;
        if (objective.IsEligible(userData)) candidates.push_back(&objective);
    }
    return candidates.empty() ? nullptr : candidates[RandomInt(0, Count(candidates))];
}

}  // namespace quenzel
