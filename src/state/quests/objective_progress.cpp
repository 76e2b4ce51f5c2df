/*
 * Takes one quest slot from empty through in progress and accomplished to collected, and back to
 * empty. Progress either adds up from events or is read afresh from the player's data, and fish
 * requirements are counted from the tanks. The quest itself is looked up by id on first use and
 * cached in `objective`, so code that reads that field directly relies on an earlier call of
 * `Objective()` or on `StartObjective`.
 */
#include "state/quests/objective_progress.h"

#include "base/json.h"
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/helpers/saved_json.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"
#include "state/rules_reporter.h"

namespace quenzel {

ObjectiveProgress::ObjectiveProgress(ObjectivesProgressManager& manager, const Json& saved) : manager(manager) {
    objectiveId = AsText(Member(saved, "ObjectiveId"));
    progress = AsInt(Member(saved, "Progress"));
    for (const Json& count : AsArray(Member(saved, "FP"))) fishProgress.push_back(AsInt(count));
    expirationDate = AsTime(Member(saved, "ExpirationDate"));
    if (HasMember(saved, "Required")) variableRequiredAmount = AsInt(Member(saved, "Required"));
    nextAvailableTime = AsTime(Member(saved, "NAT"));
    // A save without this entry counts the tooltip as seen; only a newly started quest clears the
    // flag.
    HasSeenTooltip = !HasMember(saved, "HST") || AsBool(Member(saved, "HST"));
    MarkProgressSeen();
    // A slot in an unknown state is emptied, for the next pass to fill.
    if (const auto savedStatus = ReadEnumNumber<ObjectiveStatus>(saved, "Status", "quest slot")) {
        status = *savedStatus;
    } else {
        // The status still has its default, Unassigned, so no failure is reported, and the
        // cool-down just loaded is kept.
        UnassignObjective(false);
    }
}

Json ObjectiveProgress::AsJSONObject() const {
    Json saved = {{"Status", static_cast<int>(status)}};
    if (status != ObjectiveStatus::Unassigned) {
        saved["ObjectiveId"] = objectiveId;
        saved["Progress"] = progress;
        saved["FP"] = fishProgress;
    }
    if (HasExpirationDate()) saved["ExpirationDate"] = expirationDate;
    if (variableRequiredAmount > 0) saved["Required"] = variableRequiredAmount;
    saved["NAT"] = nextAvailableTime;
    saved["HST"] = HasSeenTooltip;
    return saved;
}

// A failed lookup is not cached, so an unknown id is searched for and logged again on each call.
const Objective* ObjectiveProgress::Objective() const {
    if (objective || objectiveId.empty()) return objective;
    objective = DesignInformation::Instance->ObjectiveForId(objectiveId);
    if (!objective) {
        Log::Error("Unknown objective: '{}'", objectiveId);
    } else if (variableRequiredAmount > 0) {
        // The amount was worked out when the quest started. After a load it is put back into the
        // design's quest, which the completion tests read.
        objective->RequiredAmount = variableRequiredAmount;
    }
    return objective;
}

const Reward* ObjectiveProgress::Reward() const {
    return Objective() && objective->Reward ? &*objective->Reward : nullptr;
}

bool ObjectiveProgress::IsExpired() const {
    // `objective` stays null until the quest is looked up, so a freshly loaded slot does not count
    // as expired before that. The same test ignores a date left behind in an emptied slot.
    return objective && HasExpirationDate() && ZotTime::CurrentClientTime() > expirationDate;
}

bool ObjectiveProgress::IsErrorObjective() const {
    return status != ObjectiveStatus::Unassigned && !Objective();
}

bool ObjectiveProgress::HasUnseenProgress() const {
    return seenProgress != progress || seenFishProgress != fishProgress;
}

void ObjectiveProgress::MarkProgressSeen() {
    seenProgress = progress;
    seenFishProgress = fishProgress;
}

void ObjectiveProgress::StartObjective(std::int64_t currentTime, const quenzel::Objective& selectedObjective,
                                       const Json& userData) {
    objective = &selectedObjective;
    objectiveId = objective->Id;
    // A quest judged by the player's data starts at the value already reached, any other at zero.
    progress = objective->EvaluatedAgainstUserData ? AsInt(Member(userData, objective->AmountKey)) : 0;
    // Counted before progress is marked as seen, so fish owned from the start do not show up as
    // new progress.
    CountFish();
    MarkProgressSeen();
    HasSeenTooltip = false;
    expirationDate = objective->HasExpirationDuration() ? currentTime + objective->ExpirationDurationSeconds : 0;
    if (objective->HasVariableRequiredAmount()) {
        objective->RequiredAmount = variableRequiredAmount = objective->VariableAmountFor(userData);
    }

    status = ObjectiveStatus::InProgress;
    manager.ComputeShouldNotifyUser();
    Reporter().TrackObjectiveStarted(manager.user, *objective);
    // Comes last because the player may already meet the goal; the quest then becomes accomplished
    // at once, and a status set afterwards would undo that.
    EvaluateIfComplete();
}

void ObjectiveProgress::OnObjectiveEvent(std::string_view eventType, const Json& metadata) {
    if (status != ObjectiveStatus::InProgress || !Objective() || IsExpired()) return;
    if (!objective->DoesApply(eventType, metadata)) return;
    if (!objective->EvaluatedAgainstUserData) progress = SaturatingAdd(progress, objective->GetProgress(metadata));
    EvaluateIfComplete();
}

void ObjectiveProgress::EvaluateIfComplete() {
    if (!Objective()) return;
    if (objective->EvaluatedAgainstUserData) {
        progress = AsInt(Member(manager.user.GetPredicateData(), objective->AmountKey));
    }
    // The fish are counted first so that `fishProgress` is refreshed even while the main amount
    // falls short.
    if (!CountFish() || progress < objective->RequiredAmount) return;

    status = ObjectiveStatus::Accomplished;
    // Drops any surplus: with 10 required, going from 8 to 13 leaves 10.
    progress = objective->RequiredAmount;
    manager.ComputeShouldNotifyUser();
}

bool ObjectiveProgress::Collect() {
    if (!Objective() || status == ObjectiveStatus::Collected || progress < objective->RequiredAmount) return false;
    status = ObjectiveStatus::Collected;
    manager.ComputeShouldNotifyUser();
    Reporter().TrackObjectiveCompleted(manager.user, *objective);
    return true;
}

void ObjectiveProgress::UnassignObjective(bool setCooldown) {
    // Must run before the fields are cleared. Only a quest still in progress is reported as
    // failed, not one accomplished or collected.
    if (status == ObjectiveStatus::InProgress && Objective()) Reporter().TrackObjectiveFailed(manager.user, *objective);

    objective = nullptr;
    objectiveId.clear();
    status = ObjectiveStatus::Unassigned;
    progress = 0;
    fishProgress.clear();
    MarkProgressSeen();
    // Keeps this quest's amount from being saved or applied to the next quest in the slot.
    variableRequiredAmount = -1;
    if (setCooldown) nextAvailableTime = ZotTime::SecondsFromNow(DesignInformation::Instance->objectiveCooldown);
}

// Needs `objective` to be set. Goes through the whole list even after a shortfall: owning 3 of 5
// and 2 of 2 gives {3, 2} and false. A species the design lacks counts as 0, and a quest without
// fish requirements passes.
bool ObjectiveProgress::CountFish() {
    fishProgress.clear();
    bool enough = true;
    for (const FishRequirement& requirement : objective->FishRequirements) {
        const FishConfig* species = DesignInformation::Instance->FishConfigForId(requirement.FishId);
        fishProgress.push_back(species ? manager.user.UserTanksState.GetFishCount(*species) : 0);
        enough = enough && fishProgress.back() >= requirement.RequiredAmount;
    }
    return enough;
}

}  // namespace quenzel
