#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "state/filter_list.h"
#include "state/player/reward.h"

namespace quenzel {

class DesignReader;

struct FishRequirement {
    void Read(DesignReader& in);

    std::string FishId;
    int RequiredAmount = 0;
};

/// The design record of a quest.
struct Objective {
    void Read(DesignReader& in);

    bool HasExpirationDuration() const { return ExpirationDurationSeconds > 0; }
    bool HasVariableRequiredAmount() const { return !VariableRequiredAmountKey.empty(); }

    /// Whether the event advances this quest.
    bool DoesApply(std::string_view eventType, const Json& metadata) const;
    /// Whether it may be drawn for this player.
    bool IsEligible(const Json& userData) const;
    /// How much an event that applies adds.
    int GetProgress(const Json& metadata) const;
    /// What a quest of variable amount asks of this player.
    int VariableAmountFor(const Json& userData) const;

    std::string Id;
    /// Two quests that share a tag are never drawn together.
    std::vector<std::string> Tags;
    std::string Title;
    /// "{0}" stands for a variable amount.
    std::string Description;
    /// For analytics only; what the player gets comes from the design's lists of quest rewards.
    std::optional<quenzel::Reward> Reward;
    /// Empty for events of every type.
    std::string EventType;
    /// Tested against an event's metadata.
    std::string FilterJson = "[]";
    /// Tested against the player data.
    std::string EligibilityFilterJson = "[]";
    /// A key of the metadata, a number word such as "One", or for an evaluated quest a key of the player data.
    std::string AmountKey;
    std::vector<FishRequirement> FishRequirements;
    /// The slot that holds a quest of variable amount writes its own amount here.
    mutable int RequiredAmount = 0;
    std::string VariableRequiredAmountKey;
    /// Per cent on top of the player's value.
    int VariableRequiredAmountBoost = 0;
    /// The variable amount is rounded up to a multiple of this.
    int VariableRequiredAmountDenomination = 0;
    /// Never drawn, though it may be one of the forced quests.
    bool PreventNewAssignment = false;
    /// Progress is read off the player data, not summed from events.
    bool EvaluatedAgainstUserData = false;
    int ExpirationDurationSeconds = 0;
    /// The id of a picture; may be empty.
    std::string Icon;

    FilterList Filters;
    FilterList EligibilityFilters;
};

}  // namespace quenzel
