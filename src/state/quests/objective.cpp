/*
 * Reads quest records from the design and works out whether a quest is open to a player, whether
 * an event counts towards it and by how much. DoesApply and GetProgress look at an event's
 * metadata, and GetProgress does not repeat the test that DoesApply makes. IsEligible and
 * VariableAmountFor look at the player data instead.
 */
#include "state/quests/objective.h"

#include "base/json.h"
#include "base/log.h"
#include "state/design/design_reader.h"
#include "state/design/filter.h"

namespace quenzel {
namespace {

constexpr std::pair<std::string_view, int> ConstantAmounts[] = {{"One", 1},  {"Two", 2},  {"Three", 3},
                                                                {"Four", 4}, {"Five", 5}, {"Ten", 10}};

}  // namespace

void FishRequirement::Read(DesignReader& in) {
    in.Required("FishId", FishId);
    // Must follow the read above, as it passes on the id just read.
    in.Uses(DesignKind::Fish, FishId);
    in.Required("RequiredAmount", RequiredAmount);
}

void Objective::Read(DesignReader& in) {
    in.Required("Id", Id);
    in.Defines(DesignKind::Objective, Id);
    in.Optional("Tags", Tags);
    in.Optional("Title", Title);
    in.Optional("Description", Description);
    in.Optional("Reward", Reward);
    in.Optional("EventType", EventType);
    ReadFilterJson(in, "FilterJson", FilterJson);
    ReadFilterJson(in, "EligibilityFilterJson", EligibilityFilterJson);
    in.Optional("AmountKey", AmountKey);
    in.Optional("FishRequirements", FishRequirements);
    in.AtLeast(0, "RequiredAmount", RequiredAmount);
    in.Optional("VariableRequiredAmountKey", VariableRequiredAmountKey);
    in.Optional("VariableRequiredAmountBoost", VariableRequiredAmountBoost);
    in.AtLeast(0, "VariableRequiredAmountDenomination", VariableRequiredAmountDenomination);
    in.Optional("PreventNewAssignment", PreventNewAssignment);
    in.Optional("EvaluatedAgainstUserData", EvaluatedAgainstUserData);
    in.Optional("ExpirationDurationSeconds", ExpirationDurationSeconds);
    in.Picture("Icon", Icon);
}

bool Objective::DoesApply(std::string_view eventType, const Json& metadata) const {
    return (EventType.empty() || EventType == eventType) && Filters.AllApply(FilterJson, metadata);
}

bool Objective::IsEligible(const Json& userData) const {
    if (!EligibilityFilters.IsBuilt()) Log::Info("JsonVal: {}", EligibilityFilterJson);
    return EligibilityFilters.AllApply(EligibilityFilterJson, userData);
}

int Objective::GetProgress(const Json& metadata) const {
    // A key present in the metadata wins over a number word. If neither matches, as with "Six",
    // the event adds 0.
    if (HasMember(metadata, AmountKey)) return AsInt(Member(metadata, AmountKey));
    for (const auto& [word, amount] : ConstantAmounts) {
        if (word == AmountKey) return amount;
    }
    return 0;
}

int Objective::VariableAmountFor(const Json& userData) const {
    const int step = VariableRequiredAmountDenomination;
    // Read accepts a step of 0, which would otherwise divide by zero below.
    if (step <= 0) return 0;
    const double value = AsInt(Member(userData, VariableRequiredAmountKey));
    // A value of 37 with a boost of 20 and a step of 5 gives 44.4, then 44; the whole steps make
    // 40, so the result is 45. An exact multiple stays as it is. Working in double keeps the
    // product from overflowing an int before Saturate.
    const int boosted = Saturate(value * (100.0 + VariableRequiredAmountBoost) / 100);
    const int wholeSteps = boosted / step * step;
    return wholeSteps == boosted ? wholeSteps : SaturatingAdd(wholeSteps, step);
}

}  // namespace quenzel
